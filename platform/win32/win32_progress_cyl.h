#pragma once

#include "platform/win32/win32_api.h"
#include "platform/win32/win32_text_renderer.h"
#include "progress_control/progress_cyl.h"

// The cylinder progress bar hosted without a window of its own: it paints into the window that
// holds it, at its bounds. The control's bounds are relative to its parent component, whose
// client area starts at `origin` in the window.
class Win32ProgressCyl : private pcyl::ControlHost {
 public:
  Win32ProgressCyl(HWND window, POINT origin);

  pcyl::TProgressCyl& Control() { return control_; }
  const pcyl::TProgressCyl& Control() const { return control_; }
  RECT Bounds() const;  // in the window's client coordinates

  // Notices from the window that holds the control.
  void Paint(HDC dc);        // WM_PAINT
  void MouseMove(POINT at);  // WM_MOUSEMOVE, in the window's client coordinates
  void MouseLeftWindow();    // WM_MOUSELEAVE
  void SysColorChange();     // WM_SYSCOLORCHANGE

 private:
  // ControlHost
  void Refresh(pcyl::TProgressCyl& control) override;
  void CopyToScreen(const pcyl::FrameBuffer& frame) override;
  void BoundsChanged(int left, int top, int width, int height) override;
  pcyl::TextRenderer& Text() override { return text_renderer_; }

  HWND window_;
  POINT origin_;
  RECT painted_bounds_{};   // where the window last saw the control
  HDC paint_dc_ = nullptr;  // the device context of the WM_PAINT in progress
  bool mouse_inside_ = false;
  Win32TextRenderer text_renderer_;
  pcyl::TProgressCyl control_;
};
