#include "platform/win32/win32_progress_cyl.h"

#include <progresscyl/win32_progress_cyl_class.h>

#include "platform/win32/win32_dib.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_progress_cyl_messages.h"
#include "platform/win32/win32_system_colors.h"

namespace nur::win32 {
namespace {

// The window's extra bytes hold its Win32ProgressCyl (GWLP_USERDATA stays the application's).
constexpr int kStateSlot = 0;

// The module this code is linked into: the class belongs to it.
HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ThisModule), &module);
  return module;
}

// One WM_PAINT, from BeginPaint to EndPaint on every way out (a paint left open would be asked
// for again and again), its device context lent to `dc` meanwhile.
class PaintScope {
 public:
  PaintScope(HWND window, HDC& dc) : window_(window), dc_(dc) { dc_ = BeginPaint(window, &paint_); }
  ~PaintScope() {
    EndPaint(window_, &paint_);
    dc_ = nullptr;
  }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  const RECT& Area() const { return paint_.rcPaint; }

 private:
  HWND window_;
  HDC& dc_;
  PAINTSTRUCT paint_;
};

}  // namespace

Win32ProgressCyl* Win32ProgressCyl::FromHandle(HWND window) {
  if (window == nullptr || GetClassLongPtrW(window, GCLP_WNDPROC) !=
                               reinterpret_cast<ULONG_PTR>(&Win32ProgressCyl::Procedure)) {
    return nullptr;
  }
  return reinterpret_cast<Win32ProgressCyl*>(GetWindowLongPtrW(window, kStateSlot));
}

Win32ProgressCyl::Win32ProgressCyl(HWND window) : window_(window) {
  control_.SetSystemColors(Win32SystemColors());
  control_.SysColorChange();
  control_.SetHost(this);
  // A bar made for a PBS_VERTICAL window stands upright, as the system's does.
  if ((GetWindowLongW(window, GWL_STYLE) & PBS_VERTICAL) != 0) {
    control_.SetOrientation(pcyl::pbVertical);
  }
}

void Win32ProgressCyl::SetOrigin(POINT origin) {
  const RECT bounds = Bounds();
  origin_ = origin;
  following_window_ = true;
  control_.SetBounds(bounds.left - origin.x, bounds.top - origin.y, control_.Width(),
                     control_.Height());
  following_window_ = false;
}

RECT Win32ProgressCyl::Bounds() const {
  const int left = origin_.x + control_.Left();
  const int top = origin_.y + control_.Top();
  return {left, top, left + control_.Width(), top + control_.Height()};
}

// The window was created, moved or sized: the control takes its client area (a border, if the
// window has one, lies around the bar).
void Win32ProgressCyl::FollowWindow() {
  RECT client;
  GetClientRect(window_, &client);
  MapWindowPoints(window_, GetParent(window_), reinterpret_cast<POINT*>(&client), 2);
  following_window_ = true;
  control_.SetBounds(client.left - origin_.x, client.top - origin_.y, client.right - client.left,
                     client.bottom - client.top);
  following_window_ = false;
}

void Win32ProgressCyl::Paint() {
  const PaintScope paint(window_, paint_dc_);
  copied_ = false;
  control_.Paint();
  // A bar too small for its frames composes nothing: the window still shows no stale pixels.
  if (!copied_) {
    const pcyl::Rgb color = control_.SystemColors().Resolve(control_.Color());
    const GdiObject<HBRUSH> brush(CreateSolidBrush(RGB(color.red, color.green, color.blue)));
    FillRect(paint_dc_, &paint.Area(), brush.get());
  }
}

// Entering is seen on the first move inside; leaving is reported only when asked for.
void Win32ProgressCyl::MouseMove() {
  if (mouse_inside_) return;
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = window_;
  mouse_inside_ = TrackMouseEvent(&track) != 0;
  control_.MouseEnter();
}

// At once, as the control expects; a hidden window shows nothing.
void Win32ProgressCyl::Refresh(pcyl::TProgressCyl& control) {
  if (IsWindowVisible(window_)) control.Paint();
}

