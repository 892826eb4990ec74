#include "progresscyl/qt_progress_cyl.h"

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>
#include <climits>
#include <utility>

#include "platform/qt/qt_progress_cyl_accessible.h"
#include "platform/qt/qt_system_colors.h"
#include "platform/qt/qt_text_renderer.h"

namespace {

constexpr int kPreferredLength = 150;  // the length the control is created with

QSizePolicy PolicyFor(pcyl::TProgressBarOrientation orientation) {
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  if (orientation == pcyl::pbVertical) policy.transpose();
  return policy;
}

QSize Oriented(int along, int across, pcyl::TProgressBarOrientation orientation) {
  return orientation == pcyl::pbHorizontal ? QSize(along, across) : QSize(across, along);
}

}  // namespace

QtProgressCyl::QtProgressCyl(QWidget* parent)
    : QWidget(parent), text_renderer_(std::make_unique<nur::qt::QtTextRenderer>()) {
  // Every paint covers what it exposes with the composed picture (or, when the bar is too small
  // for its frames, with its colour), so Qt must not erase what lies beneath first: that erase
  // is what would flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  nur::qt::InstallProgressCylAccessibility();
  control_.SetSystemColors(nur::qt::QtSystemColors(palette()));
  control_.SysColorChange();
  control_.SetHost(this);
  setSizePolicy(PolicyFor(control_.Orientation()));
  reported_ = Current();
  setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
}

QtProgressCyl::~QtProgressCyl() = default;

pcyl::TextRenderer& QtProgressCyl::Text() { return *text_renderer_; }

void QtProgressCyl::changeEvent(QEvent* event) {
  // A change of the application's palette reaches every widget that follows it as a
  // PaletteChange, so this one notice covers both the application's and our own palette.
  if (event->type() == QEvent::PaletteChange) {
    control_.SetSystemColors(nur::qt::QtSystemColors(palette()));
    control_.SysColorChange();
  }
  QWidget::changeEvent(event);
}

// Only the exposed part is composed, in device pixels: memory and time follow what is on the
// screen, not the widget's size, and the picture is as sharp as the screen.
void QtProgressCyl::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QScopedValueRollback<QPainter*> during_paint(painter_, &painter);
  const qreal ratio = devicePixelRatioF();
  const QRect exposed = event->rect();
  const QRect device_bounds(0, 0, qRound(width() * ratio), qRound(height() * ratio));
  const QRect part =
      QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio).toAlignedRect() &
      device_bounds;
  part_origin_ = part.topLeft();
  part_ratio_ = ratio;
  part_copied_ = false;
  if (!part.isEmpty()) control_.PaintPart(part.x(), part.y(), part.width(), part.height(), ratio);
  if (!part_copied_) painter.fillRect(exposed, color());
}

void QtProgressCyl::resizeEvent(QResizeEvent*) { GeometryChangedByQt(); }

void QtProgressCyl::moveEvent(QMoveEvent*) { GeometryChangedByQt(); }

void QtProgressCyl::enterEvent(QEnterEvent*) { control_.MouseEnter(); }

void QtProgressCyl::leaveEvent(QEvent*) { control_.MouseLeave(); }

void QtProgressCyl::Refresh(pcyl::TProgressCyl&) {
  repaint();  // at once, as the control expects; Qt skips a widget that is not showing
}

void QtProgressCyl::CopyToScreen(const pcyl::FrameBuffer& frame) {
  QImage image(frame.Bytes(), frame.Width(), frame.Height(), frame.Stride(), QImage::Format_BGR888);
  image.setDevicePixelRatio(part_ratio_);
  painter_->drawImage(QPointF(part_origin_) / part_ratio_, image);
  part_copied_ = true;
}

void QtProgressCyl::BoundsChanged(int left, int top, int width, int height) {
  if (!following_qt_) setGeometry(left, top, width, height);
}

