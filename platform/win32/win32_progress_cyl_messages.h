#pragma once

#include <windows.h>

#include "progress_control/progress_cyl.h"

namespace nur::win32 {

// The window class's messages (the system progress bar's PBM_ messages and the control's own
// PCM_ messages, progresscyl/win32_progress_cyl_class.h) carried out on the control. False for
// any other message; `result` is then untouched.
bool ProgressCylMessage(pcyl::TProgressCyl& control, UINT message, WPARAM wparam, LPARAM lparam,
                        LRESULT& result);

}  // namespace nur::win32
