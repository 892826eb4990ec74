#pragma once

#include "progress_control/colors.h"

namespace nur::win32 {

// The classic system colour table as the system has it now (GetSysColor, every index).
pcyl::SystemColorTable Win32SystemColors();

}  // namespace nur::win32
