/*
 * Tests the Win32 host of the TProgressCyl bar in a real popup window, and the table of system
 * colours. Each fixture builds the window, attaches a Win32ProgressCyl, applies the main window's
 * ProgressCyl1 layout and shows it without activating it. The screen capture is compared with the
 * control's FrameBuffer, and that buffer with a control painted through a host that only measures
 * text. Mouse moves and leaves check the enter and leave events.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/win32/win32_progress_cyl.h"
#include "platform/win32/win32_system_colors.h"
#include "updater/main_window_layout.h"
#include "win32_test_support.h"

namespace {

// Text that is measured as GDI measures it but never drawn: the core's own picture of the bar.
class MeasureOnlyText : public pcyl::TextRenderer {
 public:
  pcyl::TextSize Measure(const pcyl::LogFont& font, const std::string& text) override {
    // Measuring through GDI gives the caption the same width, and so the same place, as in the
    // real bar.
    return gdi.Measure(font, text);
  }
  void Draw(pcyl::FrameBuffer&, const pcyl::LogFont&, int, int, pcyl::Rgb, const pcyl::ClipRect&,
            const std::string&) override {}
  Win32TextRenderer gdi;
};

class CoreOnlyHost : public pcyl::ControlHost {
 public:
  // Every output is dropped, and the test reads the core's Frame directly.
  void Refresh(pcyl::TProgressCyl&) override {}
  void CopyToScreen(const pcyl::FrameBuffer&) override {}
  void BoundsChanged(int, int, int, int) override {}
  pcyl::TextRenderer& Text() override { return text; }
  MeasureOnlyText text;
};

class ProgressCylHostTest : public testing::Test {
 protected:
  void SetUp() override {
    window_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 100, 100, 480, 120, nullptr, nullptr,
                              nullptr, nullptr);
    bar_ = std::make_unique<Win32ProgressCyl>(window_, POINT{1, 1});
    nur::ApplyProgressCyl1Layout(bar_->Control());
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
  }
  void TearDown() override {
    // The bar goes before the window it was attached to.
    bar_.reset();
    DestroyWindow(window_);
  }

  HWND window_ = nullptr;
  std::unique_ptr<Win32ProgressCyl> bar_;
};

bool SameRow(const pcyl::FrameBuffer& a, int ay, int ax, const pcyl::FrameBuffer& b, int by, int bx,
             int pixels) {
  // Rows hold three bytes per pixel, so both the start column and the length are scaled by 3.
  return std::memcmp(a.Row(ay) + 3 * ax, b.Row(by) + 3 * bx,
                     3 * static_cast<std::size_t>(pixels)) == 0;
}

// A refresh goes to the screen at once, byte for byte the FrameBuffer; and that is the core's own
// shading everywhere but under the caption.
TEST_F(ProgressCylHostTest, RefreshShowsTheFrameBufferAtTheBarsPlace) {
  pcyl::TProgressCyl& control = bar_->Control();
  control.SetPosition(73);  // a property change repaints at once
  const pcyl::FrameBuffer screen = CaptureClient(window_);
  const pcyl::FrameBuffer& frame = control.Frame();
  ASSERT_EQ(frame.Width(), 470);
  const RECT bounds = bar_->Bounds();
  EXPECT_EQ(bounds.left, 4);
  EXPECT_EQ(bounds.top, 87);
  for (int y = 0; y < frame.Height(); ++y) {
    EXPECT_TRUE(SameRow(screen, bounds.top + y, bounds.left, frame, y, 0, frame.Width())) << y;
  }

  CoreOnlyHost core_host;
  pcyl::TProgressCyl core;
  // Copies the window bar's system colours before layout, so both controls shade from the same
  // table.
  core.SetSystemColors(control.SystemColors());
  core.SysColorChange();
  core.SetHost(&core_host);
  nur::ApplyProgressCyl1Layout(core);
  core.SetPosition(73);
  core.Paint();
  const pcyl::TextSize caption = core_host.text.Measure(core.BuildTextFont(), "73%");
  // The caption is centred in the 470-pixel frame; a caption 25 pixels wide starts at (470 - 25) /
  // 2 = 222.
  const int caption_left = (470 - caption.width) / 2;  // with its shadow one pixel right
  for (int y = 0; y < frame.Height(); ++y) {
    EXPECT_TRUE(SameRow(frame, y, 0, core.Frame(), y, 0, caption_left)) << y;
    // The span after the caption skips its width plus one column for the shadow.
    const int after = caption_left + caption.width + 1;
    EXPECT_TRUE(SameRow(frame, y, after, core.Frame(), y, after, 470 - after)) << y;
  }
}

TEST_F(ProgressCylHostTest, MouseEntersAndLeavesAtTheBarsBounds) {
  std::vector<std::string> seen;
  pcyl::TProgressCyl& control = bar_->Control();
  control.OnMouseEnter = [&](pcyl::TProgressCyl&) { seen.push_back("enter"); };
  control.OnMouseLeave = [&](pcyl::TProgressCyl&) { seen.push_back("leave"); };
  // With the bar at left 4, top 87 and 470 wide, x 3 is outside and x 4 and 473 are its first and
  // last columns; y 109 is past its bottom.
  bar_->MouseMove({3, 100});  // left of the bar
  bar_->MouseMove({4, 100});  // its first column
  bar_->MouseMove({200, 95});
  bar_->MouseMove({200, 109});  // below it
  bar_->MouseMove({473, 87});   // its last column
  bar_->MouseLeftWindow();
  // A second leave with the mouse already out adds no event.
  bar_->MouseLeftWindow();
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "leave", "enter", "leave"}));
}

TEST(Win32SystemColors, HoldTheSystemsColourForEveryIndex) {
  const pcyl::SystemColorTable table = Win32SystemColors();
  for (int index = 0; index < pcyl::SystemColorTable::kSize; ++index) {
    const COLORREF color = GetSysColor(index);
    EXPECT_EQ(table.Entry(index), (pcyl::Rgb{GetRValue(color), GetGValue(color), GetBValue(color)}))
        << index;
  }
}

}  // namespace
