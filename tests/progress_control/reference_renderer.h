#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "progress_control/progress_cyl.h"

namespace pcyl {

// The control's picture without caption, computed one pixel at a time straight from the
// painting rules and the control's derived state, with nothing shared with the control's own
// painting code.
class ReferencePicture {
 public:
  explicit ReferencePicture(const TProgressCyl& c)
      : c_(c), width_(c.Width()), height_(c.Height()), pixels_(width_ * height_) {
    const Rgb background = Resolve(c.Color());
    for (Rgb& p : pixels_) p = background;
    Shade();
    Outline(c.InnerRect(), c.BackBorderColor(), c.BackBorderColor(), 1);
    if (c.BevelInner() != bvNone)
      Outline(c.BevelRect(), c.Frames().inner_top_left, c.Frames().inner_bottom_right,
              c.BevelWidth());
    if (c.BevelOuter() != bvNone)
      Outline(c.OuterRect(), c.Frames().outer_top_left, c.Frames().outer_bottom_right,
              c.BevelWidth());
  }

  Rgb At(int x, int y) const { return pixels_[y * width_ + x]; }

 private:
  using Factors = TProgressCyl::ChannelFactors;

  Rgb Resolve(TColor color) const { return c_.SystemColors().Resolve(color); }

  static std::uint8_t Channel(double k, float step, const TPCColorStyle& style, float factor) {
    const double value =
        std::trunc(((std::fabs(k) * step) * style.ColorFactor() + style.ColorRGB()) * factor);
    if (!(value > 0)) return 0;  // NaN as well
    if (value > 255) return 255;
    return static_cast<std::uint8_t>(value);
  }

  static Rgb Value(double k, float step, const TPCColorStyle& style, const Factors& f) {
    return {Channel(k, step, style, f.red), Channel(k, step, style, f.green),
            Channel(k, step, style, f.blue)};
  }

  // Lines run along the bar; the counter grows by one per line across it. Horizontally the
  // filled part lies left of the fore line, vertically below it.
  void Shade() {
    const InsetRect& in = c_.InnerRect();
    const int line = c_.ForeLine();
    if (c_.Orientation() == pbHorizontal) {
      const double fore_start = Start(in.Height(), c_.ForeStyle());
      const double back_start = Start(in.Height(), c_.BackStyle());
      for (int y = in.inset; y < in.bottom; ++y)
        for (int x = in.inset; x < std::max(in.right, line + 1); ++x)
          Set(x, y,
              Region(x - line, fore_start + (y - in.inset), back_start + (y - in.inset),
                     c_.HorizontalStep()));
    } else {
      const double fore_start = Start(in.Width(), c_.ForeStyle());
      const double back_start = Start(in.Width(), c_.BackStyle());
      for (int x = in.inset; x < in.right; ++x)
        for (int y = in.inset; y < std::max(in.bottom, line + 1); ++y)
          Set(x, y,
              Region(line - y, fore_start + (x - in.inset), back_start + (x - in.inset),
                     c_.VerticalStep()));
    }
  }

  static double Start(int extent, const TPCColorStyle& style) {
    return std::trunc(extent / static_cast<double>(style.LightAngle()));
  }

  // before_line: negative in the filled part, 0 on the fore line, positive in the empty part.
  Rgb Region(int before_line, double fore_k, double back_k, float step) const {
    if (before_line < 0) return Value(fore_k, step, c_.ForeStyle(), c_.ForeFactors());
    if (before_line == 0) return Value(fore_k, step, c_.ForeStyle(), c_.ForeLineFactors());
    return Value(back_k, step, c_.BackStyle(), c_.BackFactors());
  }

  // Outline i lies on the rectangle inset by i; its right column and bottom row take the bottom
  // colour, the rest of it the top colour.
  void Outline(const InsetRect& r, TColor top_color, TColor bottom_color, int width) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (x < r.inset || y < r.inset || x >= r.right || y >= r.bottom) continue;
        const int i = std::min(std::min(x - r.inset, y - r.inset),
                               std::min(r.right - 1 - x, r.bottom - 1 - y));
        if (i >= width) continue;
        const bool bottom = x == r.right - 1 - i || y == r.bottom - 1 - i;
        Set(x, y, Resolve(bottom ? bottom_color : top_color));
      }
    }
  }

  void Set(int x, int y, Rgb value) { pixels_[y * width_ + x] = value; }

  const TProgressCyl& c_;
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace pcyl
