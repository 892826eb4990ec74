/*
 * Checks the splash window: its size, style and centring, where its components stand, how its
 * label measures captions, and its painted pixels against the system colours, the logo and the
 * bar's frame. Each test builds TfmMain with a callback that stands for the pass the window runs.
 * The tests check when that pass starts and that it runs once, how a close request during it
 * cancels later dialogs, how an escaping error is reported, and how a system colour change reaches
 * the bar. RunUntilClosed drives the real message loop until the window's own close ends it.
 */
#include "platform/win32/win32_main_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/win32/win32_system_colors.h"
#include "win32_test_support.h"

namespace nur::win32 {

namespace {

using nur::DialogButton;
using nur::MessageType;

// A captured row holds 3 bytes per pixel in blue, green, red order, so pixel 10 starts at byte 30
// of its row and is returned reordered as red, green, blue.
pcyl::Rgb PixelAt(const pcyl::FrameBuffer& frame, int x, int y) {
  const std::uint8_t* p = frame.Row(y) + 3 * x;
  return {p[2], p[1], p[0]};
}

// Reads the table the bar itself uses, so painted colours are compared against the same values.
pcyl::Rgb SystemColor(int index) { return Win32SystemColors().Entry(index); }

// Shows the window and runs the program's message loop until the window has closed and ended it.
bool RunUntilClosed(TfmMain& window) {
  window.Show();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // GetMessageW returns 0 on WM_QUIT and -1 on failure, so the loop ends either way; true only if
  // the window's handle was cleared, meaning it really closed.
  return window.Handle() == nullptr;
}

TEST(Win32MainWindow, IsABorderlessSplashCentredOnTheScreen) {
  TfmMain window([](TfmMain&) { return nur::ExitCode::Completed; });
  window.Show();
  HWND handle = window.Handle();
  RECT bounds;
  GetWindowRect(handle, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 479);
  EXPECT_EQ(bounds.bottom - bounds.top, 116);
  // Of the three style bits only WS_POPUP may remain: no caption and no sizing frame.
  EXPECT_EQ(GetWindowLongW(handle, GWL_STYLE) & (WS_POPUP | WS_CAPTION | WS_THICKFRAME), WS_POPUP);
  EXPECT_EQ(WindowText(handle), L"NUR Actualiza");
  // Centred means left plus right equals the screen width, within 1 for odd sizes: on a 1920
  // screen a 479 wide window spans 720 to 1199, a sum of 1919.
  EXPECT_LE(std::abs(bounds.left + bounds.right - GetSystemMetrics(SM_CXSCREEN)), 1);
  EXPECT_LE(std::abs(bounds.top + bounds.bottom - GetSystemMetrics(SM_CYSCREEN)), 1);
}

TEST(Win32MainWindow, ComponentsStandWhereTheLayoutPutsThem) {
  TfmMain window([](TfmMain&) { return nur::ExitCode::Completed; });
  // Inside the inner panel, which lies at 1, 1.
  EXPECT_EQ(window.Label1->Bounds().left, 128);
  EXPECT_EQ(window.Label1->Bounds().top, 69);
  EXPECT_EQ(window.Label1->Caption(), "...");
  EXPECT_EQ(window.Label2->Bounds().left, 9);
  EXPECT_EQ(window.Label2->Caption(), "Verificando Archivo:");
  const pcyl::TProgressCyl& bar = window.ProgressCyl1->Control();
  EXPECT_EQ(bar.Position(), 50);
  EXPECT_EQ(bar.TextDone(), "100 %");
  EXPECT_EQ(window.Image1->Image().width, 62) << "the logo, decoded from the program's resources";
  EXPECT_EQ(window.Image1->Image().height, 59);

  const struct {
    Win32StaticText* text;
    POINT at;
    const wchar_t* caption;
  } statics[] = {
      {window.StaticText1, {5, 38}, L"Verificación de Nuevas Versiones"},
      {window.StaticText2, {5, 6}, L"Brivane Corporation S.A de C.V."},
  };
  for (const auto& s : statics) {
    EXPECT_EQ(GetParent(s.text->Handle()), window.Handle());
    RECT at;
    GetWindowRect(s.text->Handle(), &at);
    // A null source maps screen coordinates into the window's client area; the RECT is passed as
    // two POINTs.
    MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&at), 2);
    EXPECT_EQ(at.left, s.at.x);
    EXPECT_EQ(at.top, s.at.y);
    EXPECT_EQ(WindowText(s.text->Handle()), s.caption);
  }
}

