#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "progress_control/colors.h"
#include "progress_control/text_font.h"

// Reading property values written as text. Each throws snapshot::AssignmentError when the
// text does not read as the type.
namespace snapshot {

struct NamedValue {
  std::string_view name;
  int value;
};

bool SameName(std::string_view a, std::string_view b);  // ASCII letters in any case

std::int32_t ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);  // True or False
int ParseName(std::string_view text, std::span<const NamedValue> names);
pcyl::TColor ParseColor(std::string_view text);            // 15628032, $EE7700, 0xEE7700, clBtnFace
pcyl::TFontStyles ParseFontStyles(std::string_view text);  // fsBold+fsItalic, or empty

}  // namespace snapshot
