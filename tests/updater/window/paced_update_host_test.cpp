#include "updater/window/paced_update_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace nur {
namespace {

// An event loop whose only event is the tick of whichever timer is running, delivered when the
// test says so or when a wait asks for events.
class TickLoop : public EventLoop {
 public:
  class TickTimer : public Timer {
   public:
    explicit TickTimer(TickLoop& loop) : loop_(loop) { loop_.timers.push_back(this); }
    ~TickTimer() override { std::erase(loop_.timers, this); }
    void SetInterval(int) override {}
    void SetEnabled(bool on) override { enabled = on; }
    void SetOnTimer(std::function<void()> h) override { handler = std::move(h); }

    TickLoop& loop_;
    bool enabled = true;
    std::function<void()> handler;
  };

  std::unique_ptr<Timer> CreateTimer() override { return std::make_unique<TickTimer>(*this); }
  void ProcessPendingEvents() override {}
  void WaitForEvents() override { TickAll(); }

  void TickAll() {
    for (TickTimer* timer : std::vector<TickTimer*>(timers)) {
      if (timer->enabled && timer->handler) timer->handler();
    }
  }

  std::vector<TickTimer*> timers;
};

class RecordingHost : public PacedUpdateHost {
 public:
  explicit RecordingHost(std::unique_ptr<TickLoop> loop)
      : PacedUpdateHost(std::move(loop), "C:\\App\\NURActualiza.exe", {}) {}

  std::vector<std::string> shown;  // Label1's captions, then what each dialog and close saw
  std::vector<std::string> bar;    // what ProgressCyl1 was given, in order

 private:
  void ShowLabelCaption(const std::string& caption) override { shown.push_back(caption); }
  void ShowProgressMin(int value) override { bar.push_back("min " + std::to_string(value)); }
  void ShowProgressMax(int value) override { bar.push_back("max " + std::to_string(value)); }
  void ShowProgressPosition(int value) override { bar.push_back(std::to_string(value)); }
  DialogButton ShowWindowMessage(const std::string& text, MessageType,
                                 const std::vector<DialogButton>&) override {
    shown.push_back("dialog " + text);
    return DialogButton::Ok;
  }
  void CloseWindow() override {
    shown.push_back("close");
    bar.push_back("close");
  }
};

using Bar = std::vector<std::string>;

TEST(PacedUpdateHostTest, LabelShowsTheLatestCaptionOnceAFrameAndAtOnceBeforeItIsRead) {
  auto owned_loop = std::make_unique<TickLoop>();
  TickLoop& loop = *owned_loop;
  RecordingHost host(std::move(owned_loop));

  host.SetLabelCaption("a.dll");
  host.SetLabelCaption("b.dll");
  EXPECT_TRUE(host.shown.empty()) << "nothing before the frame ends";
  loop.TickAll();
  loop.TickAll();
  EXPECT_EQ(host.shown, std::vector<std::string>{"b.dll"}) << "the latest, once";

  host.SetLabelCaption("c.dll");
  host.Pause(0);
  EXPECT_EQ(host.shown.back(), "b.dll") << "a pause of 0 shows nothing, as it handles nothing";
  host.Pause(30);
  EXPECT_EQ(host.shown.back(), "c.dll") << "shown before a pause";

  host.SetLabelCaption("d.dll");
  host.ShowMessage("?", MessageType::Confirmation, {DialogButton::Ok});
  host.SetLabelCaption("e.dll");
  host.Close();
  EXPECT_EQ(host.shown,
            (std::vector<std::string>{"b.dll", "c.dll", "d.dll", "dialog ?", "e.dll", "close"}));
  loop.TickAll();
  EXPECT_EQ(host.shown.back(), "close") << "a frame tick after the caption was shown adds nothing";
}

// A walk without pauses moves the bar for every entry; painting it each time would cost far more
// than anyone can see. It shows the latest position once a frame, and at once where the order of
// the pass's writes or its end shows.
TEST(PacedUpdateHostTest, BarShowsTheLatestPositionOnceAFrameAndAtOnceWhereItMatters) {
  auto owned_loop = std::make_unique<TickLoop>();
  TickLoop& loop = *owned_loop;
  RecordingHost host(std::move(owned_loop));

  host.SetProgressMin(0);
  host.SetProgressMax(1000);
  for (int entry = 1; entry <= 1000; ++entry) {
    host.SetProgressPosition(entry);
    host.ProcessPendingEvents();
  }
  EXPECT_EQ(host.bar, (Bar{"min 0", "max 1000"})) << "nothing before the frame ends";
  loop.TickAll();
  loop.TickAll();
  EXPECT_EQ(host.bar, (Bar{"min 0", "max 1000", "1000"})) << "the latest, once";

  host.SetProgressPosition(3);
  host.ShowMessage("?", MessageType::Warning, {DialogButton::Ok});
  host.SetProgressPosition(15);
  host.SetProgressMax(20);
  host.SetProgressPosition(4);
  host.Close();
  host.SetProgressPosition(5);
  host.ShowPending();
  EXPECT_EQ(host.bar, (Bar{"min 0", "max 1000", "1000", "3", "15", "max 20", "4", "close", "5"}))
      << "before a dialog, before a change of the range, before the end, and when the host goes";
}

}  // namespace
}  // namespace nur
