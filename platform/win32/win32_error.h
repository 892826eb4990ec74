#pragma once

#include <windows.h>

namespace nur::win32 {

// Failures of the Win32 API, thrown as std::system_error with the system's message in the user's
// language.
[[noreturn]] void ThrowLastError(const char* what);    // from GetLastError
void ThrowIfFailed(HRESULT result, const char* what);  // a COM result

}  // namespace nur::win32
