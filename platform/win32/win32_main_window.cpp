/*
 * Builds and runs the main window: a borderless popup laid out from the shared layout description,
 * made of drawn parts, static child windows and the cylinder progress bar. The window procedure
 * finds its TfmMain through GWLP_USERDATA, set on WM_NCCREATE from the creation parameter and
 * cleared when the object goes. Activation or paint posts a private message when run_ allows it;
 * handling that message runs the form-show handler through run_, which also governs close requests
 * and dialogs while the pass runs. An accepted WM_CLOSE destroys the window and posts WM_QUIT for
 * the entry's message loop.
 */
#include "platform/win32/win32_main_window.h"

#include <progresscyl/win32_progress_cyl_class.h>

#include <stdexcept>

#include "platform/win32/win32_error.h"
#include "platform/win32/win32_message_dialog.h"
#include "platform/win32/win32_system_colors.h"
#include "updater/wide_text_win32.h"
#include "updater/window/main_window_layout.h"

namespace nur::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"TfmMain";
// Posted to start the pass from the message loop.
constexpr UINT kFormShowMessage = WM_APP + 1;

// The progress bar: a child window of the control's class, which paints itself. The control's
// bounds count from its parent component's area, at `origin`.
class ProgressPart : public Win32Part {
 public:
  ProgressPart(HWND window, RECT clip, POINT origin, RECT bounds) : Win32Part(clip) {
    // Registering again is harmless; only a 0 atom is a failure.
    if (ProgressCylRegisterClass() == 0) ThrowLastError("RegisterClassEx(ProgressCyl)");
    handle_ = WindowHandle(CreateWindowExW(0, PROGRESSCYL_CLASSW, L"", WS_CHILD | WS_VISIBLE,
                                           bounds.left, bounds.top, bounds.right - bounds.left,
                                           bounds.bottom - bounds.top, window, nullptr,
                                           GetModuleHandleW(nullptr), nullptr));
    if (handle_.get() == nullptr) ThrowLastError("CreateWindowEx(ProgressCyl)");
    bar = Win32ProgressCyl::FromHandle(handle_.get());
    // The parent's top-left, since the control's bounds count from its parent component's area.
    bar->SetOrigin(origin);
  }
  void Paint(HDC, const pcyl::SystemColorTable&) override {}

  // Read by BuildLayout to apply the layout's properties and kept there as ProgressCyl1.
  Win32ProgressCyl* bar = nullptr;

 private:
  // Destroying it destroys the bar window when the part goes.
  WindowHandle handle_;
};

void RegisterWindowClass() {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // Already registered in this process: the existing class is kept.
  if (GetClassInfoExW(GetModuleHandleW(nullptr), kWindowClass, &existing)) return;
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  // The static procedure routes each message to the TfmMain stored with the window.
  window_class.lpfnWndProc = &TfmMain::Procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  // Icon resource 1 of the executable; a missing one leaves the hIcon null.
  window_class.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = kWindowClass;
  if (RegisterClassExW(&window_class) == 0) ThrowLastError("RegisterClassEx");
}

// E.g. {0, 0, 100, 20} moved by {5, 8} gives {5, 8, 105, 28}.
RECT Offset(const RECT& rect, POINT by) {
  return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

}  // namespace

TfmMain::TfmMain(Handler form_show)
    : form_show_(std::move(form_show)), colors_(Win32SystemColors()) {
  RegisterWindowClass();
  const nur::MainWindowLayout& layout = nur::MainWindow();
  // Borderless: the window is exactly its client area.
  HWND window =
      CreateWindowExW(WS_EX_APPWINDOW, kWindowClass, nur::WideFromUtf8(kApplicationTitle).c_str(),
                      WS_POPUP | WS_CLIPCHILDREN, 0, 0, layout.client_width, layout.client_height,
                      nullptr, nullptr, GetModuleHandleW(nullptr), this);
  // `this` went in as the creation parameter, so messages during creation already reached this
  // object through WM_NCCREATE.
  if (window == nullptr) ThrowLastError("CreateWindowEx(TfmMain)");
  // From here a throw in the constructor still destroys the window, since window_ is an already
  // built member.
  window_ = WindowHandle(window);
  try {
    // Any part that fails to build throws out of here.
    BuildLayout();
  } catch (...) {
    // Cleared so the messages sent while the window is destroyed find no half-built object.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);  // no destructor runs to do it
    throw;
  }
}

