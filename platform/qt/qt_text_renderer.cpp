#include "platform/qt/qt_text_renderer.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstring>

namespace nur::qt {

namespace {

QString FaceName(const pcyl::LogFont& font) {
  // The field may arrive without its terminating zero; never read past it.
  const std::size_t length = strnlen(font.lfFaceName, sizeof font.lfFaceName);
  return QString::fromUtf8(font.lfFaceName, static_cast<qsizetype>(length));
}

}  // namespace

QFont QtTextRenderer::ToQFont(const pcyl::LogFont& font) {
  QFont result(FaceName(font));
  // Grey antialiasing only: the caption is composed into a buffer whose pixel order the
  // screen's subpixel layout knows nothing about.
  result.setStyleStrategy(
      QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  if (font.lfHeight < 0) {
    result.setPixelSize(-font.lfHeight);  // the character (em) height
  } else if (font.lfHeight > 0) {
    // A positive height is the cell height: scale the em so that ascent + descent match it.
    result.setPixelSize(font.lfHeight);
    const int cell = QFontMetrics(result).height();
    if (cell > 0) result.setPixelSize(std::max(1, font.lfHeight * font.lfHeight / cell));
  }
  SetStyle(font, result);
  return result;
}

void QtTextRenderer::SetStyle(const pcyl::LogFont& font, QFont& result) {
  // Both scales run from 100 (thin) to 900 (black), 400 normal, 700 bold; 0 means "don't care".
  if (font.lfWeight > 0) {
    result.setWeight(static_cast<QFont::Weight>(std::clamp<int>(font.lfWeight, 1, 1000)));
  }
  result.setItalic(font.lfItalic != 0);
  result.setUnderline(font.lfUnderline != 0);
  result.setStrikeOut(font.lfStrikeOut != 0);
}

pcyl::TextSize QtTextRenderer::Measure(const pcyl::LogFont& font, const std::string& text) {
  const QFontMetrics metrics(ToQFont(font));
  return {metrics.horizontalAdvance(QString::fromUtf8(text)), metrics.height()};
}

void QtTextRenderer::Draw(pcyl::FrameBuffer& target, const pcyl::LogFont& font, int x, int y,
                          pcyl::Rgb color, const pcyl::ClipRect& clip, const std::string& text) {
  if (target.Width() <= 0 || target.Height() <= 0) return;
  QImage image(target.Bytes(), target.Width(), target.Height(), target.Stride(),
               QImage::Format_BGR888);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setClipRect(QRect(clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top));
  painter.setFont(ToQFont(font));
  painter.setPen(QColor(color.red, color.green, color.blue));
  painter.translate(x, y);
  painter.rotate(-font.lfEscapement / 10.0);  // escapement turns counter-clockwise on screen
  painter.drawText(QPointF(0, painter.fontMetrics().ascent()), QString::fromUtf8(text));
}

}  // namespace nur::qt
