/*
 * Checks the progress-cylinder window class through its messages, as an application would use it.
 * The fixture registers the class and gives each test a shown popup parent; CreateBar makes
 * visible child bars inside it. ControlOf reaches the pcyl::TProgressCyl behind a handle, so a
 * test can compare what a message did with the control's own state or frame. The tests cover
 * registration and unregistration, the system progress bar's messages, the control's own
 * properties, colour styles, font and texts, the painted picture, shared bounds, mouse enter and
 * leave, freeing on destroy, and a caller written in C.
 */
#include <gtest/gtest.h>
#include <progresscyl/win32_progress_cyl_class.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32_progress_cyl.h"
#include "platform/win32/win32_system_colors.h"
#include "win32_test_support.h"

namespace nur::win32 {

// Defined in the C file compiled as C, so the call checks that the public header serves a C
// caller.
extern "C" int StepABarFromC(HWND parent);  // win32_progress_cyl_class_from_c.c

namespace {

// A shown window holding bars made through the class, as an application makes them.
class ProgressCylClassTest : public testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here ends the test before any bar is made.
    ASSERT_NE(ProgressCylRegisterClass(), 0);
    parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN, 100, 100, 400, 300,
                              nullptr, nullptr, nullptr, nullptr);
    // Shown without activation so the tests take no focus; UpdateWindow paints the parent before
    // any bar draws over it.
    ShowWindow(parent_, SW_SHOWNOACTIVATE);
    UpdateWindow(parent_);
  }
  void TearDown() override { DestroyWindow(parent_); }

  HWND CreateBar(DWORD style, int x, int y, int width, int height) {
    return CreateWindowExW(0, PROGRESSCYL_CLASSW, L"", WS_CHILD | WS_VISIBLE | style, x, y, width,
                           height, parent_, nullptr, nullptr, nullptr);
  }

  HWND parent_ = nullptr;
};

// A system colour reference as a message carries it (on 32 bits, a negative LPARAM).
constexpr LPARAM SystemColor(int index) { return static_cast<LPARAM>(PCC_SYSCOLOR(index)); }

// FromHandle gives null for a window not of the class, so this is only for bars.
pcyl::TProgressCyl& ControlOf(HWND bar) { return Win32ProgressCyl::FromHandle(bar)->Control(); }

// Compares only 3 bytes per pixel across the width, so any padding at the end of a row plays no
// part.
bool SameRows(const pcyl::FrameBuffer& a, const pcyl::FrameBuffer& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    if (std::memcmp(a.Row(y), b.Row(y), 3 * static_cast<std::size_t>(a.Width())) != 0) return false;
  }
  return true;
}

TEST_F(ProgressCylClassTest, RegistersOnceForTheWholeProcess) {
  const ATOM atom = ProgressCylRegisterClass();
  // A second registration gives back the same atom instead of failing.
  EXPECT_EQ(ProgressCylRegisterClass(), atom);
  // Global: found with the instance handle of any module.
  WNDCLASSEXW found{};
  found.cbSize = sizeof found;
  EXPECT_EQ(GetClassInfoExW(GetModuleHandleW(L"user32.dll"), PROGRESSCYL_CLASSW, &found), atom);
  HWND bar = CreateWindowExW(0, PROGRESSCYL_CLASSW, L"", WS_CHILD, 0, 0, 10, 10, parent_, nullptr,
                             GetModuleHandleW(L"kernel32.dll"), nullptr);
  ASSERT_NE(bar, nullptr);
  // Unregistering is refused while a window of the class exists and succeeds once the last one is
  // gone.
  EXPECT_FALSE(ProgressCylUnregisterClass()) << "a window of the class still exists";
  DestroyWindow(bar);
  EXPECT_TRUE(ProgressCylUnregisterClass());
  // With the class gone, creation fails; registering again restores it for the tests that follow.
  EXPECT_EQ(CreateBar(0, 0, 0, 10, 10), nullptr);
  EXPECT_NE(ProgressCylRegisterClass(), 0);
}

