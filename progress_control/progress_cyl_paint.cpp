// The cylinder: the bar is composed off screen in the FrameBuffer, pixel rows written directly,
// then copied to the screen in one operation.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "progress_control/paint_canvas.h"
#include "progress_control/progress_cyl.h"

namespace pcyl {

namespace {

void FillFrame(FrameBuffer& frame, Rgb color) {
  if (frame.Height() == 0) return;
  std::uint8_t* first = frame.Row(0);
  for (int x = 0; x < frame.Width(); ++x) PutPixel(first, x, color);
  for (int y = 1; y < frame.Height(); ++y) std::memcpy(frame.Row(y), first, frame.Stride());
}

// width nested one-pixel outlines, the outermost on the rectangle's edge: top row and left
// column in the top colour, bottom row and right column in the bottom colour, which also takes
// the bottom-left and top-right corners.
void DrawOutline3D(PaintCanvas& canvas, const SystemColorTable& colors, const InsetRect& rect,
                   TColor top_color, TColor bottom_color, int width) {
  const Rgb top = colors.Resolve(top_color);
  const Rgb bottom = colors.Resolve(bottom_color);
  for (int i = 0; i < width; ++i) {
    const int first = rect.inset + i;  // left column and top row
    const int right = rect.right - 1 - i;
    const int last_row = rect.bottom - 1 - i;
    if (right < first || last_row < first) break;
    FillSpan(canvas, first, first, right, top);
    FillColumn(canvas, first, first, last_row, top);
    FillSpan(canvas, last_row, first, right + 1, bottom);
    FillColumn(canvas, right, first, last_row + 1, bottom);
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

// The light counter `lines` lines further on, exactly as counting up line by line gives it: a
// plain sum while every step is exact, else counted (beyond 2^53 a step may be lost).
double AdvanceCounter(double counter, int lines) {
  constexpr double kExact = 9007199254740992.0;  // 2^53
  if (lines <= 0 || !std::isfinite(counter)) return counter;
  if (std::fabs(counter) + lines < kExact) return counter + lines;
  for (int i = 0; i < lines; ++i) ++counter;
  return counter;
}

}  // namespace

void TProgressCyl::Paint() {
  if (!ready_) return;
  if (HostPaintsParts()) {
    host_->Refresh(*this);
    return;
  }
  if (!CalcRects()) return;
  frame_buffer_.SetSize(width_, height_);
  PaintCanvas whole{frame_buffer_, 0, 0};
  Compose(whole);
}

void TProgressCyl::Compose(PaintCanvas& canvas) {
  if (orientation_ == pbHorizontal)
    PaintHorizontal(canvas);
  else
    PaintVertical(canvas);
  if (host_ == nullptr) return;
  if (show_text_) {
    if (font_effect_ == feInvert)
      PaintTextInverted(canvas);
    else
      PaintText(canvas);
  }
  host_->CopyToScreen(canvas.frame);
}

// The fore line is computed at layout time, while the rectangles come from this paint's own
// CalcRects; a size set while a layout was loading has not been laid out yet, so the line is
// held to the rectangles painted now and no write leaves the FrameBuffer.
void TProgressCyl::PaintHorizontal(PaintCanvas& canvas) {
  FillFrame(canvas.frame, system_colors_.Resolve(color_));
  const InsetRect& inner = inner_rect_;
  const int fore_line = std::clamp(fore_line_, inner.inset, inner.right);
  const int first = std::max(inner.inset, canvas.top);
  const int last = std::min(inner.bottom, canvas.Bottom());
  double fore_counter =
      AdvanceCounter(LightStart(inner.Height(), *fore_style_), first - inner.inset);
  double back_counter =
      AdvanceCounter(LightStart(inner.Height(), *back_style_), first - inner.inset);
  for (int y = first; y < last; ++y, ++fore_counter, ++back_counter) {
    const double fore_lit = Lit(fore_counter, horizontal_step_, *fore_style_);
    const double back_lit = Lit(back_counter, horizontal_step_, *back_style_);
    FillSpan(canvas, y, inner.inset, fore_line, Shade(fore_lit, fore_factors_));
    PutPixel(canvas, fore_line, y, Shade(fore_lit, fore_line_factors_));
    FillSpan(canvas, y, fore_line + 1, inner.right, Shade(back_lit, back_factors_));
  }
  PaintFrames(canvas);
}

// The empty part on top, the filled part at the bottom. The counters run along the rows, so the
// first row of each part is shaded column by column and the part's other rows are copies of it.
void TProgressCyl::PaintVertical(PaintCanvas& canvas) {
  FillFrame(canvas.frame, system_colors_.Resolve(color_));
  const InsetRect& inner = inner_rect_;
  const int fore_line = std::clamp(fore_line_, inner.inset, inner.bottom);
  const int empty_first = std::max(inner.inset, canvas.top);
  const int empty_last = std::min(fore_line, canvas.Bottom());
  const int filled_first = std::max(fore_line + 1, canvas.top);
  const int filled_last = std::min(inner.bottom, canvas.Bottom());
  const bool has_empty = empty_first < empty_last;
  const bool has_filled = filled_first < filled_last;
  const int first = std::max(inner.inset, canvas.left);
  const int last = std::min(inner.right, canvas.Right());
  double fore_counter =
      AdvanceCounter(LightStart(inner.Width(), *fore_style_), first - inner.inset);
  double back_counter =
      AdvanceCounter(LightStart(inner.Width(), *back_style_), first - inner.inset);
  for (int x = first; x < last; ++x, ++fore_counter, ++back_counter) {
    const double fore_lit = Lit(fore_counter, vertical_step_, *fore_style_);
    PutPixel(canvas, x, fore_line, Shade(fore_lit, fore_line_factors_));
    if (has_filled) PutPixel(canvas, x, filled_first, Shade(fore_lit, fore_factors_));
    if (has_empty)
      PutPixel(canvas, x, empty_first,
               Shade(Lit(back_counter, vertical_step_, *back_style_), back_factors_));
  }
  if (has_empty) CopyRowDown(canvas, empty_first, empty_last, inner.inset, inner.right);
  if (has_filled) CopyRowDown(canvas, filled_first, filled_last, inner.inset, inner.right);
  PaintFrames(canvas);
}

void TProgressCyl::PaintFrames(PaintCanvas& canvas) {
  DrawOutline3D(canvas, system_colors_, inner_rect_, back_border_color_, back_border_color_, 1);
  if (bevel_inner_ != bvNone)
    DrawOutline3D(canvas, system_colors_, bevel_rect_, frame_colors_.inner_top_left,
                  frame_colors_.inner_bottom_right, bevel_width_);
  if (bevel_outer_ != bvNone)
    DrawOutline3D(canvas, system_colors_, outer_rect_, frame_colors_.outer_top_left,
                  frame_colors_.outer_bottom_right, bevel_width_);
}

}  // namespace pcyl
