#pragma once

#include <memory>

#include "updater/event_loop.h"

namespace nur::win32 {

// The paced wait's event loop over the thread's message queue.
class Win32EventLoop : public nur::EventLoop {
 public:
  // A thread timer (SetTimer, ticking as WM_TIMER through the queue), created running at 1000 ms.
  std::unique_ptr<nur::Timer> CreateTimer() override;
  // Dispatches every queued message and returns when none is left; never waits.
  void ProcessPendingEvents() override;
  // Sleeps until a message arrives, then dispatches every queued one.
  void WaitForEvents() override;
};

}  // namespace nur::win32
