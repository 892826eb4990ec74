#pragma once

#include <string>
#include <string_view>

namespace nur {

// Turns one line of the update list into the program's UTF-8. A line that is valid UTF-8 is kept
// as it is; any other line is read in the platform's legacy encoding (below).
std::string DecodeListLine(std::string_view bytes);

// The list's traditional encoding, for lines that are not UTF-8: the system's ANSI code page on
// Windows, Windows code page 1252 elsewhere. Each platform's file defines it.
std::string DecodeLegacyText(std::string_view bytes);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points above
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);
// Appends the code point (at most U+10FFFF, no surrogate) in UTF-8.
void AppendUtf8(std::string& out, char32_t code_point);

}  // namespace nur
