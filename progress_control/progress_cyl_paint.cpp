// The cylinder: the bar is composed off screen in the FrameBuffer, pixel rows written directly,
// then copied to the screen in one operation.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "progress_control/progress_cyl.h"

namespace pcyl {

namespace {

void PutPixel(std::uint8_t* row, int x, Rgb color) {
  row[3 * x] = color.blue;
  row[3 * x + 1] = color.green;
  row[3 * x + 2] = color.red;
}

// Columns first to last - 1 of row y.
void FillSpan(FrameBuffer& frame, int y, int first, int last, Rgb color) {
  std::uint8_t* row = frame.Row(y);
  for (int x = first; x < last; ++x) PutPixel(row, x, color);
}

// Rows first to last - 1 of column x.
void FillColumn(FrameBuffer& frame, int x, int first, int last, Rgb color) {
  for (int y = first; y < last; ++y) PutPixel(frame.Row(y), x, color);
}

void FillFrame(FrameBuffer& frame, Rgb color) {
  if (frame.Height() == 0) return;
  FillSpan(frame, 0, 0, frame.Width(), color);
  for (int y = 1; y < frame.Height(); ++y) std::memcpy(frame.Row(y), frame.Row(0), frame.Stride());
}

// width nested one-pixel outlines, the outermost on the rectangle's edge: top row and left
// column in the top colour, bottom row and right column in the bottom colour, which also takes
// the bottom-left and top-right corners.
void DrawOutline3D(FrameBuffer& frame, const SystemColorTable& colors, const InsetRect& rect,
                   TColor top_color, TColor bottom_color, int width) {
  const Rgb top = colors.Resolve(top_color);
  const Rgb bottom = colors.Resolve(bottom_color);
  for (int i = 0; i < width; ++i) {
    const int first = rect.inset + i;  // left column and top row
    const int right = rect.right - 1 - i;
    const int last_row = rect.bottom - 1 - i;
    if (right < first || last_row < first) break;
    FillSpan(frame, first, first, right, top);
    FillColumn(frame, first, first, last_row, top);
    FillSpan(frame, last_row, first, right + 1, bottom);
    FillColumn(frame, right, first, last_row + 1, bottom);
  }
}

// Truncated toward zero and clamped to 0..255, in one step: extreme style values can take the
// value beyond the 32-bit range or make it NaN, and those clamp like any other (NaN to 0).
inline std::uint8_t ToChannel(double value) {
  if (!(value > 0)) return 0;
  if (value >= 255) return 255;
  return static_cast<std::uint8_t>(value);
}

// The light of a line before the channel factors: ((|k| * step) * ColorFactor + ColorRGB).
double Lit(double counter, float step, const TPCColorStyle& style) {
  return (std::fabs(counter) * step) * style.ColorFactor() + style.ColorRGB();
}

// inline: keeps the colour in registers at -O2; the standing bar shades three pixels a column.
inline Rgb Shade(double lit, const TProgressCyl::ChannelFactors& factors) {
  return {ToChannel(lit * factors.red), ToChannel(lit * factors.green),
          ToChannel(lit * factors.blue)};
}

// The light counter of the first line across the bar. Held in a double: a LightAngle near 0
// puts it far beyond any integer type, and the shading then simply clamps.
double LightStart(int extent, const TPCColorStyle& style) {
  return std::trunc(extent / static_cast<double>(style.LightAngle()));
}

// Copies the inner part of row first to rows first + 1 to last - 1.
void CopyFirstRow(FrameBuffer& frame, const InsetRect& inner, int first, int last) {
  if (first >= last) return;
  const std::size_t offset = static_cast<std::size_t>(inner.inset) * 3;
  const std::size_t bytes = static_cast<std::size_t>(inner.Width()) * 3;
  const std::uint8_t* source = frame.Row(first) + offset;
  for (int y = first + 1; y < last; ++y) std::memcpy(frame.Row(y) + offset, source, bytes);
}

}  // namespace

void TProgressCyl::Paint() {
  if (!ready_ || !CalcRects()) return;
  frame_buffer_.SetHeight(height_);
  frame_buffer_.SetWidth(width_);
  if (orientation_ == pbHorizontal)
    PaintHorizontal();
  else
    PaintVertical();
  if (host_ == nullptr) return;
  if (show_text_) {
    if (font_effect_ == feInvert)
      PaintTextInverted();
    else
      PaintText();
  }
  host_->CopyToScreen(frame_buffer_);
}

// The fore line is computed at layout time, while the rectangles come from this paint's own
// CalcRects; a size set while a layout was loading has not been laid out yet, so the line is
// held to the rectangles painted now and no write leaves the FrameBuffer.
void TProgressCyl::PaintHorizontal() {
  FillFrame(frame_buffer_, system_colors_.Resolve(color_));
  const InsetRect& inner = inner_rect_;
  const int fore_line = std::clamp(fore_line_, inner.inset, inner.right);
  double fore_counter = LightStart(inner.Height(), *fore_style_);
  double back_counter = LightStart(inner.Height(), *back_style_);
  for (int y = inner.inset; y < inner.bottom; ++y, ++fore_counter, ++back_counter) {
    const double fore_lit = Lit(fore_counter, horizontal_step_, *fore_style_);
    const double back_lit = Lit(back_counter, horizontal_step_, *back_style_);
    FillSpan(frame_buffer_, y, inner.inset, fore_line, Shade(fore_lit, fore_factors_));
    PutPixel(frame_buffer_.Row(y), fore_line, Shade(fore_lit, fore_line_factors_));
    FillSpan(frame_buffer_, y, fore_line + 1, inner.right, Shade(back_lit, back_factors_));
  }
  PaintFrames();
}

// The empty part on top, the filled part at the bottom. The counters run along the rows, so the
// first row of each part is shaded column by column and the part's other rows are copies of it.
void TProgressCyl::PaintVertical() {
  FillFrame(frame_buffer_, system_colors_.Resolve(color_));
  const InsetRect& inner = inner_rect_;
  const int fore_line = std::clamp(fore_line_, inner.inset, inner.bottom);
  const bool has_empty = fore_line > inner.inset;
  const bool has_filled = fore_line + 1 < inner.bottom;
  std::uint8_t* empty_row = frame_buffer_.Row(inner.inset);
  std::uint8_t* line_row = frame_buffer_.Row(fore_line);
  std::uint8_t* filled_row = frame_buffer_.Row(fore_line + 1);
  double fore_counter = LightStart(inner.Width(), *fore_style_);
  double back_counter = LightStart(inner.Width(), *back_style_);
  for (int x = inner.inset; x < inner.right; ++x, ++fore_counter, ++back_counter) {
    const double fore_lit = Lit(fore_counter, vertical_step_, *fore_style_);
    PutPixel(line_row, x, Shade(fore_lit, fore_line_factors_));
    if (has_filled) PutPixel(filled_row, x, Shade(fore_lit, fore_factors_));
    if (has_empty)
      PutPixel(empty_row, x, Shade(Lit(back_counter, vertical_step_, *back_style_), back_factors_));
  }
  CopyFirstRow(frame_buffer_, inner, inner.inset, fore_line);
  CopyFirstRow(frame_buffer_, inner, fore_line + 1, inner.bottom);
  PaintFrames();
}

void TProgressCyl::PaintFrames() {
  DrawOutline3D(frame_buffer_, system_colors_, inner_rect_, back_border_color_, back_border_color_,
                1);
  if (bevel_inner_ != bvNone)
    DrawOutline3D(frame_buffer_, system_colors_, bevel_rect_, frame_colors_.inner_top_left,
                  frame_colors_.inner_bottom_right, bevel_width_);
  if (bevel_outer_ != bvNone)
    DrawOutline3D(frame_buffer_, system_colors_, outer_rect_, frame_colors_.outer_top_left,
                  frame_colors_.outer_bottom_right, bevel_width_);
}

}  // namespace pcyl