// The system progress bar's messages: each row starts from a new bar set to `from`.
TEST_F(ProgressCylClassTest, ProgressBarMessagesAnswerAsTheSystemsBar) {
  struct State {
    int min, max, position, step;
  };
  // A range packed as two 16-bit words, low end 0 and high end 100, which PBM_SETRANGE32 returns
  // for a bar whose range was set as a new bar's.
  constexpr LRESULT kOld = MAKELRESULT(0, 100);  // a new bar's range
  constexpr int kTop = INT_MAX;
  // Worked rows: 50 plus INT_MAX would overflow, so the position stops at INT_MAX; 95 stepped by
  // 10 past 100 wraps to 5, and 5 stepped by -10 wraps to 95; an empty range 100..100 becomes
  // 100..101, but at INT_MAX it grows downward instead; a reversed range returns 0 and leaves the
  // bar as it was; 70000 does not fit 16 bits, so only its low word comes back.
  const struct {
    State from;
    bool stop_at_max;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    LRESULT result;
    State to;
  } cases[] = {
      // set
      {{0, 100, 10, 1}, true, PBM_SETPOS, 40, 0, 10, {0, 100, 40, 1}},
      // above the range: clamped
      {{0, 100, 10, 1}, true, PBM_SETPOS, 150, 0, 10, {0, 100, 100, 1}},
      // below the range: clamped
      {{0, 100, 10, 1}, true, PBM_SETPOS, WPARAM(-5), 0, 10, {0, 100, 0, 1}},
      {{-20, 20, -7, 1}, true, PBM_GETPOS, 0, 0, -7, {-20, 20, -7, 1}},
      {{0, 100, 10, 1}, true, PBM_DELTAPOS, 25, 0, 10, {0, 100, 35, 1}},
      // stops at the minimum
      {{0, 100, 10, 1}, true, PBM_DELTAPOS, WPARAM(-30), 0, 10, {0, 100, 0, 1}},
      // beyond the integers
      {{0, INT_MAX, 50, 1}, true, PBM_DELTAPOS, INT_MAX, 0, 50, {0, INT_MAX, INT_MAX, 1}},
      {{0, 100, 0, 1}, true, PBM_SETSTEP, 7, 0, 1, {0, 100, 0, 7}},
      {{0, 100, 0, 12}, true, PBM_GETSTEP, 0, 0, 12, {0, 100, 0, 12}},
      {{0, 100, 20, 10}, true, PBM_STEPIT, 0, 0, 20, {0, 100, 30, 10}},
      // stops at the maximum
      {{0, 100, 95, 10}, true, PBM_STEPIT, 0, 0, 95, {0, 100, 100, 10}},
      // without StopAtMax: past the maximum, around to the start
      {{0, 100, 95, 10}, false, PBM_STEPIT, 0, 0, 95, {0, 100, 5, 10}},
      // onto the maximum: stays
      {{0, 100, 90, 10}, false, PBM_STEPIT, 0, 0, 90, {0, 100, 100, 10}},
      // below the minimum: around to the end
      {{0, 100, 5, -10}, false, PBM_STEPIT, 0, 0, 5, {0, 100, 95, -10}},
      // stops at the minimum
      {{0, 100, 5, -10}, true, PBM_STEPIT, 0, 0, 5, {0, 100, 0, -10}},
      // above the old range: no order trap
      {{0, 100, 50, 1}, true, PBM_SETRANGE32, 200, 300, kOld, {200, 300, 200, 1}},
      // below the old range
      {{0, 100, 50, 1}, true, PBM_SETRANGE32, WPARAM(-50), -10, kOld, {-50, -10, -10, 1}},
      // inside the old range
      {{0, 100, 50, 1}, true, PBM_SETRANGE32, 20, 40, kOld, {20, 40, 40, 1}},
      // empty: one more at the top
      {{0, 100, 50, 1}, true, PBM_SETRANGE32, 100, 100, kOld, {100, 101, 100, 1}},
      // empty at the largest integer: one less at the bottom
      {{0, 100, 50, 1},
       true,
       PBM_SETRANGE32,
       INT_MAX,
       INT_MAX,
       kOld,
       {kTop - 1, kTop, kTop - 1, 1}},
      // reversed: refused
      {{0, 100, 50, 1}, true, PBM_SETRANGE32, 10, 5, 0, {0, 100, 50, 1}},
      // the previous range in 16 bits
      {{-50, 70000, 0, 1},
       true,
       PBM_SETRANGE32,
       0,
       100,
       MAKELRESULT(LOWORD(-50), LOWORD(70000)),
       {0, 100, 0, 1}},
      // 16-bit ends are unsigned
      {{0, 100, 50, 1}, true, PBM_SETRANGE, 0, MAKELPARAM(10, 60000), kOld, {10, 60000, 50, 1}},
      // low end
      {{-3, 9, 0, 1}, true, PBM_GETRANGE, TRUE, 0, -3, {-3, 9, 0, 1}},
      // high end
      {{-3, 9, 0, 1}, true, PBM_GETRANGE, FALSE, 0, 9, {-3, 9, 0, 1}},
  };
  for (const auto& c : cases) {
    // The row number is the element's distance from the start of the array.
    const std::string row = "row " + std::to_string(&c - cases);
    HWND bar = CreateBar(0, 0, 0, 200, 22);
    ASSERT_NE(bar, nullptr);
    // The range is set before the position, since a position outside the default range would be
    // clamped.
    SendMessageW(bar, PBM_SETRANGE32, c.from.min, c.from.max);
    SendMessageW(bar, PBM_SETPOS, c.from.position, 0);
    SendMessageW(bar, PBM_SETSTEP, c.from.step, 0);
    SendMessageW(bar, PCM_SETPROPERTY, PCP_STOPATMAX, c.stop_at_max);
    EXPECT_EQ(SendMessageW(bar, c.message, c.wparam, c.lparam), c.result) << row;
    PBRANGE range{};
    // With a PBRANGE pointer the bar fills in both ends at once, whatever the wparam.
    SendMessageW(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.iLow, c.to.min) << row;
    EXPECT_EQ(range.iHigh, c.to.max) << row;
    EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), c.to.position) << row;
    EXPECT_EQ(SendMessageW(bar, PBM_GETSTEP, 0, 0), c.to.step) << row;
    DestroyWindow(bar);
  }
}

