#pragma once

#include "progress_control/colors.h"

// The classic system colour table as the system has it now (GetSysColor, every index).
pcyl::SystemColorTable Win32SystemColors();
