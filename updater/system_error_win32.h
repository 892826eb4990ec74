#pragma once

#include <system_error>

namespace nur {

// Errors of the Win32 API (GetLastError codes and COM results). Their message is the system's
// own text in the user's language, as UTF-8.
const std::error_category& Win32Category();

}  // namespace nur
