/*
 * Acquires and frees the handles behind the scoped owners; each destructor skips a null handle, so
 * a failed acquisition frees nothing.
 */
#include "platform/win32/win32_handles.h"

namespace nur::win32 {

WindowDc::WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}

WindowDc::~WindowDc() {
  if (dc_ != nullptr) ReleaseDC(window_, dc_);
}

MemoryDc::MemoryDc() : dc_(CreateCompatibleDC(nullptr)) {}

MemoryDc::~MemoryDc() {
  if (dc_ != nullptr) DeleteDC(dc_);
}

WindowHandle::~WindowHandle() {
  if (window_ != nullptr) DestroyWindow(window_);
}

}  // namespace nur::win32
