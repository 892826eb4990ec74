#include "platform/win32/win32_event_loop.h"

#include <windows.h>

#include <unordered_map>

#include "platform/win32/win32_error.h"

namespace nur::win32 {

namespace {

// A thread timer with its tick procedure. Its tick may still be queued after the timer has been
// stopped or restarted (under a new id): ticks are looked up among the live timers by id, so a
// stale one is dropped.
class Win32Timer : public nur::Timer {
 public:
  Win32Timer() { Start(); }
  ~Win32Timer() override { Stop(); }
  Win32Timer(const Win32Timer&) = delete;
  Win32Timer& operator=(const Win32Timer&) = delete;

  void SetInterval(int milliseconds) override {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    if (id_ == 0) return;
    Stop();
    Start();
  }

  void SetEnabled(bool enabled) override {
    if (enabled == (id_ != 0)) return;
    if (enabled) {
      Start();
    } else {
      Stop();
    }
  }

  void SetOnTimer(std::function<void()> handler) override { handler_ = std::move(handler); }

 private:
  static std::unordered_map<UINT_PTR, Win32Timer*>& Live() {
    static std::unordered_map<UINT_PTR, Win32Timer*> live;
    return live;
  }

  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    const auto found = Live().find(id);
    if (found == Live().end()) return;
    Win32Timer& timer = *found->second;
    if (timer.handler_) timer.handler_();
  }

  void Start() {
    id_ = SetTimer(nullptr, 0, static_cast<UINT>(interval_), &Tick);
    if (id_ == 0) ThrowLastError("SetTimer");
    Live()[id_] = this;
  }

  void Stop() {
    KillTimer(nullptr, id_);
    Live().erase(id_);
    id_ = 0;
  }

  int interval_ = 1000;
  UINT_PTR id_ = 0;  // 0 while stopped
  std::function<void()> handler_;
};

}  // namespace

std::unique_ptr<nur::Timer> Win32EventLoop::CreateTimer() { return std::make_unique<Win32Timer>(); }

void Win32EventLoop::ProcessPendingEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The quit belongs to the program's own message loop: leave it queued for it.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32EventLoop::WaitForEvents() {
  MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  ProcessPendingEvents();
}

}  // namespace nur::win32
