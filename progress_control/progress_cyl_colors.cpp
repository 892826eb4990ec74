// Colour properties and the colours derived from them: channel factors, bevel colours and the
// frame colours of the two bevels. Painting only reads what is computed here.
#include "progress_control/progress_cyl.h"

namespace pcyl {

namespace {

// Each channel lifted towards white by the style before shading; with the default style
// (0.75 n + 63.75) / 255. Evaluated in double in this order, stored as float.
float ChannelFactor(int n, const TPCColorStyle& style) {
  const double lifted =
      (n + (n * static_cast<double>(style.IntensityFactor()) + style.IntensityRGB()) /
               static_cast<double>(style.Intensity())) /
      style.RangeRGB();
  return static_cast<float>(lifted);
}

TColor ShiftChannels(Rgb rgb, int by) {
  return RgbColor(ClampChannel(rgb.red + by), ClampChannel(rgb.green + by),
                  ClampChannel(rgb.blue + by));
}

constexpr int kBevelShift = 64;

}  // namespace

TProgressCyl::ChannelFactors TProgressCyl::ComputeFactors(TColor color,
                                                          const TPCColorStyle& style) const {
  const Rgb rgb = system_colors_.Resolve(color);
  return {ChannelFactor(rgb.red, style), ChannelFactor(rgb.green, style),
          ChannelFactor(rgb.blue, style)};
}

// The button face keeps the system's own 3D colours, resolved only when drawn, so the bevels
// follow later system colour changes; any other colour is shaded up and down from its RGB.
void TProgressCyl::ComputeBevelColors() {
  if (bevel_color_ == clBtnFace) {
    bevel_colors_ = {clBtnHighlight, clBtnShadow, cl3DLight, cl3DDkShadow};
    return;
  }
  const Rgb rgb = system_colors_.Resolve(bevel_color_);
  const TColor lighter = ShiftChannels(rgb, kBevelShift);
  const TColor darker = ShiftChannels(rgb, -kBevelShift);
  bevel_colors_ = {lighter, darker, lighter, darker};
}

// The four colour writes below have no equality test: writing the current value again
// recomputes from the current system colours, which is how RecalcColors works.
void TProgressCyl::SetForeColor(TColor value) {
  fore_color_ = value;
  fore_factors_ = ComputeFactors(fore_color_, *fore_style_);
  AppearanceChanged();
  Refresh();
}

void TProgressCyl::SetForeLineColor(TColor value) {
  fore_line_color_ = value;
  fore_line_factors_ = ComputeFactors(fore_line_color_, *fore_style_);
  AppearanceChanged();
  Refresh();
}

void TProgressCyl::SetBackColor(TColor value) {
  back_color_ = value;
  back_factors_ = ComputeFactors(back_color_, *back_style_);
  AppearanceChanged();
  Refresh();
}

void TProgressCyl::SetBevelColor(TColor value) {
  bevel_color_ = value;
  ComputeBevelColors();
  AppearanceChanged();
  SelectFrameColors();
  Refresh();
}

void TProgressCyl::SetBackBorderColor(TColor value) {
  if (value == back_border_color_) return;
  back_border_color_ = value;
  AppearanceChanged();
  Refresh();
}

void TProgressCyl::SetFontShadowColor(TColor value) {
  if (value == font_shadow_color_) return;
  font_shadow_color_ = value;
  AppearanceChanged();
  Refresh();
}

// The frames pick Color up only when they are selected again (bevel, border or BevelColor write).
void TProgressCyl::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Refresh();
}

void TProgressCyl::RecalcColors() {
  SetForeColor(fore_color_);
  SetForeLineColor(fore_line_color_);
  SetFontShadowColor(font_shadow_color_);
  SetBackColor(back_color_);
  SetBackBorderColor(back_border_color_);
  SetBevelColor(bevel_color_);
}

void TProgressCyl::SysColorChange() { RecalcColors(); }

// Two bevels of the same cut with no border line between them make one four-colour edge.
void TProgressCyl::SelectFrameColors() {
  const bool no_border = border_width_ == 0;
  FrameColors& f = frame_colors_;
  switch (bevel_inner_) {
    case bvNone: break;
    case bvLowered:
      if (bevel_outer_ == bvLowered && no_border) {
        f.inner_top_left = bevel_colors_.dark_shadow;
        f.inner_bottom_right = bevel_colors_.light;
      } else {
        f.inner_top_left = bevel_colors_.shadow;
        f.inner_bottom_right = bevel_colors_.highlight;
      }
      break;
    case bvRaised:
      if (bevel_outer_ == bvRaised && no_border) {
        f.inner_top_left = bevel_colors_.light;
        f.inner_bottom_right = bevel_colors_.shadow;
      } else {
        f.inner_top_left = bevel_colors_.highlight;
        f.inner_bottom_right = bevel_colors_.shadow;
      }
      break;
    case bvSpace: f.inner_top_left = f.inner_bottom_right = color_; break;
  }
  switch (bevel_outer_) {
    case bvNone: break;
    case bvLowered:
      f.outer_top_left = bevel_colors_.shadow;
      f.outer_bottom_right = bevel_colors_.highlight;
      break;
    case bvRaised:
      f.outer_top_left = bevel_colors_.highlight;
      f.outer_bottom_right =
          bevel_inner_ == bvRaised && no_border ? bevel_colors_.dark_shadow : bevel_colors_.shadow;
      break;
    case bvSpace: f.outer_top_left = f.outer_bottom_right = color_; break;
  }
  UpdateLayout();
}

}  // namespace pcyl
