/*
 * Holds the seven lighting values of one part of the cylinder and tells the owning control when
 * any of them changes. Each setter ignores a value equal to the current one, or a NaN, and three
 * setters also ignore zero. Only a stored change calls Changed, which asks the owner to recompute
 * its colours.
 */
#include "progress_control/color_style.h"

#include "progress_control/progress_cyl.h"

namespace pcyl {

namespace {

// False for equal values and for a NaN on either side, which the style ignores like an equal one.
bool Differs(float a, float b) { return a < b || a > b; }

}  // namespace

TPCColorStyle::TPCColorStyle(TProgressCyl& owner) : owner_(&owner) {}

void TPCColorStyle::Changed() { owner_->RecalcColors(); }

void TPCColorStyle::SetIntensityRGB(std::int32_t value) {
  if (value == intensity_rgb_) return;
  intensity_rgb_ = value;
  Changed();
}

void TPCColorStyle::SetIntensity(float value) {
  if (!Differs(value, intensity_) || value == 0.0f) return;
  intensity_ = value;
  Changed();
}

void TPCColorStyle::SetIntensityFactor(float value) {
  if (!Differs(value, intensity_factor_)) return;
  intensity_factor_ = value;
  Changed();
}

void TPCColorStyle::SetRangeRGB(std::int32_t value) {
  if (value == range_rgb_ || value == 0) return;
  range_rgb_ = value;
  Changed();
}

void TPCColorStyle::SetColorRGB(std::int32_t value) {
  if (value == color_rgb_) return;
  color_rgb_ = value;
  Changed();
}

void TPCColorStyle::SetColorFactor(float value) {
  if (!Differs(value, color_factor_)) return;
  color_factor_ = value;
  Changed();
}

void TPCColorStyle::SetLightAngle(float value) {
  if (!Differs(value, light_angle_) || value == 0.0f) return;
  light_angle_ = value;
  Changed();
}

// A value that the target ignores, such as a zero intensity, leaves the target's own value. Each
// value that changes triggers its own recomputation, so up to seven happen.
void TPCColorStyle::Assign(const TPCColorStyle& source) {
  SetIntensityRGB(source.IntensityRGB());
  SetIntensity(source.Intensity());
  SetIntensityFactor(source.IntensityFactor());
  SetRangeRGB(source.RangeRGB());
  SetColorRGB(source.ColorRGB());
  SetColorFactor(source.ColorFactor());
  SetLightAngle(source.LightAngle());
}

}  // namespace pcyl