// From here on the window's messages find no TfmMain; the parts (the static texts are child
// windows) go before the window.
TfmMain::~TfmMain() {
  // Skipped when the window has already been destroyed and forgotten.
  if (window_.get() != nullptr) SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
}

void TfmMain::BuildLayout() {
  const nur::MainWindowLayout& layout = nur::MainWindow();
  HWND window = window_.get();
  // areas[i] is component i's rectangle; a parent must come earlier in the list, or at() throws.
  std::vector<RECT> areas;  // each created component's area, in window coordinates
  for (const nur::ComponentLayout& component : layout.components) {
    // The window parent stands for the whole client area.
    const RECT parent = component.parent == nur::kWindowParent
                            ? RECT{0, 0, layout.client_width, layout.client_height}
                            : areas.at(component.parent);
    // E.g. a parent at {10, 20, ...} and a component at left 5, top 4 give origin {15, 24}.
    const POINT origin{parent.left + component.left, parent.top + component.top};
    // The component's own rectangle in window coordinates, kept as the area for its children.
    const RECT stored = Offset({0, 0, component.width, component.height}, origin);
    switch (component.kind) {
      case nur::ComponentKind::Panel:
        // Each part is clipped to its parent's area when painted.
        parts_.push_back(
            std::make_unique<Win32Panel>(parent, stored, layout.color, component.bevel_outer));
        break;
      case nur::ComponentKind::Label:
        parts_.push_back(std::make_unique<Win32Label>(window, parent, origin,
                                                      component.font.value_or(layout.font),
                                                      layout.color, component.caption));
        break;
      case nur::ComponentKind::StaticText:
        parts_.push_back(std::make_unique<Win32StaticText>(window, parent, origin,
                                                           component.font.value_or(layout.font),
                                                           layout.color, component.caption));
        break;
      case nur::ComponentKind::Image:
        parts_.push_back(std::make_unique<Win32Image>(
            parent, origin, LoadPictureResource(nur::WideFromUtf8(component.picture))));
        break;
      case nur::ComponentKind::ProgressCyl: {
        auto part =
            std::make_unique<ProgressPart>(window, parent, POINT{parent.left, parent.top}, stored);
        // The control's properties come from the shared layout once it exists.
        nur::ApplyProgressCyl1Layout(part->bar->Control());
        parts_.push_back(std::move(part));
        break;
      }
    }
    // Every component adds an area, whatever its kind, so indexes stay equal to component
    // positions.
    areas.push_back(stored);
  }
  // at() throws on an index outside the parts; the casts below assume each name has the kind the
  // layout gives it.
  const auto named = [&](const char* name) { return parts_.at(layout.IndexOf(name)).get(); };
  Panel1 = static_cast<Win32Panel*>(named("Panel1"));
  Label1 = static_cast<Win32Label*>(named("Label1"));
  Image1 = static_cast<Win32Image*>(named("Image1"));
  Label2 = static_cast<Win32Label*>(named("Label2"));
  StaticText1 = static_cast<Win32StaticText*>(named("StaticText1"));
  StaticText2 = static_cast<Win32StaticText*>(named("StaticText2"));
  // The control itself is kept, not the part that owns its window.
  ProgressCyl1 = static_cast<ProgressPart*>(named("ProgressCyl1"))->bar;
}

