#include "updater/system_error_win32.h"

#include <windows.h>

#include <string>

#include "updater/wide_text_win32.h"

namespace nur {
namespace {

class Win32ErrorCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "win32"; }

  // Read with the wide function: the narrow one gives the text in the ANSI code page, not in the
  // UTF-8 that the program keeps.
  std::string message(int code) const override {
    wchar_t text[1024];
    DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       static_cast<DWORD>(code), 0, text, sizeof text / sizeof text[0], nullptr);
    // The system ends its messages with a line break.
    while (length > 0 &&
           (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L' ')) {
      --length;
    }
    if (length == 0) return "Error " + std::to_string(static_cast<unsigned long>(code));
    return Utf8FromWide(std::wstring_view(text, length));
  }
};

}  // namespace

const std::error_category& Win32Category() {
  static const Win32ErrorCategory category;
  return category;
}

}  // namespace nur
