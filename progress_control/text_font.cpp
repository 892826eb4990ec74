#include "progress_control/text_font.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace pcyl {

namespace {

constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr std::int32_t kWeightNormal = 400;
constexpr std::int32_t kWeightBold = 700;

// a × b / c rounded to the nearest integer, halves away from zero, with the product in 64 bits.
int MulDiv(int a, int b, int c) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
  return static_cast<int>((product < 0) != (c < 0) ? -magnitude : magnitude);
}

// At most the field's size less its terminating zero, and never half of a UTF-8 sequence.
void CopyFaceName(const std::string& name, char (&face)[32]) {
  std::size_t length = std::min(name.size(), sizeof face - 1);
  const auto continues = [&](std::size_t i) {
    return (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80;
  };
  while (length > 0 && length < name.size() && continues(length)) --length;
  std::memcpy(face, name.data(), length);
  face[length] = '\0';
}

}  // namespace

int TFont::Size() const { return -MulDiv(Height, kPointsPerInch, kPixelsPerInch); }

void TFont::SetSize(int points) { Height = -MulDiv(points, kPixelsPerInch, kPointsPerInch); }

LogFont LogFontOf(const TFont& font) {
  LogFont result;
  result.lfHeight = font.Height;
  result.lfWidth = 0;
  result.lfWeight = (font.Style & fsBold) != 0 ? kWeightBold : kWeightNormal;
  result.lfItalic = (font.Style & fsItalic) != 0 ? 1 : 0;
  result.lfUnderline = (font.Style & fsUnderline) != 0 ? 1 : 0;
  result.lfStrikeOut = (font.Style & fsStrikeOut) != 0 ? 1 : 0;
  result.lfCharSet = font.Charset;
  CopyFaceName(font.Name, result.lfFaceName);
  return result;
}

}  // namespace pcyl
