#include "platform/win32/win32_message_dialog.h"

#include <algorithm>
#include <optional>

#include "platform/win32/win32_error.h"
#include "platform/win32/win32_handles.h"
#include "updater/wide_text_win32.h"
#include "updater/window/message_dialog.h"

namespace nur::win32 {

using nur::DialogButton;
using nur::MessageType;

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 6;  // between buttons
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonPadding = 12;   // each side of a caption wider than the button
constexpr int kFirstButtonId = 100;  // clear of IDOK and IDCANCEL, which Enter and Escape send

const wchar_t* TypeIcon(MessageType type) {
  switch (type) {
    case MessageType::Error: return IDI_ERROR;
    case MessageType::Warning: return IDI_WARNING;
    case MessageType::Confirmation: return IDI_QUESTION;
  }
  return IDI_INFORMATION;
}

int ButtonId(DialogButton button) { return kFirstButtonId + static_cast<int>(button); }

// An empty dialog box: the controls are added when it is created.
struct alignas(DWORD) EmptyDialogTemplate {
  DLGTEMPLATE header;
  WORD menu = 0;
  WORD window_class = 0;
  WORD title = 0;
};

SIZE TextExtent(HDC dc, const std::wstring& text, UINT format) {
  RECT bounds{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, format | DT_CALCRECT);
  return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// The widest the text may be for the dialog, frame included, to keep within two thirds of the
// work area, with the text starting `text_left` into the client area.
int MaxTextWidth(HWND dialog, int text_left) {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, GetWindowLongW(dialog, GWL_STYLE), FALSE,
                     GetWindowLongW(dialog, GWL_EXSTYLE));
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // The static control is a pixel wider than its text (see Build).
  return nur::MaxDialogWidth(work.right - work.left) - (frame.right - frame.left) - text_left -
         kMargin - 1;
}

class MessageDialog {
 public:
  MessageDialog(const std::string& text, MessageType type, std::vector<DialogButton> buttons,
                const std::string& title)
      : text_(text),
        title_(nur::WideFromUtf8(title.empty() ? nur::DialogTitle(type) : title)),
        icon_(LoadIconW(nullptr, TypeIcon(type))),
        buttons_(std::move(buttons)),
        default_button_(nur::DefaultButton(buttons_)),
        escape_answer_(nur::EscapeAnswer(buttons_)) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    font_ = FontHandle(CreateFontIndirectW(&metrics.lfMessageFont));
  }

  DialogButton Run(HWND owner) {
    EmptyDialogTemplate layout{};
    layout.header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const INT_PTR answer = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &layout.header, owner,
                                                   &Procedure, reinterpret_cast<LPARAM>(this));
    if (answer == -1) ThrowLastError("DialogBoxIndirectParam");
    // A quit message ends the dialog's loop with no answer given: the program is ending.
    return answer_.value_or(escape_answer_);
  }

 private:
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      reinterpret_cast<MessageDialog*>(lparam)->Build(dialog);
      return FALSE;  // the focus is set
    }
    auto* self = reinterpret_cast<MessageDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (self == nullptr) return FALSE;
    switch (message) {
      case WM_COMMAND: self->Answer(dialog, LOWORD(wparam)); return TRUE;
      case WM_CLOSE: self->End(dialog, self->escape_answer_); return TRUE;
    }
    return FALSE;
  }

  // A button's id answers that button; anything else (IDCANCEL from Escape) the escape answer.
  void Answer(HWND dialog, int id) {
    DialogButton answer = escape_answer_;
    for (DialogButton button : buttons_) {
      if (ButtonId(button) == id) answer = button;
    }
    End(dialog, answer);
  }

  void End(HWND dialog, DialogButton answer) {
    answer_ = answer;
    EndDialog(dialog, 0);
  }

  HWND AddControl(HWND dialog, const wchar_t* window_class, const std::wstring& text, DWORD style,
                  int id) {
    HWND control = CreateWindowExW(0, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0,
                                   0, 0, 0, dialog, reinterpret_cast<HMENU>(INT_PTR{id}),
                                   GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    return control;
  }

  // The icon at the top left, the text beside it, the buttons in a centred row below.
  void Build(HWND dialog) {
    SetWindowTextW(dialog, title_.c_str());
    const WindowDc dc(dialog);
    const Selection selected(dc.get(), font_.get());
    const int icon_size = GetSystemMetrics(SM_CXICON);
    const int text_left = kMargin + icon_size + kMargin;
    // Long text (a path) is broken into lines, so that the dialog stays on the screen.
    const std::wstring wrapped = nur::WideFromUtf8(
        nur::WrapMessage(text_, MaxTextWidth(dialog, text_left), [&dc](const std::string& line) {
          return TextExtent(dc.get(), nur::WideFromUtf8(line), DT_SINGLELINE | DT_NOPREFIX).cx;
        }));
    const SIZE text = TextExtent(dc.get(), wrapped, DT_NOPREFIX);
    const int body_height = std::max<int>(icon_size, text.cy);

    std::vector<int> widths;
    int row_width = -kGap;
    for (DialogButton button : buttons_) {
      const std::wstring caption = nur::WideFromUtf8(nur::ButtonCaption(button));
      widths.push_back(
          std::max<int>(kButtonWidth, TextExtent(dc.get(), caption, 0).cx + 2 * kButtonPadding));
      row_width += widths.back() + kGap;
    }
    // A pixel more than measured keeps the static control from wrapping the last word.
    const int client_width =
        std::max<int>(text_left + text.cx + 1 + kMargin, row_width + 2 * kMargin);
    const int row_top = kMargin + body_height + kMargin;
    const int client_height = row_top + kButtonHeight + kMargin;

    HWND icon = AddControl(dialog, L"STATIC", L"", SS_ICON, -1);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
    MoveWindow(icon, kMargin, kMargin, icon_size, icon_size, FALSE);
    HWND message = AddControl(dialog, L"STATIC", wrapped, SS_LEFT | SS_NOPREFIX, -1);
    MoveWindow(message, text_left, kMargin + (body_height - text.cy) / 2, text.cx + 1, text.cy,
               FALSE);

    int left = (client_width - row_width) / 2;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
      const DialogButton button = buttons_[i];
      const bool is_default = button == default_button_;
      HWND push = AddControl(dialog, L"BUTTON", nur::WideFromUtf8(nur::ButtonCaption(button)),
                             WS_TABSTOP | (is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
                             ButtonId(button));
      MoveWindow(push, left, row_top, widths[i], kButtonHeight, FALSE);
      left += widths[i] + kGap;
      if (is_default) {
        SendMessageW(dialog, DM_SETDEFID, ButtonId(button), 0);
        SetFocus(push);
      }
    }

    RECT outer{0, 0, client_width, client_height};
    AdjustWindowRectEx(&outer, GetWindowLongW(dialog, GWL_STYLE), FALSE,
                       GetWindowLongW(dialog, GWL_EXSTYLE));
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }

  std::string text_;
  std::wstring title_;
  HICON icon_;  // a shared system icon: not ours to free
  std::vector<DialogButton> buttons_;
  DialogButton default_button_;
  DialogButton escape_answer_;
  std::optional<DialogButton> answer_;
  FontHandle font_;
};

}  // namespace

DialogButton ShowMessageDialog(HWND owner, const std::string& text, MessageType type,
                               const std::vector<DialogButton>& buttons, const std::string& title) {
  MessageDialog dialog(text, type, buttons, title);
  return dialog.Run(owner);
}

}  // namespace nur::win32
