#pragma once

#include <windows.h>

#include "platform/win32/win32_text_renderer.h"
#include "progress_control/control_host.h"
#include "progress_control/progress_cyl.h"

namespace nur::win32 {

// The cylinder progress bar in a child window of its own: the state behind a window of the class
// PROGRESSCYL_CLASSW (progresscyl/win32_progress_cyl_class.h). The window's procedure creates it
// on WM_NCCREATE and deletes it on WM_NCDESTROY. The control's bounds and the window's stay one:
// moving or sizing the window sets the bounds to its client area, and a bounds write moves or
// sizes the window.
class Win32ProgressCyl : private pcyl::ControlHost {
 public:
  // The bar of a window of the class; nullptr for any other window.
  static Win32ProgressCyl* FromHandle(HWND window);

  HWND Handle() const { return window_; }
  pcyl::TProgressCyl& Control() { return control_; }
  const pcyl::TProgressCyl& Control() const { return control_; }

  // Where the control's Left and Top count from in the parent window's client area: (0, 0)
  // unless the parent places the bar inside a component of its own that has no window (the
  // program's window: its inner panel). The window stays where it is.
  void SetOrigin(POINT origin);
  RECT Bounds() const;  // in the parent window's client coordinates

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  explicit Win32ProgressCyl(HWND window);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  void FollowWindow();
  void Paint();
  void MouseMove();

  // ControlHost
  void Refresh(pcyl::TProgressCyl& control) override;
  void CopyToScreen(const pcyl::FrameBuffer& frame) override;
  void BoundsChanged(int left, int top, int width, int height) override;
  pcyl::TextRenderer& Text() override { return text_renderer_; }

  HWND window_;
  POINT origin_{};
  bool following_window_ = false;  // bounds and window are being matched: no echo back
  HDC paint_dc_ = nullptr;         // the device context of the WM_PAINT in progress
  bool copied_ = false;            // the control reached the screen during this paint
  bool mouse_inside_ = false;
  Win32TextRenderer text_renderer_;
  pcyl::TProgressCyl control_;
};

}  // namespace nur::win32
