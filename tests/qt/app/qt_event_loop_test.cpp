/*
 * Tests QtEventLoop through nur::Pause and the nur::Timer it creates: a pause handles the events
 * queued before it and during it, a zero pause handles none, and a timer ticks only while the loop
 * handles events, stops when disabled and never ticks once freed.
 */
#include "platform/qt/qt_event_loop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include "updater/paced_wait.h"

namespace nur::qt {

namespace {

TEST(QtEventLoopTest, PauseHandlesEventsThatArriveDuringIt) {
  QtEventLoop loop;
  bool queued_call_ran = false;
  bool timer_ran = false;
  QMetaObject::invokeMethod(
      qApp, [&] { queued_call_ran = true; }, Qt::QueuedConnection);
  QTimer::singleShot(1, [&] { timer_ran = true; });
  nur::Pause(loop, 100);
  EXPECT_TRUE(queued_call_ran);
  EXPECT_TRUE(timer_ran);
}

TEST(QtEventLoopTest, ZeroPauseHandlesNothing) {
  QtEventLoop loop;
  bool queued_call_ran = false;
  QMetaObject::invokeMethod(
      qApp, [&] { queued_call_ran = true; }, Qt::QueuedConnection);
  nur::Pause(loop, 0);
  EXPECT_FALSE(queued_call_ran);
  QCoreApplication::processEvents();
  EXPECT_TRUE(queued_call_ran);
}

TEST(QtEventLoopTest, TimerTicksThroughTheQueueUntilDisabled) {
  QtEventLoop loop;
  const std::unique_ptr<nur::Timer> timer = loop.CreateTimer();
  int ticks = 0;
  timer->SetOnTimer([&] { ++ticks; });
  timer->SetInterval(5);
  EXPECT_EQ(ticks, 0);  // nothing ticks outside the event loop
  while (ticks == 0) loop.WaitForEvents();
  timer->SetEnabled(false);
  // 50 ms is ten intervals, enough for more ticks had the timer still been enabled.
  QTest::qWait(50);
  EXPECT_EQ(ticks, 1);

  timer->SetEnabled(true);
  while (ticks == 1) loop.WaitForEvents();
  EXPECT_EQ(ticks, 2);
}

TEST(QtEventLoopTest, FreedTimerNeverTicks) {
  QtEventLoop loop;
  int ticks = 0;
  {
    const std::unique_ptr<nur::Timer> timer = loop.CreateTimer();
    timer->SetOnTimer([&] { ++ticks; });
    timer->SetInterval(1);
  }
  // 30 ms is thirty of the freed timer's 1 ms intervals.
  QTest::qWait(30);
  EXPECT_EQ(ticks, 0);
}

}  // namespace

}  // namespace nur::qt
