#pragma once

#include <string>

#include "progress_control/colors.h"
#include "progress_control/frame_buffer.h"
#include "progress_control/text_font.h"

namespace pcyl {

struct TextSize {
  int width = 0;   // advance width of the text
  int height = 0;  // cell height of the font
  friend bool operator==(const TextSize& a, const TextSize& b) {
    return a.width == b.width && a.height == b.height;
  }
  friend bool operator!=(const TextSize& a, const TextSize& b) { return !(a == b); }
};

struct ClipRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

// Text measuring and drawing, supplied by the front end (the control's caption is the only text
// the core draws). Texts are UTF-8.
class TextRenderer {
 public:
  virtual ~TextRenderer() = default;

  // Advance width and cell height of the text in the font, unrotated (escapement ignored).
  virtual TextSize Measure(const LogFont& font, const std::string& text) = 0;

  // Draws the text without background, antialiased as the platform draws text, with its first
  // character cell's top-left corner (before rotation by the escapement) at (x, y), in the given
  // colour, clipped to the rectangle.
  virtual void Draw(FrameBuffer& target, const LogFont& font, int x, int y, Rgb color,
                    const ClipRect& clip, const std::string& text) = 0;
};

}  // namespace pcyl