// The control's own integer properties, each written and read back: every row on a new bar.
TEST_F(ProgressCylClassTest, PropertyMessagesKeepTheControlsRules) {
  const struct {
    const char* name;
    WPARAM property;
    LPARAM value;
    LRESULT previous;
    LRESULT after;
  } cases[] = {
      {"bevel width", PCP_BEVELWIDTH, 3, 1, 3},
      {"bevel width 0 is refused", PCP_BEVELWIDTH, 0, 1, 1},
      {"border width below 0 is refused", PCP_BORDERWIDTH, -1, 2, 2},
      {"inner bevel", PCP_BEVELINNER, PCB_SPACE, PCB_RAISED, PCB_SPACE},
      {"outer bevel out of the list", PCP_BEVELOUTER, 4, PCB_LOWERED, PCB_LOWERED},
      {"cylinder effect", PCP_CYLINDEREFFECT, PCE_LOW, PCE_MAXIMUM, PCE_LOW},
      {"cylinder effect out of the list", PCP_CYLINDEREFFECT, 7, PCE_MAXIMUM, PCE_MAXIMUM},
      {"negative enumeration", PCP_FONTEFFECT, -1, PCF_SHADOWBOTTOMRIGHT, PCF_SHADOWBOTTOMRIGHT},
      {"caption direction", PCP_FONTORIENTATION, PCO_TOPTOBOTTOM, PCO_LEFTTORIGHT, PCO_TOPTOBOTTOM},
      {"orientation", PCP_ORIENTATION, PCV_VERTICAL, PCV_HORIZONTAL, PCV_VERTICAL},
      {"fore colour", PCP_FORECOLOR, RGB(1, 2, 3), RGB(255, 255, 255), RGB(1, 2, 3)},
      {"back colour from the system", PCP_BACKCOLOR, SystemColor(COLOR_HIGHLIGHT),
       SystemColor(COLOR_BTNFACE), SystemColor(COLOR_HIGHLIGHT)},
      {"fore line colour", PCP_FORELINECOLOR, RGB(9, 9, 9), SystemColor(COLOR_HIGHLIGHT),
       RGB(9, 9, 9)},
      {"min below max", PCP_MIN, 50, 0, 50},
      {"min at max stays below it", PCP_MIN, 100, 0, 99},
      {"max at min stays above it", PCP_MAX, 0, 100, 1},
      {"position clamped", PCP_POSITION, 500, 0, 100},
      {"caption off", PCP_SHOWTEXT, FALSE, TRUE, FALSE},
      {"any non-zero is true", PCP_STOPATMAX, 5, TRUE, TRUE},
      {"step", PCP_STEP, -4, 1, -4},
      {"percentage is read only", PCP_PERCENTDONE, 70, 0, 0},
      {"unknown property", 99, 5, 0, 0},
      {"no property 0", 0, 5, 0, 0},
  };
  for (const auto& c : cases) {
    HWND bar = CreateBar(0, 0, 0, 200, 22);
    ASSERT_NE(bar, nullptr);
    // Compared as 32-bit COLORREF so that a system colour reference, negative on 32 bits, matches
    // whatever width the LRESULT has.
    EXPECT_EQ(static_cast<COLORREF>(SendMessageW(bar, PCM_SETPROPERTY, c.property, c.value)),
              static_cast<COLORREF>(c.previous))
        << c.name;
    EXPECT_EQ(static_cast<COLORREF>(SendMessageW(bar, PCM_GETPROPERTY, c.property, 0)),
              static_cast<COLORREF>(c.after))
        << c.name;
    DestroyWindow(bar);
  }
}

