#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "updater/update_host.h"

namespace nur::win32 {

// The program's modal message dialog: the type's title and standard icon, the text, and the
// buttons in the caller's order with their mnemonics. Yes (else OK, else the first button) is
// the default button, so Enter answers it; Escape and the close box answer Cancel, or the only
// button of a one-button dialog. Centred on the screen; `owner` (may be null) is disabled while
// it is up. An empty title gives the type's own. Long text wraps, so that the dialog is never
// wider than two thirds of the screen's work area.
nur::DialogButton ShowMessageDialog(HWND owner, const std::string& text, nur::MessageType type,
                                    const std::vector<nur::DialogButton>& buttons,
                                    const std::string& title = {});

}  // namespace nur::win32
