#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/win32_dib.h"

namespace nur::win32 {

// A picture decoded by the system's imaging component: 32-bit BGR pixels, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Decodes the picture stored as the program's RCDATA resource of that name (JPEG, PNG, ...).
// Needs COM on the calling thread; throws when the resource is missing or cannot be decoded.
Picture LoadPictureResource(const std::wstring& name);

// Draws the picture unscaled with its top-left corner at (x, y).
void DrawPicture(HDC dc, int x, int y, const Picture& picture);

}  // namespace nur::win32
