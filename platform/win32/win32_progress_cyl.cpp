#include "platform/win32/win32_progress_cyl.h"

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_picture.h"
#include "platform/win32/win32_system_colors.h"

Win32ProgressCyl::Win32ProgressCyl(HWND window, POINT origin) : window_(window), origin_(origin) {
  control_.SetSystemColors(Win32SystemColors());
  control_.SysColorChange();
  control_.SetHost(this);
  painted_bounds_ = Bounds();
}

RECT Win32ProgressCyl::Bounds() const {
  const int left = origin_.x + control_.Left();
  const int top = origin_.y + control_.Top();
  return {left, top, left + control_.Width(), top + control_.Height()};
}

void Win32ProgressCyl::Paint(HDC dc) {
  paint_dc_ = dc;
  control_.Paint();
  paint_dc_ = nullptr;
}

void Win32ProgressCyl::MouseMove(POINT at) {
  const RECT bounds = Bounds();
  const bool inside = PtInRect(&bounds, at) != 0;
  if (inside == mouse_inside_) return;
  mouse_inside_ = inside;
  if (inside) {
    control_.MouseEnter();
  } else {
    control_.MouseLeave();
  }
}

void Win32ProgressCyl::MouseLeftWindow() {
  if (!mouse_inside_) return;
  mouse_inside_ = false;
  control_.MouseLeave();
}

void Win32ProgressCyl::SysColorChange() {
  control_.SetSystemColors(Win32SystemColors());
  control_.SysColorChange();
}

// At once, as the control expects; a hidden window shows nothing.
void Win32ProgressCyl::Refresh(pcyl::TProgressCyl& control) {
  if (IsWindowVisible(window_)) control.Paint();
}

// Also reached outside WM_PAINT (a refresh, the mouse): then through the window's own DC.
void Win32ProgressCyl::CopyToScreen(const pcyl::FrameBuffer& frame) {
  // The FrameBuffer's bytes are a top-down 24-bit DIB as they stand.
  const BITMAPINFO info = TopDownBitmapInfo(frame.Width(), frame.Height(), 24);
  const RECT bounds = Bounds();
  const auto copy = [&](HDC dc) {
    SetDIBitsToDevice(dc, bounds.left, bounds.top, frame.Width(), frame.Height(), 0, 0, 0,
                      frame.Height(), frame.Bytes(), &info, DIB_RGB_COLORS);
  };
  if (paint_dc_ != nullptr) {
    copy(paint_dc_);
  } else {
    const WindowDc dc(window_);
    copy(dc.get());
  }
}

// The window repaints where the control was and where it is now.
void Win32ProgressCyl::BoundsChanged(int, int, int, int) {
  InvalidateRect(window_, &painted_bounds_, FALSE);
  painted_bounds_ = Bounds();
  InvalidateRect(window_, &painted_bounds_, FALSE);
}