void TfmMain::Show() {
  RECT bounds;
  GetWindowRect(window_.get(), &bounds);
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  // Centres on the screen, e.g. a 400-pixel window on a 1920-pixel screen goes to x 760.
  SetWindowPos(window_.get(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(window_.get(), SW_SHOW);
  // The pass starts on activation; without a window manager nobody else activates the window.
  SetForegroundWindow(window_.get());
}

nur::DialogButton TfmMain::ShowMessage(const std::string& text, nur::MessageType type,
                                       const std::vector<nur::DialogButton>& buttons,
                                       const std::string& title) {
  // Once an end is requested, no dialog is shown and the answer is Cancel.
  if (run_.EndRequested()) return nur::DialogButton::Cancel;
  return ShowMessageDialog(window_.get(), text, type, buttons, title);
}

void TfmMain::Close() {
  // run_ decides whether the close is posted now or waits for the pass to return.
  if (run_.QueueClose()) PostMessageW(window_.get(), WM_CLOSE, 0, 0);
}

void TfmMain::WindowUp() {
  // Activation comes again each time a dialog hands the focus back: start only once, and from
  // the message loop rather than inside the activation or the paint, since the pass shows
  // dialogs and handles messages itself for as long as it takes.
  if (run_.WindowUp()) PostMessageW(window_.get(), kFormShowMessage, 0, 0);
}

void TfmMain::FormShow() {
  // The first callback runs the pass, the second shows an error text in a box; the result says
  // whether to close afterwards.
  const bool close = run_.Run([this] { return form_show_(*this); },
                              [this](const std::string& text) {
                                ShowMessage(text, nur::MessageType::Error, {nur::DialogButton::Ok},
                                            kApplicationTitle);
                              });
  if (close) Close();
}

void TfmMain::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_.get(), &paint);
  for (const std::unique_ptr<Win32Part>& part : parts_) {
    // Each part gets its own clip, restored afterwards so the next part starts from the paint's
    // own clip.
    const int saved = SaveDC(dc);
    const RECT& clip = part->Clip();
    // Narrows the update region to the part's parent area, so a part never paints outside it.
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    part->Paint(dc, colors_);
    RestoreDC(dc, saved);
  }
  EndPaint(window_.get(), &paint);
}

LRESULT CALLBACK TfmMain::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // The first message that carries the creation parameter; messages before it find no object and
  // go to DefWindowProcW.
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  // Zero after the destructor or a failed constructor cleared it.
  auto* self = reinterpret_cast<TfmMain*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return self->HandleMessage(window, message, wparam, lparam);
}

LRESULT TfmMain::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // Nonzero tells the system the background is already erased.
    case WM_ERASEBKGND: return 1;  // the parts cover every pixel: erasing first would only flicker
    case WM_PAINT:
      Paint();
      // A window shown but never activated still starts the pass from its paint.
      WindowUp();  // shown but perhaps never activated
      return 0;
    case WM_CTLCOLORSTATIC:
      for (const std::unique_ptr<Win32Part>& part : parts_) {
        // Only the static text whose handle sent the message answers; any other control falls
        // through to the default colours.
        const auto* text = dynamic_cast<const Win32StaticText*>(part.get());
        if (text != nullptr && text->Handle() == reinterpret_cast<HWND>(lparam)) {
          return reinterpret_cast<LRESULT>(
              text->ControlColors(reinterpret_cast<HDC>(wparam), colors_));
        }
      }
      break;
    case WM_ACTIVATE:
      // Both kinds of activation, by click or otherwise, count; only deactivation is ignored.
      if (LOWORD(wparam) != WA_INACTIVE) WindowUp();
      break;
    // Runs the pass synchronously; it may show dialogs and handle messages itself before
    // returning.
    case kFormShowMessage: FormShow(); return 0;
    case WM_SYSCOLORCHANGE:
      // Re-read so later paints and control colours use the new system colours.
      colors_ = Win32SystemColors();
      // As to a common control; the notice may come while the window is still being made.
      if (ProgressCyl1 != nullptr) SendMessageW(ProgressCyl1->Handle(), message, wparam, lparam);
      // RDW_ALLCHILDREN also repaints the static texts and the bar.
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
      return 0;
    case WM_CLOSE:
      // While the pass runs the request is remembered: every later dialog answers Cancel, and
      // the window closes once the pass has returned.
      if (run_.CloseRequested()) {
        // Destroying the window and then posting WM_QUIT ends the GetMessageW loop in the
        // program's entry.
        DestroyWindow(window);
        PostQuitMessage(0);
      }
      return 0;
    // The handle is dead from here: Forget keeps window_ from destroying it again and the
    // destructor from touching its user data.
    case WM_NCDESTROY: window_.Forget(); break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace nur::win32
