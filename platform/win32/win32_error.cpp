#include "platform/win32/win32_error.h"

#include <string>
#include <system_error>

#include "updater/system_error_win32.h"

namespace nur::win32 {

// "Error en <the call that failed>: <the system's message>", as the error box shows it.
void ThrowLastError(const char* what) {
  throw std::system_error(static_cast<int>(GetLastError()), nur::Win32Category(),
                          std::string("Error en ") + what);
}

void ThrowIfFailed(HRESULT result, const char* what) {
  if (FAILED(result)) {
    throw std::system_error(static_cast<int>(result), nur::Win32Category(),
                            std::string("Error en ") + what);
  }
}

}  // namespace nur::win32
