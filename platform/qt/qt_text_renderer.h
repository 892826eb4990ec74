#pragma once

#include <QFont>

#include "progress_control/text_renderer.h"

namespace nur::qt {

// Measures and draws the control's caption with Qt: a QFont built from the logical font
// description, drawn straight into the FrameBuffer's bytes with QPainter.
class QtTextRenderer : public pcyl::TextRenderer {
 public:
  pcyl::TextSize Measure(const pcyl::LogFont& font, const std::string& text) override;
  void Draw(pcyl::FrameBuffer& target, const pcyl::LogFont& font, int x, int y, pcyl::Rgb color,
            const pcyl::ClipRect& clip, const std::string& text) override;

  // The QFont a description stands for (exposed for the tests).
  static QFont ToQFont(const pcyl::LogFont& font);
  // A description's weight, italic, underline and strike-out, set on a font.
  static void SetStyle(const pcyl::LogFont& font, QFont& result);
};

}  // namespace nur::qt
