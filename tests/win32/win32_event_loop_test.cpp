/*
 * Checks that the event loop handles events already queued without blocking, that a pause still
 * handles events, and that a disabled and destroyed timer stops ticking. Counter is a message-only
 * window whose procedure counts one private message, so a test can see how many posted messages
 * were dispatched.
 */
#include "platform/win32/win32_event_loop.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "updater/paced_wait.h"

namespace nur::win32 {

namespace {

// A message window that counts what reaches it.
class Counter {
 public:
  Counter() {
    window_ =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    // The user data must be set before the procedure is swapped in, because Procedure finds its
    // Counter only through it.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The procedure is replaced after the STATIC class has created the window, so only later
    // messages reach Procedure.
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
  }
  ~Counter() { DestroyWindow(window_); }

  void Post() { PostMessageW(window_, kCounted, 0, 0); }
  int count = 0;

 private:
  // A message in the application's private range, so no system message is counted by mistake.
  static constexpr UINT kCounted = WM_APP + 7;
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == kCounted) {
      // Each counted message adds one, so two posts read back as 2 once both have been dispatched.
      ++reinterpret_cast<Counter*>(GetWindowLongPtrW(window, GWLP_USERDATA))->count;
      return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }

  HWND window_;
};

TEST(Win32EventLoop, PumpingHandlesWhatIsQueuedWithoutWaiting) {
  Win32EventLoop loop;
  Counter counter;
  counter.Post();
  counter.Post();
  loop.ProcessPendingEvents();
  EXPECT_EQ(counter.count, 2);
  loop.ProcessPendingEvents();  // nothing queued: returns at once
  EXPECT_EQ(counter.count, 2);
}

TEST(Win32EventLoop, PauseHandlesEventsUntilItsTimerTicksAndLeavesNoTimerRunning) {
  Win32EventLoop loop;
  Counter counter;
  counter.Post();
  nur::Pause(loop, 30);
  EXPECT_EQ(counter.count, 1) << "handled during the pause";

  int ticks = 0;
  {
    const std::unique_ptr<nur::Timer> timer = loop.CreateTimer();
    timer->SetOnTimer([&] { ++ticks; });
    timer->SetInterval(10);
    while (ticks == 0) loop.WaitForEvents();
    // The timer is disabled and then destroyed as the block ends; both must leave no system timer
    // behind.
    timer->SetEnabled(false);
  }
  const int stopped_at = ticks;
  Sleep(60);  // several periods: a timer still running would have ticked meanwhile
  loop.ProcessPendingEvents();
  EXPECT_EQ(ticks, stopped_at);
}

}  // namespace

}  // namespace nur::win32
