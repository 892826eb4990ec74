#pragma once

// <windows.h> as the front end includes it. Its character-set macros carry the names of the
// core's font constants (same values): without them both can be used in one file.
#include <windows.h>

#undef ANSI_CHARSET
#undef DEFAULT_CHARSET
