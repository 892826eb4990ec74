#pragma once

#include <memory>

#include "updater/event_loop.h"

namespace nur {

// One wait: arms its own timer and handles events until the timer's first tick has been handled.
class TDelayObj {
 public:
  explicit TDelayObj(EventLoop& loop);
  ~TDelayObj();
  TDelayObj(const TDelayObj&) = delete;
  TDelayObj& operator=(const TDelayObj&) = delete;

  void Wait(int interval_ms);

 private:
  void Tick() { fired_ = true; }

  EventLoop& loop_;
  bool fired_ = false;
  std::unique_ptr<Timer> timer_;
};

// Waits about `duration` milliseconds while handling events; 0 returns at once and handles none.
void Pause(EventLoop& loop, int duration);

}  // namespace nur
