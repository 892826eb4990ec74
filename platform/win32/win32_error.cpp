#include "platform/win32/win32_error.h"

#include <system_error>

void ThrowLastError(const char* what) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

void ThrowIfFailed(HRESULT result, const char* what) {
  if (FAILED(result))
    throw std::system_error(static_cast<int>(result), std::system_category(), what);
}
