#include <windows.h>

#include "updater/text_decoding.h"
#include "updater/wide_text_win32.h"

namespace nur {

// The list is read as the system's "A" functions read text: in the ANSI code page.
std::string DecodeListLine(std::string_view bytes) {
  return Utf8FromWide(WideFromCodePage(CP_ACP, bytes));
}

}  // namespace nur
