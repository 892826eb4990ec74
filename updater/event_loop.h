#pragma once

#include <functional>
#include <memory>

namespace nur {

// A timer of the toolkit: it ticks through the event queue, so a tick is handled only where
// events are processed. A new timer is enabled with an interval of 1000 ms.
class Timer {
 public:
  virtual ~Timer() = default;
  // Restarts a running timer with the new period when the value differs.
  virtual void SetInterval(int milliseconds) = 0;
  // Does nothing when the timer already runs, or already stands, as asked: a running period
  // goes on.
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetOnTimer(std::function<void()> handler) = 0;
};

// The event loop the paced wait runs on.
class EventLoop {
 public:
  virtual ~EventLoop() = default;
  virtual std::unique_ptr<Timer> CreateTimer() = 0;
  // Handles every event already queued; returns at once when none is left.
  virtual void ProcessPendingEvents() = 0;
  // Sleeps until at least one event arrives, then handles every queued event.
  virtual void WaitForEvents() = 0;
};

}  // namespace nur
