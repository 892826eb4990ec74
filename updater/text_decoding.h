#pragma once

#include <string>
#include <string_view>

namespace nur {

// Turns one line of the update list into the program's UTF-8. A line that is valid UTF-8 is kept
// as it is; any other line is read as Windows code page 1252, the list's traditional encoding.
// The Win32 build replaces this with the system's ANSI code page.
std::string DecodeListLine(std::string_view bytes);

}  // namespace nur