TEST_F(ProgressCylClassTest, ColourStylesFontAndTextsTravelWhole) {
  HWND bar = CreateBar(0, 0, 0, 200, 22);
  PCCOLORSTYLE style{};
  ASSERT_TRUE(SendMessageW(bar, PCM_GETCOLORSTYLE, PCS_BACK, reinterpret_cast<LPARAM>(&style)));
  EXPECT_EQ(style.intensityRGB, 255);
  EXPECT_EQ(style.lightAngle, -3.0f);
  // The intensity and range fields are the zeros; the reads below show that both keep their
  // previous values, 4 and 255.
  const PCCOLORSTYLE written{100, 0.0f, 0.5f, 0, 30, 2.0f, 1.5f};  // two zero divisors
  EXPECT_TRUE(SendMessageW(bar, PCM_SETCOLORSTYLE, PCS_FORE, reinterpret_cast<LPARAM>(&written)));
  ASSERT_TRUE(SendMessageW(bar, PCM_GETCOLORSTYLE, PCS_FORE, reinterpret_cast<LPARAM>(&style)));
  EXPECT_EQ(style.intensityRGB, 100);
  EXPECT_EQ(style.intensity, 4.0f) << "0 is no divisor: ignored";
  EXPECT_EQ(style.intensityFactor, 0.5f);
  EXPECT_EQ(style.rangeRGB, 255) << "0 is no divisor: ignored";
  EXPECT_EQ(style.colorRGB, 30);
  EXPECT_EQ(style.colorFactor, 2.0f);
  EXPECT_EQ(style.lightAngle, 1.5f);
  // An index past the two known styles is refused.
  EXPECT_FALSE(SendMessageW(bar, PCM_SETCOLORSTYLE, 2, reinterpret_cast<LPARAM>(&written)));

  PCFONT font{};
  ASSERT_TRUE(SendMessageW(bar, PCM_GETFONT, 0, reinterpret_cast<LPARAM>(&font)));
  EXPECT_STREQ(font.faceName, L"Arial");
  EXPECT_EQ(font.height, -12);
  EXPECT_EQ(font.style, static_cast<DWORD>(PCFS_BOLD));
  const PCFONT courier{L"Courier New", -15, PCFS_ITALIC | PCFS_UNDERLINE, RGB(0, 0, 200),
                       ANSI_CHARSET};
  EXPECT_TRUE(SendMessageW(bar, PCM_SETFONT, 0, reinterpret_cast<LPARAM>(&courier)));
  ASSERT_TRUE(SendMessageW(bar, PCM_GETFONT, 0, reinterpret_cast<LPARAM>(&font)));
  EXPECT_STREQ(font.faceName, L"Courier New");
  EXPECT_EQ(font.height, -15);
  EXPECT_EQ(font.style, static_cast<DWORD>(PCFS_ITALIC | PCFS_UNDERLINE));
  EXPECT_EQ(font.color, RGB(0, 0, 200));
  EXPECT_EQ(font.charSet, ANSI_CHARSET);

  EXPECT_TRUE(SendMessageW(bar, PCM_SETTEXT, PCT_SUFFIX, reinterpret_cast<LPARAM>(L" de 100")));
  EXPECT_TRUE(SendMessageW(bar, PCM_SETTEXT, PCT_DONE, reinterpret_cast<LPARAM>(L"Listo ✓")));
  SendMessageW(bar, PBM_SETPOS, 40, 0);
  // The caption is the position followed by the suffix, with no percent sign.
  EXPECT_EQ(ControlOf(bar).ProgressCaption(), "40 de 100");
  SendMessageW(bar, PBM_SETPOS, 100, 0);
  EXPECT_EQ(ControlOf(bar).ProgressCaption(), "Listo ✓");
  wchar_t text[16];
  PCTEXTBUFFER buffer{text, 16};
  // The full length of the text, 7 UTF-16 units with the check mark as one, is returned.
  EXPECT_EQ(SendMessageW(bar, PCM_GETTEXT, PCT_DONE, reinterpret_cast<LPARAM>(&buffer)), 7);
  EXPECT_STREQ(text, L"Listo ✓");
  buffer.size = 4;
  // Room for 3 characters and the terminating zero, yet the full length is still returned.
  EXPECT_EQ(SendMessageW(bar, PCM_GETTEXT, PCT_SUFFIX, reinterpret_cast<LPARAM>(&buffer)), 7);
  EXPECT_STREQ(text, L" de") << "cut to the buffer, with its zero";
  buffer = {nullptr, 0};
  // Without a buffer only the length is returned.
  EXPECT_EQ(SendMessageW(bar, PCM_GETTEXT, PCT_SUFFIX, reinterpret_cast<LPARAM>(&buffer)), 7);
  // An unknown text kind gives -1.
  EXPECT_EQ(SendMessageW(bar, PCM_GETTEXT, 5, reinterpret_cast<LPARAM>(&buffer)), -1);
  // A null pointer clears the done text, so at the maximum the caption falls back to the position
  // and suffix.
  SendMessageW(bar, PCM_SETTEXT, PCT_DONE, 0);
  EXPECT_EQ(ControlOf(bar).ProgressCaption(), "100 de 100") << "no done text: the percentage";
}