TEST(Win32MainWindow, LabelWidensToItsCaptionAndHidesASingleAmpersand) {
  TfmMain window([](TfmMain&) { return nur::ExitCode::Completed; });
  Win32Label& label = *window.Label1;
  label.SetCaption("...\\Sub\\RD.exe");
  const LONG plain = label.Bounds().right - label.Bounds().left;
  // A single ampersand marks a mnemonic and is not drawn, so the width equals that of the plain
  // caption.
  label.SetCaption("...\\Sub\\R&D.exe");
  EXPECT_EQ(label.Bounds().right - label.Bounds().left, plain);
  // A doubled ampersand draws one ampersand, so the label gets wider while its left edge stays at
  // 128.
  label.SetCaption("...\\Sub\\R&&D.exe");
  EXPECT_GT(label.Bounds().right - label.Bounds().left, plain);
  EXPECT_EQ(label.Bounds().left, 128);
}

TEST(Win32MainWindow, LooksRight) {
  TfmMain window([](TfmMain&) { return nur::ExitCode::Completed; });
  window.Show();
  PaintNow(window.Handle());
  // The capture is taken after a forced paint, so it holds what the window draws now.
  const pcyl::FrameBuffer shot = CaptureClient(window.Handle());
  const pcyl::Rgb face = SystemColor(COLOR_BTNFACE);
  const pcyl::Rgb light = SystemColor(COLOR_BTNHIGHLIGHT);
  const pcyl::Rgb dark = SystemColor(COLOR_BTNSHADOW);
  // Outer panel raised, inner panel lowered: each bevel's far corners take its bottom-right colour.
  const struct {
    POINT at;
    pcyl::Rgb expected;
  } pixels[] = {
      {{0, 0}, light},
      {{477, 0}, light},
      {{478, 0}, dark},
      {{0, 114}, light},
      {{0, 115}, dark},
      {{478, 115}, dark},
      {{1, 1}, dark},
      {{477, 1}, light},
      {{1, 114}, light},
      {{300, 75}, face},
      {{2, 2}, face},
      // Right of the 62 x 59 picture and below it the panel shows (Image1 at 401, 13).
      {{401 + 62, 30}, face},
      {{420, 13 + 59}, face},
  };
  // The outer panel spans 0 to 478 by 0 to 115 and the inner one starts at 1, 1; the table checks
  // where each bevel's light and dark edges meet.
  for (const auto& p : pixels) {
    EXPECT_EQ(PixelAt(shot, p.at.x, p.at.y), p.expected) << p.at.x << "," << p.at.y;
  }
  const Picture& logo = window.Image1->Image();
  // Logo pixels are 4 bytes each, row after row; this picks row 5, column 30 and compares its
  // blue, green, red bytes with the same spot on screen.
  const std::uint8_t* logo_pixel = logo.pixels.data() + (5 * logo.width + 30) * 4;
  EXPECT_EQ(PixelAt(shot, 401 + 30, 13 + 5),
            (pcyl::Rgb{logo_pixel[2], logo_pixel[1], logo_pixel[0]}));
  // The bar at its place, every pixel as its FrameBuffer has it.
  const pcyl::FrameBuffer& bar = window.ProgressCyl1->Control().Frame();
  ASSERT_EQ(bar.Width(), 470);
  ASSERT_EQ(bar.Height(), 22);
  for (int y = 0; y < bar.Height(); ++y) {
    // The bar stands at 4, 87 in the client area, so each of its rows is compared with 470 pixels
    // starting 12 bytes into the captured row.
    EXPECT_EQ(std::memcmp(shot.Row(87 + y) + 3 * 4, bar.Row(y), 3 * 470), 0) << y;
  }
}

TEST(Win32MainWindow, RunsThePassOnceThoughTheWindowIsActivatedAgainThenCloses) {
  int runs = 0;
  bool visible_after_close = false;
  TfmMain window([&](TfmMain& sender) {
    ++runs;
    // A dialog takes the activation and hands it back when it closes.
    DialogScript script([](HWND dialog) { PressKey(dialog, VK_RETURN); });
    EXPECT_EQ(
        sender.ShowMessage("?", MessageType::Confirmation, {DialogButton::Yes, DialogButton::No}),
        DialogButton::Yes);
    sender.Close();
    // Lets the close request be handled inside the pass, so the visibility check sees what the
    // close did so far.
    DispatchQueued();
    visible_after_close = IsWindowVisible(sender.Handle()) != 0;
    return nur::ExitCode::Completed;
  });
  EXPECT_TRUE(RunUntilClosed(window));
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(visible_after_close) << "the close waits for the pass to return";
}

