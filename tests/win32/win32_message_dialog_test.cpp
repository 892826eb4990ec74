/*
 * Checks ShowMessageDialog: which button each key or the close box answers, the title, captions
 * and icon for each message type, that the owner is disabled while the dialog is up and enabled
 * again afterwards, that the dialog is centred, and how a long text wraps. Each case installs a
 * DialogScript whose callback receives the dialog's handle, looks at it and closes it with a key
 * or the close box. That ends the modal wait, so ShowMessageDialog returns the answer being
 * checked.
 */
#include "platform/win32/win32_message_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "updater/wide_text_win32.h"
#include "win32_test_support.h"

namespace nur::win32 {

namespace {

using nur::DialogButton;
using nur::MessageType;

// Four buttons, so one list serves the key, mnemonic and caption cases; their order fixes the
// expected captions.
const std::vector<DialogButton> kQuestion{DialogButton::Yes, DialogButton::No, DialogButton::Cancel,
                                          DialogButton::YesToAll};

TEST(Win32MessageDialog, AnswersTheKeysAUserPresses) {
  const struct {
    const char* what;
    std::vector<DialogButton> buttons;
    std::function<void(HWND)> press;
    DialogButton answer;
  } cases[] = {
      {"Enter", kQuestion, [](HWND d) { PressKey(d, VK_RETURN); }, DialogButton::Yes},
      {"Escape", kQuestion, [](HWND d) { PressKey(d, VK_ESCAPE); }, DialogButton::Cancel},
      {"close box", kQuestion, PressCloseBox, DialogButton::Cancel},
      {"Alt+S", kQuestion, [](HWND d) { PressMnemonic(d, L's'); }, DialogButton::Yes},
      {"Alt+N", kQuestion, [](HWND d) { PressMnemonic(d, L'n'); }, DialogButton::No},
      {"Alt+T", kQuestion, [](HWND d) { PressMnemonic(d, L't'); }, DialogButton::YesToAll},
      {"Enter on OK", {DialogButton::Ok}, [](HWND d) { PressKey(d, VK_RETURN); }, DialogButton::Ok},
      {"Escape on OK",
       {DialogButton::Ok},
       [](HWND d) { PressKey(d, VK_ESCAPE); },
       DialogButton::Ok},
  };
  for (const auto& c : cases) {
    DialogScript script(c.press);
    EXPECT_EQ(ShowMessageDialog(nullptr, "?", MessageType::Confirmation, c.buttons), c.answer)
        << c.what;
    EXPECT_TRUE(script.Ran()) << c.what;
  }
}

struct SeenDialog {
  std::wstring title;
  std::vector<std::wstring> buttons;  // in the order they stand, left to right
  bool owner_enabled = true;
  POINT centre_offset{};  // from the screen's centre
  bool has_icon = false;
};

// Gathers what a test compares: title, owner state, offset from the screen's centre, button
// captions and whether an icon is shown.
SeenDialog Look(HWND dialog, HWND owner) {
  SeenDialog seen;
  seen.title = WindowText(dialog);
  seen.owner_enabled = IsWindowEnabled(owner) != 0;
  RECT bounds;
  GetWindowRect(dialog, &bounds);
  // Halves are floored on both sides: a dialog from 700 to 1220 on a 1920 wide screen has its
  // middle at 960, an offset of 0.
  seen.centre_offset = {(bounds.left + bounds.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2,
                        (bounds.top + bounds.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2};
  std::vector<std::pair<LONG, std::wstring>> buttons;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[32] = {};
    GetClassNameW(child, name, 32);
    RECT at;
    GetWindowRect(child, &at);
    // Child order follows the Z order, not the layout, so each button's left edge is kept for
    // sorting.
    if (std::wstring(name) == L"Button") buttons.emplace_back(at.left, WindowText(child));
    // An icon counts only if the static is of the icon type and actually holds an icon handle.
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
        SendMessageW(child, STM_GETICON, 0, 0) != 0) {
      seen.has_icon = true;
    }
  }
  // Pairs sort by left edge first, which gives the buttons left to right.
  std::sort(buttons.begin(), buttons.end());
  for (const auto& [left, text] : buttons) seen.buttons.push_back(text);
  return seen;
}

TEST(Win32MessageDialog, ShowsTitleIconAndButtonsCentredOverADisabledOwner) {
  HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                               nullptr, nullptr, nullptr);
  const struct {
    MessageType type;
    std::vector<DialogButton> buttons;
    std::wstring title;
    std::vector<std::wstring> captions;
  } cases[] = {
      {MessageType::Confirmation,
       kQuestion,
       L"Confirmación",
       {L"&Sí", L"&No", L"Cancelar", L"Sí a &todo"}},
      {MessageType::Warning, {DialogButton::Ok}, L"Advertencia", {L"Aceptar"}},
      {MessageType::Error,
       {DialogButton::Cancel, DialogButton::Ok},
       L"Error",
       {L"Cancelar", L"Aceptar"}},
  };
  for (const auto& c : cases) {
    SeenDialog seen;
    DialogScript script([&](HWND dialog) {
      seen = Look(dialog, owner);
      PressCloseBox(dialog);
    });
    // The text holds a line break and a single ampersand, which must not disturb the title,
    // buttons or placement.
    ShowMessageDialog(owner, "Existe una Versión Más Nueva\r\ndel Archivo 'R&D.exe'", c.type,
                      c.buttons);
    EXPECT_EQ(seen.title, c.title);
    EXPECT_EQ(seen.buttons, c.captions);
    EXPECT_TRUE(seen.has_icon);
    EXPECT_FALSE(seen.owner_enabled) << "the owner waits while the dialog is up";
    // The sum of both offsets may be up to 2, allowing for rounding of halves.
    EXPECT_LE(std::abs(seen.centre_offset.x) + std::abs(seen.centre_offset.y), 2);
    EXPECT_TRUE(IsWindowEnabled(owner)) << "and takes input again afterwards";
  }
  DestroyWindow(owner);
}

// The question for a file deep in a tree of folders: the dialog stays on the screen, no wider
// than two thirds of its work area, with nothing of the text lost and the question whole.
TEST(Win32MessageDialog, LongPathWrapsWithinTheScreen) {
  // Repeating a folder name and cutting at exactly 300 characters gives one long path with no
  // spaces to break at.
  std::string path = "C:\\Compartido";
  while (path.size() < 300) path += "\\Programas_de_Contabilidad";
  path.resize(300);
  const std::string text =
      "Existe una Versión Más Nueva del Archivo '" + path + "'. ¿ Desea Actualizarlo ?";
  RECT bounds{};
  RECT work{};
  std::wstring shown;
  DialogScript script([&](HWND dialog) {
    GetWindowRect(dialog, &bounds);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      wchar_t name[32] = {};
      GetClassNameW(child, name, 32);
      // The last Static child with text is taken as the message; the icon's static has none.
      if (std::wstring(name) == L"Static" && !WindowText(child).empty()) shown = WindowText(child);
    }
    PressKey(dialog, VK_ESCAPE);
  });
  ShowMessageDialog(nullptr, text, MessageType::Confirmation, kQuestion);
  ASSERT_TRUE(script.Ran());