// What the window shows is the control's FrameBuffer, put on the screen at once by a message;
// without the caption that is, byte for byte, the core's own picture for the same values.
TEST_F(ProgressCylClassTest, WindowShowsTheCoresPicture) {
  const struct {
    const char* name;
    DWORD style;
    int width, height;
  } cases[] = {{"horizontal", 0, 230, 22}, {"vertical (PBS_VERTICAL)", PBS_VERTICAL, 24, 180}};
  for (const auto& c : cases) {
    HWND bar = CreateBar(c.style, 15, 25, c.width, c.height);
    SendMessageW(bar, PCM_SETPROPERTY, PCP_SHOWTEXT, FALSE);
    SendMessageW(bar, PCM_SETPROPERTY, PCP_FORECOLOR, RGB(40, 160, 90));
    SendMessageW(bar, PBM_SETRANGE32, 0, 300);
    SendMessageW(bar, PBM_SETPOS, 111, 0);
    // Captured before the core is built, so only the window's own drawing is measured.
    const pcyl::FrameBuffer shown = CaptureClient(bar);

    pcyl::TProgressCyl core;
    // The core gets the same system colours and derives its own colours from them, as the window's
    // control does.
    core.SetSystemColors(Win32SystemColors());
    core.SysColorChange();
    core.SetBounds(0, 0, c.width, c.height);
    // PBS_VERTICAL on the window must match a vertical core for the pictures to be equal.
    core.SetOrientation(c.style == PBS_VERTICAL ? pcyl::pbVertical : pcyl::pbHorizontal);
    core.SetShowText(false);
    core.SetForeColor(RGB(40, 160, 90));
    core.SetMax(300);
    core.SetPosition(111);
    core.Paint();
    EXPECT_TRUE(SameRows(shown, core.Frame())) << c.name;

    // With the caption on, text is drawn through GDI, so the capture is compared with the
    // control's own frame, not a fresh core.
    SendMessageW(bar, PCM_SETPROPERTY, PCP_SHOWTEXT, TRUE);  // with the caption, GDI's text
    EXPECT_TRUE(SameRows(CaptureClient(bar), ControlOf(bar).Frame())) << c.name;
    DestroyWindow(bar);
  }
}

TEST_F(ProgressCylClassTest, BarAndWindowShareTheirBounds) {
  HWND bar = CreateBar(WS_BORDER, 10, 20, 200, 30);
  pcyl::TProgressCyl& control = ControlOf(bar);
  // The bar fills the client area, inside the border.
  EXPECT_EQ(control.Left(), 11);
  EXPECT_EQ(control.Top(), 21);
  EXPECT_EQ(control.Width(), 198);
  EXPECT_EQ(control.Height(), 28);
  MoveWindow(bar, 30, 40, 252, 32, TRUE);
  EXPECT_EQ(control.Left(), 31);
  EXPECT_EQ(control.Width(), 250);
  // Setting the control's bounds moves the window around it: left 5 - 1 = 4 and width 100 + 2 =
  // 102.
  control.SetBounds(5, 6, 100, 20);
  RECT window;
  GetWindowRect(bar, &window);
  MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&window), 2);
  EXPECT_EQ(window.left, 4);
  EXPECT_EQ(window.top, 5);
  EXPECT_EQ(window.right - window.left, 102);
  EXPECT_EQ(window.bottom - window.top, 22);

  // Placed inside a component without a window, the bar counts its Left and Top from there.
  Win32ProgressCyl::FromHandle(bar)->SetOrigin({2, 3});
  // Left and Top become relative to the origin: the client area at 5, 6 less 2, 3 gives 3, 3.
  EXPECT_EQ(control.Left(), 3) << "the window stays where it is";
  EXPECT_EQ(control.Top(), 3);
  control.SetLeft(10);
  GetWindowRect(bar, &window);
  MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&window), 2);
  EXPECT_EQ(window.left, 11);  // 2 + 10, less the border
  EXPECT_EQ(window.top, 5);
}

