/*
 * Turns the control's colour values into RGB. A system colour reference is looked up in a table of
 * 31 entries, and Windows10 builds such a table once with fixed entries in index order. An RGB
 * value is split into its bytes.
 */
#include "progress_control/colors.h"

namespace pcyl {

const SystemColorTable& SystemColorTable::Windows10() {
  static const SystemColorTable table({{
      {200, 200, 200}, {0, 0, 0},       {153, 180, 209}, {191, 205, 219}, {240, 240, 240},
      {255, 255, 255}, {100, 100, 100}, {0, 0, 0},       {0, 0, 0},       {0, 0, 0},
      {180, 180, 180}, {244, 247, 252}, {171, 171, 171}, {0, 120, 215},   {255, 255, 255},
      {240, 240, 240}, {160, 160, 160}, {109, 109, 109}, {0, 0, 0},       {0, 0, 0},
      {255, 255, 255}, {105, 105, 105}, {227, 227, 227}, {0, 0, 0},       {255, 255, 225},
      {0, 0, 0},       {0, 102, 204},   {185, 209, 234}, {215, 228, 242}, {51, 153, 255},
      {240, 240, 240},
  }});
  return table;
}

Rgb SystemColorTable::Resolve(TColor color) const {
  if (IsSystemColor(color)) {
    // Example: SystemColorRef(13) is 0x8000000D, and its low byte 13 selects entries_[13]; an
    // index of 31 or more resolves to black.
    const int index = static_cast<int>(color & 0xFF);
    return index < kSize ? entries_[index] : Rgb{};
  }
  // Example: RgbColor(1, 2, 3) is 0x030201, which gives red 1, green 2 and blue 3.
  return Rgb{static_cast<std::uint8_t>(color & 0xFF),
             static_cast<std::uint8_t>((color >> 8) & 0xFF),
             static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

}  // namespace pcyl
