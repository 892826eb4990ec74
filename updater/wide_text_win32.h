#pragma once

#include <string>
#include <string_view>

namespace nur {

// The program keeps text in UTF-8; Windows' wide (W) functions take UTF-16.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
// Text in a code page of the system (CP_ACP, CP_UTF8, ...).
std::wstring WideFromCodePage(unsigned code_page, std::string_view bytes);

}  // namespace nur
