#include "platform/qt/qt_main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPixmap>
#include <QShowEvent>
#include <QWindow>

#include "platform/qt/qt_message_dialog.h"
#include "platform/qt/qt_screen_centre.h"
#include "updater/window/main_window_layout.h"

namespace nur::qt {

namespace {

QWidget* CreateComponent(const nur::ComponentLayout& layout, const pcyl::TFont& window_font,
                         QWidget* parent) {
  switch (layout.kind) {
    case nur::ComponentKind::Panel: {
      auto* panel = new QtBevelPanel(layout.bevel_outer, parent);
      panel->setGeometry(layout.left, layout.top, layout.width, layout.height);
      return panel;
    }
    case nur::ComponentKind::Label:
    case nur::ComponentKind::StaticText: {
      // Captions size themselves: the stored size is only what fitted at design time.
      auto* label = new QtCaptionLabel(parent);
      label->SetLayoutFont(layout.font.value_or(window_font));
      label->SetCaption(QString::fromStdString(layout.caption));
      label->move(layout.left, layout.top);
      // Static texts are windows of their own and so lie above everything drawn on the panel.
      if (layout.kind == nur::ComponentKind::StaticText) label->raise();
      return label;
    }
    case nur::ComponentKind::Image: {
      auto* image = new QLabel(parent);
      image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      image->setPixmap(QPixmap(QStringLiteral(":/") + QString::fromStdString(layout.picture)));
      image->setGeometry(layout.left, layout.top, layout.width, layout.height);
      return image;
    }
    case nur::ComponentKind::ProgressCyl: {
      auto* bar = new QtProgressCyl(parent);
      nur::ApplyProgressCyl1Layout(bar->Control());
      return bar;
    }
  }
  return nullptr;
}

}  // namespace

TfmMain::TfmMain(Handler form_show, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), form_show_(std::move(form_show)) {
  BuildLayout();
}

void TfmMain::BuildLayout() {
  const nur::MainWindowLayout& layout = nur::MainWindow();
  setObjectName(QString::fromStdString(layout.name));
  setFixedSize(layout.client_width, layout.client_height);
  setFont(LayoutFont(layout.font));

  std::vector<QWidget*> created;
  for (const nur::ComponentLayout& component : layout.components) {
    QWidget* parent = component.parent == nur::kWindowParent ? this : created.at(component.parent);
    QWidget* widget = CreateComponent(component, layout.font, parent);
    widget->setObjectName(QString::fromStdString(component.name));
    created.push_back(widget);
  }
  const auto named = [&](const char* name) { return created[layout.IndexOf(name)]; };
  Panel1 = static_cast<QtBevelPanel*>(named("Panel1"));
  Label1 = static_cast<QtCaptionLabel*>(named("Label1"));
  Image1 = static_cast<QLabel*>(named("Image1"));
  Label2 = static_cast<QtCaptionLabel*>(named("Label2"));
  StaticText1 = static_cast<QtCaptionLabel*>(named("StaticText1"));
  StaticText2 = static_cast<QtCaptionLabel*>(named("StaticText2"));
  ProgressCyl1 = static_cast<QtProgressCyl*>(named("ProgressCyl1"));
}

nur::DialogButton TfmMain::ShowMessage(const std::string& text, nur::MessageType type,
                                       const std::vector<nur::DialogButton>& buttons,
                                       const QString& title) {
  if (run_.EndRequested()) return nur::DialogButton::Cancel;
  return ShowMessageDialog(text, type, buttons, title);
}

void TfmMain::Close() {
  if (!run_.QueueClose()) return;
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TfmMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) WindowUp();
}

// A widget is told of its window's exposure only through the window's own events.
bool TfmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    WindowUp();
  }
  return QWidget::eventFilter(watched, event);
}

void TfmMain::WindowUp() {
  // Qt reports activation again each time a dialog hands the focus back: start only once.
  if (!run_.WindowUp()) return;
  // Run from the event loop rather than inside Qt's activation or exposure handling: the
  // handler shows dialogs and handles events itself for as long as the pass takes.
  QMetaObject::invokeMethod(this, &TfmMain::FormShow, Qt::QueuedConnection);
}

void TfmMain::FormShow() {
  const bool close = run_.Run([this] { return form_show_(*this); },
                              [this](const std::string& text) {
                                ShowMessage(text, nur::MessageType::Error, {nur::DialogButton::Ok},
                                            QApplication::applicationDisplayName());
                              });
  if (close) Close();
}

void TfmMain::closeEvent(QCloseEvent* event) {
  // While the pass runs the request is remembered: every later dialog answers Cancel, and the
  // window closes once the pass has returned.
  event->setAccepted(run_.CloseRequested());
}

void TfmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  // The window exists now, and is exposed only after this: its exposure may start the pass.
  windowHandle()->installEventFilter(this);
  MoveToScreenCentre(*this);
  // A bare X server without a window manager activates no window by itself.
  activateWindow();
}

}  // namespace nur::qt
