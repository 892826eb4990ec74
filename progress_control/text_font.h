#pragma once

#include <cstdint>
#include <string>

#include "progress_control/colors.h"
#include "progress_control/frame_buffer.h"

namespace pcyl {

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  // a set of TFontStyle bits

constexpr std::uint8_t kAnsiCharset = 0;
constexpr std::uint8_t kDefaultCharset = 1;

// The control's font as an owner sets it. Height is negative: its magnitude is the character
// height in pixels; Size is the same in points at 96 pixels per inch.
struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;
  TFontStyles Style = 0;
  TColor Color = clWindowText;
  std::uint8_t Charset = kDefaultCharset;

  int Size() const;          // points, from Height
  void SetSize(int points);  // sets Height

  // Spelled out rather than defaulted: the header is also read by C++17 code.
  friend bool operator==(const TFont& a, const TFont& b) {
    return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Color == b.Color &&
           a.Charset == b.Charset;
  }
  friend bool operator!=(const TFont& a, const TFont& b) { return !(a == b); }
};

// The logical font description that text output is made with; field for field the platform's
// LOGFONT, so that both front ends build the same font from it.
struct LogFont {
  std::int32_t lfHeight = 0;
  std::int32_t lfWidth = 0;
  std::int32_t lfEscapement = 0;  // tenths of a degree, counter-clockwise
  std::int32_t lfOrientation = 0;
  std::int32_t lfWeight = 0;  // 400 normal, 700 bold
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  char lfFaceName[32] = {};  // at most 31 characters and a terminating zero
};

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
