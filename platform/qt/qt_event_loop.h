#pragma once

#include <memory>

#include "updater/event_loop.h"

namespace nur::qt {

// The paced wait's event loop over the Qt application's event queue.
class QtEventLoop : public nur::EventLoop {
 public:
  // A QTimer, created running at 1000 ms.
  std::unique_ptr<nur::Timer> CreateTimer() override;
  void ProcessPendingEvents() override;
  // Sleeps in the event dispatcher until something arrives, so a pause does not spin.
  void WaitForEvents() override;
};

}  // namespace nur::qt
