#include <windows.h>

#include "updater/text_decoding.h"
#include "updater/wide_text_win32.h"

namespace nur {

// As the system's "A" functions read text: in the ANSI code page.
std::string DecodeLegacyText(std::string_view bytes) {
  return Utf8FromWide(WideFromCodePage(CP_ACP, bytes));
}

}  // namespace nur
