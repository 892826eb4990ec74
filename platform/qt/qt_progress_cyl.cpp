#include "progresscyl/qt_progress_cyl.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QScopedValueRollback>

#include "platform/qt/qt_system_colors.h"
#include "platform/qt/qt_text_renderer.h"

QtProgressCyl::QtProgressCyl(QWidget* parent)
    : QWidget(parent), text_renderer_(std::make_unique<QtTextRenderer>()) {
  // Every paint covers the whole widget with one copy of the composed frame, so Qt must not
  // erase what lies beneath first: that erase is what would flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  control_.SetSystemColors(QtSystemColors(palette()));
  control_.SysColorChange();
  control_.SetHost(this);
  setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
}

QtProgressCyl::~QtProgressCyl() = default;

pcyl::TextRenderer& QtProgressCyl::Text() { return *text_renderer_; }

void QtProgressCyl::changeEvent(QEvent* event) {
  // A change of the application's palette reaches every widget that follows it as a
  // PaletteChange, so this one notice covers both the application's and our own palette.
  if (event->type() == QEvent::PaletteChange) {
    control_.SetSystemColors(QtSystemColors(palette()));
    control_.SysColorChange();
  }
  QWidget::changeEvent(event);
}

void QtProgressCyl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QScopedValueRollback<QPainter*> during_paint(painter_, &painter);
  control_.Paint();
}

void QtProgressCyl::resizeEvent(QResizeEvent*) { GeometryChangedByQt(); }

void QtProgressCyl::moveEvent(QMoveEvent*) { GeometryChangedByQt(); }

void QtProgressCyl::enterEvent(QEnterEvent*) { control_.MouseEnter(); }

void QtProgressCyl::leaveEvent(QEvent*) { control_.MouseLeave(); }

void QtProgressCyl::Refresh(pcyl::TProgressCyl&) {
  repaint();  // at once, as the control expects; Qt skips a widget that is not showing
}

void QtProgressCyl::CopyToScreen(const pcyl::FrameBuffer& frame) {
  if (painter_ == nullptr) {
    // The control painted on its own (mouse enter or leave); Qt draws on a widget only inside
    // a paint event, so have one delivered now.
    repaint();
    return;
  }
  const QImage image(frame.Bytes(), frame.Width(), frame.Height(), frame.Stride(),
                     QImage::Format_BGR888);
  painter_->drawImage(0, 0, image);
}

void QtProgressCyl::BoundsChanged(int left, int top, int width, int height) {
  if (!following_qt_) setGeometry(left, top, width, height);
}

void QtProgressCyl::GeometryChangedByQt() {
  const QScopedValueRollback<bool> following(following_qt_, true);
  const QRect bounds = geometry();
  control_.SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}
