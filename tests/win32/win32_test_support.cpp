/*
 * Helpers that drive the program's windows from tests. DialogScript stores itself in a file-level
 * pointer and starts a thread timer. Timer messages are dispatched by whatever loop is running on
 * the thread, so Poll fires even inside a modal dialog's own loop, finds the first visible window
 * of the standard dialog class and runs the action once. The key helpers post messages, so that
 * loop handles them in order. PumpUntil and DispatchQueued run the queue between checks, and
 * CaptureClient copies the window's on-screen pixels into a FrameBuffer.
 */
#include "win32_test_support.h"

#include <cstring>

#include "platform/win32/win32_event_loop.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_picture.h"

namespace nur::win32 {

namespace {
// Holds one script at a time: a second constructor replaces the first, and the destructor clears
// the pointer.
DialogScript* current = nullptr;
constexpr UINT kPollMilliseconds = 20;
}  // namespace

DialogScript::DialogScript(std::function<void(HWND)> action) : action_(std::move(action)) {
  current = this;
  // A timer with no window; SetTimer's returned id is what KillTimer needs in the destructor.
  timer_ = SetTimer(nullptr, 0, kPollMilliseconds, &Poll);
}

DialogScript::~DialogScript() {
  KillTimer(nullptr, timer_);
  current = nullptr;
}

void CALLBACK DialogScript::Poll(HWND, UINT, UINT_PTR, DWORD) {
  // The timer keeps firing, so ran_ is what keeps the action to a single run.
  if (current == nullptr || current->ran_) return;
  HWND dialog = FindWindowW(L"#32770", nullptr);
  if (dialog == nullptr || !IsWindowVisible(dialog)) return;
  current->ran_ = true;
  current->action_(dialog);
}

namespace {
HWND KeyTarget(HWND dialog) {
  HWND focus = GetFocus();
  // Sends keys to the focused control when it lies inside the dialog, and otherwise to the dialog
  // itself.
  return focus != nullptr && IsChild(dialog, focus) ? focus : dialog;
}
}  // namespace

void PressKey(HWND dialog, WPARAM key) { PostMessageW(KeyTarget(dialog), WM_KEYDOWN, key, 1); }

void PressMnemonic(HWND dialog, wchar_t letter) {
  // Bit 29 of the key data is the context code that marks Alt as held; the low bits carry a repeat
  // count of 1.
  constexpr LPARAM kAltDown = LPARAM{1} << 29;
  PostMessageW(KeyTarget(dialog), WM_SYSCHAR, letter, kAltDown | 1);
}

void PressCloseBox(HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }

std::wstring WindowText(HWND window) {
  // One extra character makes room for the terminator; the string is then cut to the count that
  // was actually copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

void DispatchQueued() { Win32EventLoop().ProcessPendingEvents(); }

bool PumpUntil(const std::function<bool()>& condition) {
  constexpr ULONGLONG kGiveUpAfter = 20000;  // milliseconds: a hang fails the test, not the run
  const ULONGLONG start = GetTickCount64();
  while (!condition()) {
    if (GetTickCount64() - start > kGiveUpAfter) return false;
    // Waits up to 100 ms for input so the loop does not spin; the 20-second limit is checked on
    // each round.
    MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    DispatchQueued();
  }
  return true;
}

void PaintNow(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

pcyl::FrameBuffer CaptureClient(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  pcyl::FrameBuffer frame;
  // The client rectangle starts at 0,0, so right and bottom give the width and height.
  frame.SetSize(client.right, client.bottom);
  const WindowDc screen(window);
  const MemoryDc memory;
  void* bits = nullptr;
  const BITMAPINFO info = TopDownBitmapInfo(frame.Width(), frame.Height(), 24);
  const BitmapHandle bitmap(
      CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  {
    const Selection selected(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, frame.Width(), frame.Height(), screen.get(), 0, 0, SRCCOPY);
    // Flushes GDI's batched BitBlt so the DIB bits are complete before memcpy reads them.
    GdiFlush();
  }
  std::memcpy(frame.Bytes(), bits, frame.ByteCount());
  return frame;
}

}  // namespace nur::win32
