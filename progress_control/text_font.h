#pragma once

#include <cstdint>
#include <string>

#include "progress_control/colors.h"

namespace pcyl {

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  // a set of TFontStyle bits

constexpr std::uint8_t kAnsiCharset = 0;
constexpr std::uint8_t kDefaultCharset = 1;

// The control's font as an owner sets it. Height is negative: its magnitude is the character
// height in pixels; Size is the same in points at 96 pixels per inch.
struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;
  TFontStyles Style = 0;
  TColor Color = clWindowText;
  std::uint8_t Charset = kDefaultCharset;

  int Size() const;          // points, from Height
  void SetSize(int points);  // sets Height

  // Spelled out rather than defaulted: the header is also read by C++17 code.
  friend bool operator==(const TFont& a, const TFont& b) {
    return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Color == b.Color &&
           a.Charset == b.Charset;
  }
  friend bool operator!=(const TFont& a, const TFont& b) { return !(a == b); }
};

// The logical font description that text output is made with; field for field the platform's
// LOGFONT, so that both front ends build the same font from it.
struct LogFont {
  std::int32_t lfHeight = 0;
  std::int32_t lfWidth = 0;
  std::int32_t lfEscapement = 0;  // tenths of a degree, counter-clockwise
  std::int32_t lfOrientation = 0;
  std::int32_t lfWeight = 0;  // 400 normal, 700 bold
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  char lfFaceName[32] = {};  // at most 31 characters and a terminating zero
};

// The logical font a TFont is drawn with, the one rule for both front ends: its height, its
// style as weight (700 bold, else 400) and flags, its charset and face (cut to the field, never
// in the middle of a UTF-8 sequence). Escapement and orientation stay 0 for the caller to set.
LogFont LogFontOf(const TFont& font);

}  // namespace pcyl