  const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  EXPECT_TRUE(bounds.left >= work.left && bounds.top >= work.top && bounds.right <= work.right &&
              bounds.bottom <= work.bottom)
      << "screen " << screen.cx << "x" << screen.cy << ", dialog " << bounds.right - bounds.left
      << "x" << bounds.bottom - bounds.top;
  // Integer division: a 1920 wide work area allows at most 1280.
  EXPECT_LE(bounds.right - bounds.left, (work.right - work.left) * 2 / 3);
  const auto without = [](std::wstring from, const std::wstring& what) {
    // Removes every occurrence from a copy, so the caller's string stays as it was.
    for (std::size_t at; (at = from.find(what)) != std::wstring::npos;) from.erase(at, what.size());
    return from;
  };
  // Each line break is two characters, so at least 4 removed means at least two breaks.
  EXPECT_GE(shown.size() - without(shown, L"\r\n").size(), 4u) << "the path takes lines of its own";
  EXPECT_NE(shown.find(L"¿ Desea Actualizarlo ?"), std::wstring::npos) << "on one line";
  // With breaks and spaces removed, the shown text must equal the UTF-8 text widened: wrapping may
  // turn spaces into breaks but drops nothing else.
  EXPECT_EQ(without(without(shown, L"\r\n"), L" "), without(nur::WideFromUtf8(text), L" "));
}

}  // namespace

}  // namespace nur::win32
