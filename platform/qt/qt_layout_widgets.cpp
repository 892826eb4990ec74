#include "platform/qt/qt_layout_widgets.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/qt_system_colors.h"
#include "platform/qt/qt_text_renderer.h"
#include "updater/window/panel_bevel.h"

namespace nur::qt {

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
  const QStringList faces{QString::fromStdString(font.Name), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Arial")};
  // For each face it is asked for and lacks, Qt ranks every installed font, even when a later
  // face is there: milliseconds of the start-up. Only the installed faces are asked for, unless
  // none is and the system's substitution must choose.
  const QStringList installed = QFontDatabase::families();
  QStringList present = faces;
  present.removeIf(
      [&](const QString& face) { return !installed.contains(face, Qt::CaseInsensitive); });
  result.setFamilies(present.isEmpty() ? faces : present);
  result.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
  QtTextRenderer::SetStyle(pcyl::LogFontOf(font), result);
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
  for (const nur::BevelStroke& stroke : nur::PanelBevel(bevel_outer_, width(), height())) {
    painter.fillRect(stroke.left, stroke.top, stroke.width, stroke.height,
                     LayoutColor(stroke.color, colors));
  }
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

void QtCaptionLabel::FitToCaption() { resize(QFontMetrics(font()).size(kCaptionFlags, caption_)); }

void QtCaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), LayoutColor(pcyl::clBtnFace, palette()));
  painter.setPen(LayoutColor(font_.Color, palette()));
  painter.drawText(rect(), kCaptionFlags, caption_);
}

}  // namespace nur::qt
