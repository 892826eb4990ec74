/*
 * Tests Win32TextRenderer with the font the main window's bar requests: measuring "50%",
 * converting the narrow logical font field by field to LOGFONTW, and drawing into a white
 * FrameBuffer. A drawing is judged by Touched, the bounding box of the pixels that are no longer
 * white, which must fall inside the expected cell or clip, and by finding the exact colour that
 * was asked for.
 */
#include "platform/win32/win32_text_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iostream>

namespace nur::win32 {

namespace {

// Escapement is given in tenths of a degree, so 900 is a quarter turn; orientation is set to the
// same value.
pcyl::LogFont BarFont(std::int32_t escapement = 0) {
  pcyl::LogFont font;  // what the bar of the main window asks for
  font.lfHeight = -12;
  font.lfWeight = 700;
  font.lfCharSet = 1;
  font.lfEscapement = font.lfOrientation = escapement;
  std::strcpy(font.lfFaceName, "Arial");
  return font;
}

pcyl::FrameBuffer WhiteFrame(int width, int height) {
  pcyl::FrameBuffer frame;
  frame.SetSize(width, height);
  std::fill_n(frame.Bytes(), frame.ByteCount(), std::uint8_t{255});
  return frame;
}

// The smallest rectangle holding every pixel that is no longer white; empty when none is.
RECT Touched(const pcyl::FrameBuffer& frame) {
  // The box starts inverted (left = width, right = 0) so the first touched pixel sets all four
  // edges; with no touched pixel, left stays above right.
  RECT box{frame.Width(), frame.Height(), 0, 0};
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      // Three bytes per pixel; a pixel counts as white only when all three are 255, whatever the
      // channel order.
      const std::uint8_t* p = frame.Row(y) + 3 * x;
      if (p[0] == 255 && p[1] == 255 && p[2] == 255) continue;
      box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
             std::max<LONG>(box.right, x + 1), std::max<LONG>(box.bottom, y + 1)};
    }
  }
  return box;
}

bool Within(const RECT& inner, const RECT& outer) {
  // The last test rejects an empty box, so a Draw that paints nothing cannot pass.
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom && inner.left < inner.right;
}

TEST(Win32TextRenderer, MeasuresTheBarCaption) {
  const pcyl::TextSize size = Win32TextRenderer().Measure(BarFont(), "50%");
  std::cout << "\"50%\" in Arial bold 12: " << size.width << " x " << size.height << "\n";
  EXPECT_TRUE(size.width == 24 || size.width == 25) << size.width;
  EXPECT_EQ(size.height, 14);
}

TEST(Win32TextRenderer, BuildsTheLogicalFontFieldForField) {
  pcyl::LogFont font = BarFont(900);
  font.lfItalic = font.lfUnderline = font.lfStrikeOut = 1;
  font.lfQuality = NONANTIALIASED_QUALITY;
  const LOGFONTW wide = WideLogFont(font);
  EXPECT_EQ(wide.lfHeight, -12);
  EXPECT_EQ(wide.lfEscapement, 900);
  EXPECT_EQ(wide.lfOrientation, 900);
  EXPECT_EQ(wide.lfWeight, 700);
  EXPECT_EQ(wide.lfItalic + wide.lfUnderline + wide.lfStrikeOut, 3);
  EXPECT_EQ(wide.lfCharSet, 1);
  EXPECT_EQ(wide.lfQuality, NONANTIALIASED_QUALITY);
  EXPECT_STREQ(wide.lfFaceName, L"Arial");

  pcyl::LogFont unterminated = BarFont();
  // Fills the face name with no terminator; WideLogFont must copy at most 31 characters and
  // terminate them, rather than read past the field.
  std::memset(unterminated.lfFaceName, 'A', sizeof unterminated.lfFaceName);
  EXPECT_EQ(std::wstring(WideLogFont(unterminated).lfFaceName), std::wstring(31, L'A'));
}

// The caption lands in its cell: unrotated from the origin right and down, turned a quarter
// counter-clockwise from the origin up and right.
TEST(Win32TextRenderer, DrawsTheCaptionInItsCell) {
  Win32TextRenderer renderer;
  const pcyl::TextSize size = renderer.Measure(BarFont(), "50%");
  const struct {
    const char* what;
    std::int32_t escapement;
    int x, y;
    RECT cell;
  } cases[] = {
      {"left to right", 0, 20, 6, {20, 6, 20 + size.width, 6 + size.height}},
      {"bottom to top", 900, 10, 40, {10, 40 - size.width, 10 + size.height, 40}},
  };
  for (const auto& c : cases) {
    pcyl::FrameBuffer frame = WhiteFrame(60, 50);
    renderer.Draw(frame, BarFont(c.escapement), c.x, c.y, {0, 0, 0}, {0, 0, 60, 50}, "50%");
    const RECT touched = Touched(frame);
    EXPECT_TRUE(Within(touched, c.cell))
        << c.what << ": drawn in " << touched.left << "," << touched.top << " - " << touched.right
        << "," << touched.bottom;
    // Dark pixels, not just a tinted edge: the glyphs are there.
    const bool rotated = c.escapement != 0;
    // The drawn extent along the reading direction, vertical when rotated, must exceed half the
    // measured width.
    EXPECT_GT(rotated ? touched.bottom - touched.top : touched.right - touched.left, size.width / 2)
        << c.what;
  }
}

TEST(Win32TextRenderer, DrawsInTheColourAndNothingOutsideTheClip) {
  Win32TextRenderer renderer;
  pcyl::FrameBuffer frame = WhiteFrame(60, 30);
  const RECT clip{0, 0, 30, 30};
  // Text starting at x = 20 runs past 30, so the clip must cut it at the right edge.
  renderer.Draw(frame, BarFont(), 20, 8, {200, 0, 0},
                {clip.left, clip.top, clip.right, clip.bottom}, "50%");
  EXPECT_TRUE(Within(Touched(frame), {20, 8, 30, 30}));
  bool reddest_is_the_colour = false;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const std::uint8_t* p = frame.Row(y) + 3 * x;
      // Frame bytes run blue, green, red, so the colour's first component shows up in p[2]; at
      // least one pixel must match it exactly rather than be an antialiased blend.
      reddest_is_the_colour |= p[0] == 0 && p[1] == 0 && p[2] == 200;
    }
  }
  EXPECT_TRUE(reddest_is_the_colour);
}

}  // namespace

}  // namespace nur::win32
