#include "platform/qt/qt_message_dialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/qt/qt_screen_centre.h"
#include "updater/window/message_dialog.h"

namespace nur::qt {

using nur::DialogButton;
using nur::MessageType;

namespace {

QStyle::StandardPixmap TypeIcon(MessageType type) {
  switch (type) {
    case MessageType::Error: return QStyle::SP_MessageBoxCritical;
    case MessageType::Warning: return QStyle::SP_MessageBoxWarning;
    case MessageType::Confirmation: return QStyle::SP_MessageBoxQuestion;
  }
  return QStyle::SP_MessageBoxInformation;
}

}  // namespace

QtMessageDialog::QtMessageDialog(const std::string& text, MessageType type,
                                 const std::vector<DialogButton>& buttons, const QString& title)
    : escape_answer_(nur::EscapeAnswer(buttons)), answer_(escape_answer_) {
  setWindowTitle(title.isEmpty() ? QString::fromUtf8(nur::DialogTitle(type)) : title);
  setModal(true);

  auto* icon = new QLabel;
  const int icon_size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(TypeIcon(type), nullptr, this).pixmap(icon_size));
  icon->setAlignment(Qt::AlignTop);

  // Plain text: a file name must show as it is, never as markup.
  auto* message = new QLabel;
  message->setTextFormat(Qt::PlainText);

  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(icon);
  top->addWidget(message, 1);

  const DialogButton default_button = nur::DefaultButton(buttons);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (DialogButton button : buttons) {
    auto* push = new QPushButton(QString::fromUtf8(nur::ButtonCaption(button)));
    connect(push, &QPushButton::clicked, this, [this, button] {
      answer_ = button;
      accept();
    });
    if (button == default_button) {
      push->setDefault(true);
      push->setFocus();
    }
    row->addWidget(push);
    buttons_.emplace_back(button, push);
  }
  row->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setSpacing(16);
  layout->addLayout(top);
  layout->addLayout(row);

  // Long text (a path) is broken into lines, so that the dialog stays on the screen. Measured in
  // the label's font, which it takes from the dialog now that it is in the dialog's layout.
  const QMargins margins = layout->contentsMargins();
  const int max_text_width = nur::MaxDialogWidth(screen()->availableGeometry().width()) -
                             margins.left() - margins.right() - icon_size - top->spacing();
  const QFontMetrics metrics = message->fontMetrics();
  const std::string wrapped =
      nur::WrapMessage(text, max_text_width, [&metrics](const std::string& line) {
        return metrics.horizontalAdvance(QString::fromStdString(line));
      });
  // Line breaks come as CR LF.
  message->setText(QString::fromStdString(wrapped).replace(QStringLiteral("\r\n"), "\n"));
}

QPushButton* QtMessageDialog::Button(DialogButton button) const {
  for (const auto& [id, push] : buttons_) {
    if (id == button) return push;
  }
  return nullptr;
}

void QtMessageDialog::reject() {
  answer_ = escape_answer_;
  QDialog::reject();
}

void QtMessageDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  MoveToScreenCentre(*this);
  // Without a window manager nobody else gives a new window the keyboard.
  activateWindow();
}

DialogButton ShowMessageDialog(const std::string& text, MessageType type,
                               const std::vector<DialogButton>& buttons, const QString& title) {
  QtMessageDialog dialog(text, type, buttons, title);
  dialog.exec();
  return dialog.Answer();
}

}  // namespace nur::qt
