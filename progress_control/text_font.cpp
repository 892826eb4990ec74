#include "progress_control/text_font.h"

#include <cstdint>
#include <cstdlib>

namespace pcyl {

namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;

// a × b / c rounded to the nearest integer, halves away from zero, with the product in 64 bits.
int MulDiv(int a, int b, int c) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
  return static_cast<int>((product < 0) != (c < 0) ? -magnitude : magnitude);
}

}  // namespace

int TFont::Size() const { return -MulDiv(Height, kPointsPerInch, kPixelsPerInch); }

void TFont::SetSize(int points) { Height = -MulDiv(points, kPixelsPerInch, kPointsPerInch); }

}  // namespace pcyl