// Where nothing activates the window (activation refused, a remote session), its first paint
// starts the pass.
TEST(Win32MainWindow, RunsThePassWhenShownWithoutActivation) {
  int runs = 0;
  bool active = true;
  TfmMain window([&](TfmMain& sender) {
    ++runs;
    active = GetActiveWindow() == sender.Handle();
    return nur::ExitCode::Completed;
  });
  // Showing without activation leaves the first paint as the only trigger for the pass.
  ShowWindow(window.Handle(), SW_SHOWNOACTIVATE);
  EXPECT_TRUE(PumpUntil([&] { return runs == 1; }));
  EXPECT_FALSE(active) << "started by the paint, not by an activation";
  // Further queued messages, later paints among them, must not start the pass again.
  DispatchQueued();
  EXPECT_EQ(runs, 1);
}

TEST(Win32MainWindow, RequestToEndDuringThePassCancelsEveryLaterDialog) {
  struct {
    bool visible_after_request = false;
    DialogButton first = DialogButton::Ok, second = DialogButton::Ok;
  } seen;
  // Answers any dialog that might appear, so Ran tells whether one was shown at all.
  DialogScript script([](HWND dialog) { PressKey(dialog, VK_RETURN); });
  TfmMain window([&](TfmMain& sender) {
    // Posted rather than called, so the request arrives through the queue during the pass.
    PostMessageW(sender.Handle(), WM_CLOSE, 0, 0);  // as the task bar asks for it
    DispatchQueued();
    seen.visible_after_request = IsWindowVisible(sender.Handle()) != 0;
    seen.first = sender.ShowMessage("?", MessageType::Confirmation,
                                    {DialogButton::Yes, DialogButton::Cancel});
    seen.second = sender.ShowMessage("!", MessageType::Warning, {DialogButton::Ok});
    return nur::ExitCode::Cancelled;
  });
  EXPECT_TRUE(RunUntilClosed(window));
  EXPECT_TRUE(seen.visible_after_request);
  EXPECT_EQ(seen.first, DialogButton::Cancel);
  EXPECT_EQ(seen.second, DialogButton::Cancel);
  EXPECT_FALSE(script.Ran()) << "no dialog was shown";
}

TEST(Win32MainWindow, ErrorEscapingThePassShowsTheDefaultErrorBoxAndTheWindowStays) {
  std::wstring title, text;
  DialogScript script([&](HWND dialog) {
    title = WindowText(dialog);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      // The dialog's text static carries SS_NOPREFIX, which tells it apart from the other
      // children; the last such child wins.
      if ((GetWindowLongW(child, GWL_STYLE) & SS_NOPREFIX) != 0) text = WindowText(child);
    }
    PressKey(dialog, VK_RETURN);
  });
  TfmMain window([](TfmMain&) -> nur::ExitCode {
    throw std::runtime_error("No se pudo leer la lista: Permiso denegado");
  });
  window.Show();
  // Waits until the script has run and no window of the standard dialog class remains, so the box
  // has really gone.
  PumpUntil([&] { return script.Ran() && !FindWindowW(L"#32770", nullptr); });
  EXPECT_EQ(title, L"NUR Actualiza");
  // The shown text is the exception's message with a full stop added.
  EXPECT_EQ(text, L"No se pudo leer la lista: Permiso denegado.");
  EXPECT_TRUE(IsWindowVisible(window.Handle()));
}

// A change of the system's colours reaches the bar: its table and its derived colours follow.
TEST(Win32MainWindow, SystemColourChangeReachesTheBar) {
  TfmMain window([](TfmMain&) { return nur::ExitCode::Completed; });
  window.Show();
  const pcyl::TProgressCyl& bar = window.ProgressCyl1->Control();
  const COLORREF before = GetSysColor(COLOR_HIGHLIGHT);
  const float factor_before = bar.ForeLineFactors().red;
  const INT element = COLOR_HIGHLIGHT;
  const COLORREF changed = RGB(200, 10, 10);
  // The change is system wide; it is set back at the end, since EXPECT failures do not end the
  // test early.
  SetSysColors(1, &element, &changed);  // tells every top-level window
  DispatchQueued();
  EXPECT_EQ(bar.SystemColors().Entry(COLOR_HIGHLIGHT), (pcyl::Rgb{200, 10, 10}));
  // A changed highlight colour must give a new derived factor, not only a new table entry.
  EXPECT_NE(bar.ForeLineFactors().red, factor_before);
  SetSysColors(1, &element, &before);
}

}  // namespace

}  // namespace nur::win32
