/*
 * Builds uncompressed DIB headers whose negative height makes the rows run from the top down.
 */
#include "platform/win32/win32_dib.h"

namespace nur::win32 {

BITMAPINFO TopDownBitmapInfo(int width, int height, WORD bits_per_pixel) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // Negative: row 0 of the pixel data is the top row.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = bits_per_pixel;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace nur::win32
