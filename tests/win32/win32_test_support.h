#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "progress_control/frame_buffer.h"

namespace nur::win32 {

// Runs an action on the next dialog that comes up, from inside the dialog's own message loop
// (a thread timer polls for it). One script at a time.
class DialogScript {
 public:
  explicit DialogScript(std::function<void(HWND dialog)> action);
  ~DialogScript();
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  bool Ran() const { return ran_; }

 private:
  static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD);

  std::function<void(HWND)> action_;
  UINT_PTR timer_ = 0;
  bool ran_ = false;
};

// Key presses as the keyboard delivers them to the dialog's focused control.
void PressKey(HWND dialog, WPARAM key);           // WM_KEYDOWN
void PressMnemonic(HWND dialog, wchar_t letter);  // Alt + letter: WM_SYSCHAR
void PressCloseBox(HWND dialog);                  // the close box: WM_SYSCOMMAND SC_CLOSE

std::wstring WindowText(HWND window);

// Dispatches every queued message; returns when none is left (a quit message stays queued).
void DispatchQueued();
// Dispatches messages as they come until the condition holds; false if it never comes to hold.
bool PumpUntil(const std::function<bool()>& condition);
// Paints the window and its children now.
void PaintNow(HWND window);

// The window's client area as the screen shows it, in the FrameBuffer's layout.
pcyl::FrameBuffer CaptureClient(HWND window);

}  // namespace nur::win32