// A bar too small for its frames has nothing to show but its colour: no stale pixels remain.
TEST_F(ProgressCylClassTest, TooSmallABarShowsItsColour) {
  // A 6 by 5 bar is smaller than its frames.
  HWND bar = CreateBar(0, 40, 40, 6, 5);
  SendMessageW(bar, PCM_SETPROPERTY, PCP_COLOR, RGB(200, 30, 30));
  // Forces a paint, so any pixels left behind from before would show in the capture.
  PaintNow(bar);
  const pcyl::FrameBuffer shown = CaptureClient(bar);
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      const std::uint8_t* p = shown.Row(y) + 3 * x;
      EXPECT_EQ((pcyl::Rgb{p[2], p[1], p[0]}), (pcyl::Rgb{200, 30, 30})) << x << "," << y;
    }
  }
}

TEST_F(ProgressCylClassTest, MouseEntersOnceAndLeavesOnce) {
  HWND bar = CreateBar(0, 0, 0, 200, 22);
  std::vector<std::string> seen;
  pcyl::TProgressCyl& control = ControlOf(bar);
  control.OnMouseEnter = [&](pcyl::TProgressCyl&) { seen.push_back("enter"); };
  control.OnMouseLeave = [&](pcyl::TProgressCyl&) { seen.push_back("leave"); };
  SendMessageW(bar, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  // A second move inside the bar must not report another entry.
  SendMessageW(bar, WM_MOUSEMOVE, 0, MAKELPARAM(6, 5));
  SendMessageW(bar, WM_MOUSELEAVE, 0, 0);
  SendMessageW(bar, WM_MOUSELEAVE, 0, 0);  // a notice the bar did not ask for changes nothing
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "leave"}));
}

// Destroying the window deletes the control with everything it holds.
TEST_F(ProgressCylClassTest, DestroyingTheWindowFreesTheControl) {
  HWND bar = CreateBar(0, 0, 0, 200, 22);
  // The handler will hold the only strong reference, so the token expires exactly when the control
  // deletes the handler.
  auto token = std::make_shared<int>(0);
  const std::weak_ptr<int> alive = token;
  ControlOf(bar).OnProgressDone = [token = std::move(token)](pcyl::TProgressCyl&) {};
  // Position 30 does not finish the bar, so the handler is held but not called.
  SendMessageW(bar, PBM_SETPOS, 30, 0);
  EXPECT_FALSE(alive.expired());
  DestroyWindow(bar);
  EXPECT_TRUE(alive.expired());
  // After destruction the handle no longer leads to a control.
  EXPECT_EQ(Win32ProgressCyl::FromHandle(bar), nullptr);
  EXPECT_EQ(Win32ProgressCyl::FromHandle(parent_), nullptr) << "a window of another class";
}

TEST_F(ProgressCylClassTest, ServesACProgram) {
  // Range 0 to 50, step 20, without StopAtMax: 20, 40, then 60 wraps to 10.
  EXPECT_EQ(StepABarFromC(parent_), 10) << "20, 40, then past 50 around to 10";
}

TEST(Win32SystemColors, HoldTheSystemsColourForEveryIndex) {
  const pcyl::SystemColorTable table = Win32SystemColors();
  // Every index below kSize is compared with GetSysColor's value split into red, green and blue.
  for (int index = 0; index < pcyl::SystemColorTable::kSize; ++index) {
    const COLORREF color = GetSysColor(index);
    EXPECT_EQ(table.Entry(index), (pcyl::Rgb{GetRValue(color), GetGValue(color), GetBValue(color)}))
        << index;
  }
}

}  // namespace

}  // namespace nur::win32
