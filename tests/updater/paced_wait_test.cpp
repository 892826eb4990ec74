/*
 * Checks Pause against a fake event loop whose only events are timer ticks, by comparing the log
 * of calls it records. CreateTimer hands out a FakeTimer and points `running` at it. WaitForEvents
 * runs that timer's handler only once `waits` has reached `events_before_tick`; earlier waits
 * stand for unrelated events. A test can therefore see how many waits a pause sat through before
 * it disabled and destroyed its timer. Disabling or destroying a timer clears `running`, which the
 * tests also check.
 */
#include "updater/paced_wait.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace nur {
namespace {

// An event loop whose only events are timer ticks, delivered in order of their due time; it
// records every call so a test can see what a wait did.
class FakeLoop : public EventLoop {
 public:
  class FakeTimer : public Timer {
   public:
    explicit FakeTimer(FakeLoop& loop) : loop_(loop) { loop_.log.push_back("create"); }
    ~FakeTimer() override {
      loop_.log.push_back("destroy");
      // Clearing `running` keeps a later WaitForEvents from calling the handler of a timer that no
      // longer exists.
      loop_.running = nullptr;
    }
    void SetInterval(int ms) override {
      loop_.log.push_back("interval " + std::to_string(ms));
      interval = ms;
    }
    void SetEnabled(bool on) override {
      loop_.log.push_back(on ? "enable" : "disable");
      enabled = on;
      // Only an enabled timer stays reachable through `running`, so a wait after the pause stops
      // its timer finds nothing to tick.
      loop_.running = on ? this : nullptr;
    }
    void SetOnTimer(std::function<void()> h) override { handler = std::move(h); }

    FakeLoop& loop_;
    int interval = 1000;
    bool enabled = true;
    std::function<void()> handler;
  };

  std::unique_ptr<Timer> CreateTimer() override {
    auto timer = std::make_unique<FakeTimer>(*this);
    running = timer.get();
    return timer;
  }
  void ProcessPendingEvents() override { log.push_back("pump"); }
  void WaitForEvents() override {
    log.push_back("wait");
    ++waits;
    // With `events_before_tick` at 3, the first two waits return here and the third fires the
    // tick, which gives the three "wait" entries the second test expects.
    if (waits < events_before_tick) return;  // some other event was handled
    // The tick calls whatever handler Pause installed; in the expected logs that handler's run is
    // what lets the pause disable its timer and return.
    if (running && running->enabled && running->handler) running->handler();
  }

  std::vector<std::string> log;
  FakeTimer* running = nullptr;
  int waits = 0;
  int events_before_tick = 1;
};

TEST(PauseTest, ZeroMakesNoTimerAndHandlesNoEvent) {
  FakeLoop loop;
  Pause(loop, 0);
  // A zero pause creates no timer and neither pumps nor waits, so not a single call is logged.
  EXPECT_TRUE(loop.log.empty());
}

TEST(PauseTest, ArmsItsOwnTimerAndStopsItAfterTheFirstTick) {
  FakeLoop loop;
  loop.events_before_tick = 3;
  Pause(loop, 150);
  EXPECT_EQ(loop.log, (std::vector<std::string>{"create", "interval 150", "enable", "wait", "wait",
                                                "wait", "disable", "destroy"}));
  // The timer's destructor cleared `running`, so nothing is left armed after Pause returns.
  EXPECT_EQ(loop.running, nullptr);
}

TEST(PauseTest, TwoPausesEachMakeAndFreeTheirOwnTimer) {
  FakeLoop loop;
  Pause(loop, 250);
  // `waits` is already 1 from the first pause and the threshold is 1, so this pause's timer fires
  // on its first wait.
  Pause(loop, 30);
  EXPECT_EQ(loop.log, (std::vector<std::string>{"create", "interval 250", "enable", "wait",
                                                "disable", "destroy", "create", "interval 30",
                                                "enable", "wait", "disable", "destroy"}));
}

}  // namespace
}  // namespace nur