// Also reached outside WM_PAINT (a refresh, the mouse): then through the window's own DC.
void Win32ProgressCyl::CopyToScreen(const pcyl::FrameBuffer& frame) {
  // The FrameBuffer's bytes are a top-down 24-bit DIB as they stand.
  const BITMAPINFO info = TopDownBitmapInfo(frame.Width(), frame.Height(), 24);
  const auto copy = [&](HDC dc) {
    SetDIBitsToDevice(dc, 0, 0, frame.Width(), frame.Height(), 0, 0, 0, frame.Height(),
                      frame.Bytes(), &info, DIB_RGB_COLORS);
  };
  if (paint_dc_ != nullptr) {
    copy(paint_dc_);
    copied_ = true;
  } else {
    const WindowDc dc(window_);
    copy(dc.get());
  }
}

// A write of the control's own bounds moves or sizes the window around them; the control keeps
// what was written even where the window cannot follow (a negative size).
void Win32ProgressCyl::BoundsChanged(int, int, int, int) {
  if (following_window_) return;
  RECT bounds = Bounds();
  AdjustWindowRectEx(&bounds, static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE)));
  following_window_ = true;
  SetWindowPos(window_, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
               bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
  following_window_ = false;
}

LRESULT CALLBACK Win32ProgressCyl::Procedure(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  // Nothing may be thrown into the system's code: a failure is the window's answer instead.
  try {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrW(window, kStateSlot,
                        reinterpret_cast<LONG_PTR>(new Win32ProgressCyl(window)));
    }
    auto* self = reinterpret_cast<Win32ProgressCyl*>(GetWindowLongPtrW(window, kStateSlot));
    if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrW(window, kStateSlot, 0);
      delete self;
      return DefWindowProcW(window, message, wparam, lparam);
    }
    return self->HandleMessage(message, wparam, lparam);
  } catch (...) {
    return message == WM_NCCREATE ? FALSE : 0;
  }
}

LRESULT Win32ProgressCyl::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  if (ProgressCylMessage(control_, message, wparam, lparam, result)) return result;
  switch (message) {
    case WM_CREATE: FollowWindow(); return 0;
    case WM_WINDOWPOSCHANGED:
      if ((reinterpret_cast<const WINDOWPOS*>(lparam)->flags & (SWP_NOMOVE | SWP_NOSIZE)) !=
          (SWP_NOMOVE | SWP_NOSIZE)) {
        FollowWindow();
      }
      break;                       // on to WM_SIZE and WM_MOVE
    case WM_ERASEBKGND: return 1;  // the bar covers every pixel: erasing first would only flicker
    case WM_PAINT: Paint(); return 0;
    case WM_MOUSEMOVE: MouseMove(); return 0;
    case WM_MOUSELEAVE:
      if (!mouse_inside_) return 0;
      mouse_inside_ = false;
      control_.MouseLeave();
      return 0;
    case WM_SYSCOLORCHANGE:
      control_.SetSystemColors(Win32SystemColors());
      control_.SysColorChange();
      return 0;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

}  // namespace nur::win32

// The window class's entry points: C functions at global scope, as any Win32 program calls them.
extern "C" ATOM ProgressCylRegisterClass(void) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  // Global: found whatever instance handle CreateWindowEx or a dialog template gives.
  window_class.style = CS_GLOBALCLASS;
  window_class.lpfnWndProc = &nur::win32::Win32ProgressCyl::Procedure;
  window_class.cbWndExtra = sizeof(nur::win32::Win32ProgressCyl*);
  window_class.hInstance = nur::win32::ThisModule();
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = PROGRESSCYL_CLASSW;
  const ATOM atom = RegisterClassExW(&window_class);
  if (atom != 0 || GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return atom;
  return static_cast<ATOM>(
      GetClassInfoExW(window_class.hInstance, PROGRESSCYL_CLASSW, &window_class));
}

extern "C" BOOL ProgressCylUnregisterClass(void) {
  return UnregisterClassW(PROGRESSCYL_CLASSW, nur::win32::ThisModule());
}
