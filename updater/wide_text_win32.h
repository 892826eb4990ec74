#pragma once

#include <string>
#include <string_view>

namespace nur {

// The program keeps text in UTF-8; Windows' wide (W) functions take UTF-16.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace nur
