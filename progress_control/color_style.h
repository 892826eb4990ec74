#pragma once

#include <cstdint>

namespace pcyl {

class TProgressCyl;

// How a part of the cylinder is lit. Each write that is not ignored recomputes the owner's
// derived colours (both styles') and repaints it.
class TPCColorStyle {
 public:
  explicit TPCColorStyle(TProgressCyl& owner);
  TPCColorStyle(const TPCColorStyle&) = delete;
  TPCColorStyle& operator=(const TPCColorStyle&) = delete;

  std::int32_t IntensityRGB() const { return intensity_rgb_; }
  float Intensity() const { return intensity_; }
  float IntensityFactor() const { return intensity_factor_; }
  std::int32_t RangeRGB() const { return range_rgb_; }
  std::int32_t ColorRGB() const { return color_rgb_; }
  float ColorFactor() const { return color_factor_; }
  float LightAngle() const { return light_angle_; }

  void SetIntensityRGB(std::int32_t value);
  void SetIntensity(float value);  // 0 ignored: it is a divisor
  void SetIntensityFactor(float value);
  void SetRangeRGB(std::int32_t value);  // 0 ignored: it is a divisor
  void SetColorRGB(std::int32_t value);
  void SetColorFactor(float value);
  void SetLightAngle(float value);  // 0 ignored: it is a divisor

  // Copies the seven values of another style one at a time through the writes above.
  void Assign(const TPCColorStyle& source);

  TProgressCyl& Owner() const { return *owner_; }

 private:
  void Changed();

  TProgressCyl* owner_;
  std::int32_t intensity_rgb_ = 255;
  float intensity_ = 4.0f;
  float intensity_factor_ = -1.0f;
  std::int32_t range_rgb_ = 255;
  std::int32_t color_rgb_ = 255;
  float color_factor_ = -1.0f;
  float light_angle_ = -3.0f;
};

}  // namespace pcyl
