#pragma once

#include <array>
#include <cstdint>

namespace pcyl {

// A colour value: an RGB value (red in bits 0-7, green 8-15, blue 16-23) or, with the high bit
// set, a reference to a system colour whose index is in the low byte.
using TColor = std::uint32_t;

constexpr TColor kSystemColorFlag = 0x80000000u;
constexpr TColor SystemColorRef(int index) { return kSystemColorFlag | static_cast<TColor>(index); }
constexpr bool IsSystemColor(TColor color) { return (color & kSystemColorFlag) != 0; }
constexpr TColor RgbColor(int red, int green, int blue) {
  return static_cast<TColor>(red) | (static_cast<TColor>(green) << 8) |
         (static_cast<TColor>(blue) << 16);
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clScrollBar = SystemColorRef(0);
constexpr TColor clBackground = SystemColorRef(1);
constexpr TColor clActiveCaption = SystemColorRef(2);
constexpr TColor clInactiveCaption = SystemColorRef(3);
constexpr TColor clMenu = SystemColorRef(4);
constexpr TColor clWindow = SystemColorRef(5);
constexpr TColor clWindowFrame = SystemColorRef(6);
constexpr TColor clMenuText = SystemColorRef(7);
constexpr TColor clWindowText = SystemColorRef(8);
constexpr TColor clCaptionText = SystemColorRef(9);
constexpr TColor clActiveBorder = SystemColorRef(10);
constexpr TColor clInactiveBorder = SystemColorRef(11);
constexpr TColor clAppWorkSpace = SystemColorRef(12);
constexpr TColor clHighlight = SystemColorRef(13);
constexpr TColor clHighlightText = SystemColorRef(14);
constexpr TColor clBtnFace = SystemColorRef(15);
constexpr TColor clBtnShadow = SystemColorRef(16);
constexpr TColor clGrayText = SystemColorRef(17);
constexpr TColor clBtnText = SystemColorRef(18);
constexpr TColor clInactiveCaptionText = SystemColorRef(19);
constexpr TColor clBtnHighlight = SystemColorRef(20);
constexpr TColor cl3DDkShadow = SystemColorRef(21);
constexpr TColor cl3DLight = SystemColorRef(22);
constexpr TColor clInfoText = SystemColorRef(23);
constexpr TColor clInfoBk = SystemColorRef(24);

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  // Spelled out rather than defaulted: the header is also read by C++17 code.
  friend bool operator==(const Rgb& a, const Rgb& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
  }
  friend bool operator!=(const Rgb& a, const Rgb& b) { return !(a == b); }
};

// The platform's table of classic system colours. Each front end fills one from its platform;
// Windows10() holds the values the control's reference pictures were made with.
class SystemColorTable {
 public:
  static constexpr int kSize = 31;

  SystemColorTable() = default;
  explicit SystemColorTable(const std::array<Rgb, kSize>& entries) : entries_(entries) {}

  static const SystemColorTable& Windows10();

  // An RGB value as it stands; a system colour reference looked up by its low byte
  // (black for an index the table does not hold, as the platform answers).
  Rgb Resolve(TColor color) const;

  const Rgb& Entry(int index) const { return entries_.at(index); }
  void SetEntry(int index, Rgb value) { entries_.at(index) = value; }

  friend bool operator==(const SystemColorTable& a, const SystemColorTable& b) {
    return a.entries_ == b.entries_;
  }
  friend bool operator!=(const SystemColorTable& a, const SystemColorTable& b) { return !(a == b); }

 private:
  std::array<Rgb, kSize> entries_{};
};

// Values above 255 give 255, values below 0 give 0.
constexpr std::int32_t ClampChannel(std::int32_t value) {
  return value > 255 ? 255 : (value < 0 ? 0 : value);
}

}  // namespace pcyl
