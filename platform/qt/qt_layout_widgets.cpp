#include "platform/qt/qt_layout_widgets.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/qt_system_colors.h"

namespace {

constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;

}  // namespace

QColor LayoutColor(pcyl::TColor color, const QPalette& palette) {
  const pcyl::Rgb rgb = QtSystemColors(palette).Resolve(color);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont LayoutFont(const pcyl::TFont& font) {
  QFont result;
  // Where the named face is missing, the layout keeps its proportions only with a face of about
  // its widths: the system's general substitute (often DejaVu Sans) is about a tenth wider, and
  // "Verificando Archivo:" would then cover the start of the file name beside it.
  result.setFamilies({QString::fromStdString(font.Name), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
  result.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
  result.setBold((font.Style & pcyl::fsBold) != 0);
  result.setItalic((font.Style & pcyl::fsItalic) != 0);
  result.setUnderline((font.Style & pcyl::fsUnderline) != 0);
  result.setStrikeOut((font.Style & pcyl::fsStrikeOut) != 0);
  return result;
}

QtBevelPanel::QtBevelPanel(pcyl::TBevelCut bevel_outer, QWidget* parent)
    : QWidget(parent), bevel_outer_(bevel_outer) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void QtBevelPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colors = palette();
  painter.fillRect(rect(), LayoutColor(pcyl::clBtnFace, colors));
  if (bevel_outer_ != pcyl::bvRaised && bevel_outer_ != pcyl::bvLowered) return;

  const QColor light = LayoutColor(pcyl::clBtnHighlight, colors);
  const QColor dark = LayoutColor(pcyl::clBtnShadow, colors);
  const QColor top_left = bevel_outer_ == pcyl::bvRaised ? light : dark;
  const QColor bottom_right = bevel_outer_ == pcyl::bvRaised ? dark : light;
  const int w = width();
  const int h = height();
  // The bottom-right colour owns both far corners, the top-right and the bottom-left.
  painter.fillRect(0, 0, w - 1, 1, top_left);
  painter.fillRect(0, 0, 1, h - 1, top_left);
  painter.fillRect(w - 1, 0, 1, h, bottom_right);
  painter.fillRect(0, h - 1, w, 1, bottom_right);
}

QtCaptionLabel::QtCaptionLabel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(LayoutFont(font_));
  FitToCaption();
}

void QtCaptionLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  FitToCaption();
  update();
}

void QtCaptionLabel::SetLayoutFont(const pcyl::TFont& font) {
  if (font == font_) return;
  font_ = font;
  setFont(LayoutFont(font));
  FitToCaption();
  update();
}

void QtCaptionLabel::FitToCaption() {
  resize(QFontMetrics(font()).size(kCaptionFlags, caption_));
}

void QtCaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), LayoutColor(pcyl::clBtnFace, palette()));
  painter.setPen(LayoutColor(font_.Color, palette()));
  painter.drawText(rect(), kCaptionFlags, caption_);
}
