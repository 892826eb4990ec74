// Painting the part of the picture a screen exposes, at the screen's pixel density.
#include <climits>
#include <cmath>
#include <optional>

#include "progress_control/paint_canvas.h"
#include "progress_control/progress_cyl.h"

namespace pcyl {

namespace {

int Scaled(int value, double scale) {
  const double scaled = std::round(value * scale);
  return scaled >= INT_MAX ? INT_MAX : (scaled <= INT_MIN ? INT_MIN : static_cast<int>(scaled));
}

}  // namespace

// For the length of one paint the control is laid out as it would be at scale times its size,
// and put back as it was afterwards: the picture follows the very rules of the plain paint, and
// no property, handler or host sees the scaled values.
class TProgressCyl::ScaledLayout {
 public:
  ScaledLayout(TProgressCyl& control, double scale)
      : control_(control),
        width_(control.width_),
        height_(control.height_),
        border_width_(control.border_width_),
        bevel_width_(control.bevel_width_),
        font_height_(control.font_.Height),
        shadow_offset_(control.shadow_offset_),
        outer_rect_(control.outer_rect_),
        bevel_rect_(control.bevel_rect_),
        inner_rect_(control.inner_rect_),
        horizontal_step_(control.horizontal_step_),
        vertical_step_(control.vertical_step_),
        fore_line_(control.fore_line_) {
    control.width_ = Scaled(width_, scale);
    control.height_ = Scaled(height_, scale);
    control.border_width_ = Scaled(border_width_, scale);
    control.bevel_width_ = Scaled(bevel_width_, scale);
    control.font_.Height = Scaled(font_height_, scale);
    control.shadow_offset_ = Scaled(shadow_offset_, scale);
    if (!control.CalcRects()) return;
    control.LayOut();
    control.fore_line_ = control.ForeLineFor(control.FillExtentNow());
  }
  ~ScaledLayout() {
    control_.width_ = width_;
    control_.height_ = height_;
    control_.border_width_ = border_width_;
    control_.bevel_width_ = bevel_width_;
    control_.font_.Height = font_height_;
    control_.shadow_offset_ = shadow_offset_;
    control_.outer_rect_ = outer_rect_;
    control_.bevel_rect_ = bevel_rect_;
    control_.inner_rect_ = inner_rect_;
    control_.horizontal_step_ = horizontal_step_;
    control_.vertical_step_ = vertical_step_;
    control_.fore_line_ = fore_line_;
  }
  ScaledLayout(const ScaledLayout&) = delete;
  ScaledLayout& operator=(const ScaledLayout&) = delete;

 private:
  TProgressCyl& control_;
  const int width_, height_, border_width_, bevel_width_, font_height_, shadow_offset_;
  const InsetRect outer_rect_, bevel_rect_, inner_rect_;
  const float horizontal_step_, vertical_step_;
  const int fore_line_;
};

void TProgressCyl::PaintPart(int left, int top, int width, int height, double scale) {
  if (!ready_ || host_ == nullptr || width < 1 || height < 1) return;
  std::optional<ScaledLayout> scaled;
  if (scale != 1) scaled.emplace(*this, scale);
  if (!CalcRects()) return;
  frame_buffer_.SetSize(width, height);
  PaintCanvas part{frame_buffer_, left, top};
  Compose(part);
}

}  // namespace pcyl
