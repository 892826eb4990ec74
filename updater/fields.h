#pragma once

#include <string>
#include <string_view>

namespace nur {

// The list's text is handled as raw bytes; every byte these helpers treat specially is ASCII.

// Removes every leading and trailing byte of value 32 or lower.
std::string_view Trim(std::string_view text);
// Upper-cases the ASCII letters a to z only.
std::string UpperAscii(std::string_view text);

// 1 plus the number of separators in the text; empty fields count.
int FieldCount(std::string_view text, char separator);
// The trimmed field at `index` (from 1), or empty text when there is none. The first field is
// whatever precedes the first separator; after it, empty fields take no number.
std::string ExtractField(int index, std::string_view text, char separator);

}  // namespace nur