void QtProgressCyl::GeometryChangedByQt() {
  const QScopedValueRollback<bool> following(following_qt_, true);
  const QRect bounds = geometry();
  control_.SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

QtProgressCyl::Reported QtProgressCyl::Current() const {
  Reported now;
  now.value = control_.Position();
  now.minimum = control_.Min();
  now.maximum = control_.Max();
  now.orientation = control_.Orientation();
  now.text_visible = control_.ShowText();
  now.caption = control_.ProgressCaption();
  now.font = control_.Font();
  now.border_width = control_.BorderWidth();
  now.bevel_width = control_.BevelWidth();
  now.suffix = control_.Text();
  now.done_text = control_.TextDone();
  return now;
}

void QtProgressCyl::StateChanged(pcyl::TProgressCyl&) {
  const Reported now = Current();
  const Reported was = std::exchange(reported_, now);

  if (now.orientation != was.orientation) setSizePolicy(PolicyFor(now.orientation));
  if (now.orientation != was.orientation || now.font != was.font ||
      now.border_width != was.border_width || now.bevel_width != was.bevel_width ||
      now.suffix != was.suffix || now.done_text != was.done_text) {
    updateGeometry();
  }
  if (now.orientation != was.orientation) emit orientationChanged(orientation());
  if (now.minimum != was.minimum || now.maximum != was.maximum)
    emit rangeChanged(now.minimum, now.maximum);
  if (now.value != was.value) {
    nur::qt::AnnounceProgressCylValue(this);
    emit valueChanged(now.value);
  }
  if (now.text_visible != was.text_visible) emit textVisibleChanged(now.text_visible);
  if (now.caption != was.caption) {
    nur::qt::AnnounceProgressCylCaption(this);
    emit textChanged(text());
  }
}

// --- Qt-style interface ------------------------------------------------------------------------

Qt::Orientation QtProgressCyl::orientation() const {
  return control_.Orientation() == pcyl::pbHorizontal ? Qt::Horizontal : Qt::Vertical;
}

QString QtProgressCyl::text() const { return QString::fromStdString(control_.ProgressCaption()); }

void QtProgressCyl::setMinimum(int minimum) { setRange(minimum, std::max(maximum(), minimum)); }

void QtProgressCyl::setMaximum(int maximum) { setRange(std::min(minimum(), maximum), maximum); }

// The control refuses an end that would empty the range it has at the moment of the write, so
// the end that moves away from the old range is written first.
void QtProgressCyl::setRange(int minimum, int maximum) {
  if (maximum <= minimum) {
    minimum = std::min(minimum, INT_MAX - 1);
    maximum = minimum + 1;
  }
  if (minimum >= control_.Max()) {
    control_.SetMax(maximum);
    control_.SetMin(minimum);
  } else {
    control_.SetMin(minimum);
    control_.SetMax(maximum);
  }
}

void QtProgressCyl::setOrientation(Qt::Orientation orientation) {
  if (orientation == Qt::Horizontal) control_.SetOrientation(pcyl::pbHorizontal);
  if (orientation == Qt::Vertical) control_.SetOrientation(pcyl::pbVertical);
}

void QtProgressCyl::setCylinderEffect(CylinderEffect effect) {
  if (effect >= ceFlat && effect <= ceMaximum)
    control_.SetCylinderEffect(pcyl::TCylinderEffect(effect));
}

void QtProgressCyl::setFontEffect(FontEffect effect) {
  if (effect >= feNone && effect <= feShadowBottomRight)
    control_.SetFontEffect(pcyl::TFontEffect(effect));
}

void QtProgressCyl::setFontOrientation(FontOrientation orientation) {
  if (orientation >= foLeftToRight && orientation <= foBottomToTop)
    control_.SetFontOrientation(pcyl::TFontOrientation(orientation));
}

void QtProgressCyl::setBevelInner(BevelCut cut) {
  if (cut >= bvNone && cut <= bvSpace) control_.SetBevelInner(pcyl::TBevelCut(cut));
}

void QtProgressCyl::setBevelOuter(BevelCut cut) {
  if (cut >= bvNone && cut <= bvSpace) control_.SetBevelOuter(pcyl::TBevelCut(cut));
}

QFont QtProgressCyl::captionFont() const {
  return nur::qt::QtTextRenderer::ToQFont(pcyl::LogFontOf(control_.Font()));
}

// A size in points becomes pixels at 96 per inch, the control's own measure.
void QtProgressCyl::setCaptionFont(const QFont& font) {
  pcyl::TFont caption = control_.Font();
  caption.Name = font.family().toStdString();
  caption.Height = font.pixelSize() > 0 ? -font.pixelSize() : -qRound(font.pointSizeF() * 96 / 72);
  caption.Style = (font.bold() ? pcyl::fsBold : 0u) | (font.italic() ? pcyl::fsItalic : 0u) |
                  (font.underline() ? pcyl::fsUnderline : 0u) |
                  (font.strikeOut() ? pcyl::fsStrikeOut : 0u);
  control_.SetFont(caption);
}

void QtProgressCyl::setTextColor(const QColor& color) {
  pcyl::TFont font = control_.Font();
  font.Color = ToTColor(color);
  control_.SetFont(font);
}

QColor QtProgressCyl::Shown(pcyl::TColor color) const {
  const pcyl::Rgb rgb = control_.SystemColors().Resolve(color);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

pcyl::TColor QtProgressCyl::ToTColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return pcyl::RgbColor(rgb.red(), rgb.green(), rgb.blue());
}

// --- Size ---------------------------------------------------------------------------------------

int QtProgressCyl::FrameInset() const { return control_.BorderWidth() + 2 * control_.BevelWidth(); }

// Across: the caption's line and the frames, which is the height the control is created with;
// along: the length it is created with, or more when the widest caption needs it.
QSize QtProgressCyl::sizeHint() const {
  const QSize minimum = minimumSizeHint();
  const bool horizontal = control_.Orientation() == pcyl::pbHorizontal;
  const int along = std::max(kPreferredLength, horizontal ? minimum.width() : minimum.height());
  const int across = horizontal ? minimum.height() : minimum.width();
  return Oriented(along, across, control_.Orientation());
}

// Room for the widest caption ("100%" or the done text) inside the frames and the bar's outline.
QSize QtProgressCyl::minimumSizeHint() const {
  const pcyl::LogFont font = pcyl::LogFontOf(control_.Font());
  const pcyl::TextSize full = text_renderer_->Measure(font, "100" + control_.Text());
  const pcyl::TextSize done = text_renderer_->Measure(font, control_.TextDone());
  const int frames = 2 * FrameInset();
  const int along = std::max(full.width, done.width) + frames + 2;
  const int across = std::max(full.height, done.height) + frames;
  return Oriented(along, across, control_.Orientation());
}
