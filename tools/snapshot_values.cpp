/*
 * Turns property values written as text into typed values: 32-bit whole numbers, floats, True or
 * False, names from a table, colours and sets of font styles. Each parser reads the whole text or
 * throws AssignmentError through Refuse, whose message quotes the text and says what was expected.
 * Names are matched through SameName, which folds only ASCII letters, so the colour and font-style
 * tables accept any mix of cases.
 */
#include "tools/snapshot_values.h"

#include <charconv>
#include <limits>
#include <string>

#include "tools/snapshot_properties.h"

namespace snapshot {
namespace {

// Only A to Z are folded; every other byte, including those above 127, must match exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

[[noreturn]] void Refuse(std::string_view text, std::string_view what) {
  // The message reads, for example, "abc" is not a number.
  throw AssignmentError("\"" + std::string(text) + "\" is not " + std::string(what));
}

// The whole text as a number in the given base; no sign, space or suffix beyond what
// from_chars itself reads.
template <typename Number, typename... Format>
bool ReadWhole(std::string_view text, Number& result, Format... format) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, result, format...);
  // from_chars leaves stop before the first byte it cannot read, so "12x" fails on stop. An
  // out-of-range value such as "2147483648" for int32 fails on error, and empty text fails on its
  // own check.
  return !text.empty() && error == std::errc() && stop == end;
}

constexpr NamedValue kColorNames[] = {
    // Standard colours (red in the low byte).
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    // System colours, by their index in the system colour table.
    {"clScrollBar", 0},
    {"clBackground", 1},
    {"clActiveCaption", 2},
    {"clInactiveCaption", 3},
    {"clMenu", 4},
    {"clWindow", 5},
    {"clWindowFrame", 6},
    {"clMenuText", 7},
    {"clWindowText", 8},
    {"clCaptionText", 9},
    {"clActiveBorder", 10},
    {"clInactiveBorder", 11},
    {"clAppWorkSpace", 12},
    {"clHighlight", 13},
    {"clHighlightText", 14},
    {"clBtnFace", 15},
    {"clBtnShadow", 16},
    {"clGrayText", 17},
    {"clBtnText", 18},
    {"clInactiveCaptionText", 19},
    {"clBtnHighlight", 20},
    {"cl3DDkShadow", 21},
    {"cl3DLight", 22},
    {"clInfoText", 23},
    {"clInfoBk", 24},
    {"clHotLight", 26},
    {"clGradientActiveCaption", 27},
    {"clGradientInactiveCaption", 28},
    {"clMenuHighlight", 29},
    {"clMenuBar", 30},
};
// The first 16 entries of kColorNames are used as plain colour values; ParseColor passes every
// later entry through SystemColorRef.
constexpr std::size_t kStandardColorCount = 16;

constexpr NamedValue kFontStyleNames[] = {
    {"fsBold", pcyl::fsBold},
    {"fsItalic", pcyl::fsItalic},
    {"fsUnderline", pcyl::fsUnderline},
    {"fsStrikeOut", pcyl::fsStrikeOut},
};

// Only the space character is removed, so a tab stays part of a font style name and stops it
// matching.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::int32_t ParseInt(std::string_view text) {
  std::int32_t result = 0;
  if (!ReadWhole(text, result)) Refuse(text, "a whole number in the 32-bit range");
  return result;
}

float ParseFloat(std::string_view text) {
  float result = 0;
  if (!ReadWhole(text, result)) Refuse(text, "a number");
  return result;
}

bool ParseBool(std::string_view text) {
  if (SameName(text, "True")) return true;
  if (SameName(text, "False")) return false;
  Refuse(text, "True or False");
}

// The first matching entry wins. With no match, the message lists every name in table order, for
// example: one of fsBold, fsItalic, fsUnderline, fsStrikeOut.
int ParseName(std::string_view text, std::span<const NamedValue> names) {
  for (const NamedValue& entry : names) {
    if (SameName(text, entry.name)) return entry.value;
  }
  std::string choices;
  for (const NamedValue& entry : names) {
    choices += (choices.empty() ? "" : ", ") + std::string(entry.name);
  }
  Refuse(text, "one of " + choices);
}

pcyl::TColor ParseColor(std::string_view text) {
  std::uint32_t hex = 0;
  // "$EE7700" and "0xEE7700" both give 0xEE7700. from_chars reads no sign for an unsigned type, so
  // "$-1" falls through to the later forms and is refused.
  if (text.starts_with('$') && ReadWhole(text.substr(1), hex, 16)) return hex;
  if ((text.starts_with("0x") || text.starts_with("0X")) && ReadWhole(text.substr(2), hex, 16)) {
    return hex;
  }
  // Decimal colours are stored signed, so system colours appear as negative numbers.
  std::int64_t number = 0;
  // The range takes both readings of 32 bits: -1 and 4294967295 are both cast. 4294967296 fails
  // here, matches no name and is refused.
  if (ReadWhole(text, number) && number >= std::numeric_limits<std::int32_t>::min() &&
      number <= std::numeric_limits<std::uint32_t>::max()) {
    return static_cast<pcyl::TColor>(number);
  }
  for (std::size_t i = 0; i < std::size(kColorNames); ++i) {
    if (!SameName(text, kColorNames[i].name)) continue;
    const int value = kColorNames[i].value;
    return i < kStandardColorCount ? static_cast<pcyl::TColor>(value) : pcyl::SystemColorRef(value);
  }
  Refuse(text, "a colour (a number, $hex, 0xhex or a name such as clBtnFace)");
}

pcyl::TFontStyles ParseFontStyles(std::string_view text) {
  pcyl::TFontStyles styles = 0;
  // Text made only of spaces means no styles; an empty piece anywhere else is an error.
  if (Trim(text).empty()) return styles;
  for (;;) {
    // Pieces between '+' or ',' are trimmed and looked up: "fsBold + fsItalic" gives
    // fsBold|fsItalic, a repeat only sets the bit again, and the empty piece in "fsBold+" is
    // refused by ParseName.
    const std::size_t cut = text.find_first_of("+,");
    styles |= static_cast<pcyl::TFontStyles>(ParseName(Trim(text.substr(0, cut)), kFontStyleNames));
    if (cut == std::string_view::npos) return styles;
    text.remove_prefix(cut + 1);
  }
}

}  // namespace snapshot
