#pragma once

#include <windows.h>

namespace nur::win32 {

// The header of a top-down DIB (rows from the top, uncompressed) of 24 or 32 bits a pixel.
BITMAPINFO TopDownBitmapInfo(int width, int height, WORD bits_per_pixel);

}  // namespace nur::win32
