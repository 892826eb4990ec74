/*
 * Builds the main window's drawn parts and their GDI helpers. Labels and static texts measure
 * their caption with DrawText in calculation mode, using the same format flags as painting, so the
 * measured box matches what is drawn. Panels, labels and images paint onto a DC the window hands
 * them, resolving layout colours through the system colour table at paint time. A static text is
 * instead a STATIC child window, and its colours are given when its parent answers
 * WM_CTLCOLORSTATIC. Each part owns its font, and the static text also owns its child window.
 */
#include "platform/win32/win32_layout_parts.h"

#include "platform/win32/win32_error.h"
#include "platform/win32/win32_text_renderer.h"
#include "updater/wide_text_win32.h"
#include "updater/window/panel_bevel.h"

namespace nur::win32 {

namespace {

// Single line without DT_NOPREFIX, so DrawText applies the "&" rule both when measuring and when
// drawing, and the two sizes agree.
constexpr UINT kCaptionFormat = DT_LEFT | DT_TOP | DT_SINGLELINE;

COLORREF ToColorRef(pcyl::Rgb color) { return RGB(color.red, color.green, color.blue); }

// The caption's size in its font, with the "&" rule applied.
SIZE CaptionExtent(HWND window, HFONT font, const std::wstring& caption) {
  const WindowDc dc(window);
  const Selection selected(dc.get(), font);
  // DT_CALCRECT draws nothing and only moves right and bottom out from this zero origin, so they
  // come back as the caption's width and height.
  RECT bounds{0, 0, 0, 0};
  DrawTextW(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &bounds,
            kCaptionFormat | DT_CALCRECT);
  return {bounds.right, bounds.bottom};
}

// The control is sized to the caption measured in `font`, the same font it is then given, so its
// box fits the text it draws.
HWND CreateStaticControl(HWND window, POINT origin, HFONT font, const std::wstring& caption) {
  const SIZE size = CaptionExtent(window, font, caption);
  HWND control = CreateWindowExW(0, L"STATIC", caption.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT,
                                 origin.x, origin.y, size.cx, size.cy, window, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  if (control == nullptr) ThrowLastError("CreateWindowEx(STATIC)");
  // FALSE: no repaint now, since the control is painted later anyway; the font stays owned by the
  // caller, who must keep it alive while the control exists.
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

}  // namespace

FontHandle CreateLayoutFont(const pcyl::TFont& font) {
  // The layout's font description is converted to the wide LOGFONT that CreateFontIndirectW takes.
  const LOGFONTW description = WideLogFont(pcyl::LogFontOf(font));
  FontHandle handle(CreateFontIndirectW(&description));
  // A null font throws here; the owner then holds nothing to delete.
  if (handle.get() == nullptr) ThrowLastError("CreateFontIndirect");
  return handle;
}

void FillSolid(HDC dc, const RECT& rect, pcyl::Rgb color) {
  // The stock DC brush takes its colour from SetDCBrushColor, so no brush is created or freed for
  // each fill.
  SetDCBrushColor(dc, ToColorRef(color));
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

Win32Panel::Win32Panel(RECT clip, RECT bounds, pcyl::TColor color, pcyl::TBevelCut bevel_outer)
    : Win32Part(clip), bounds_(bounds), color_(color), bevel_outer_(bevel_outer) {}

void Win32Panel::Paint(HDC dc, const pcyl::SystemColorTable& colors) {
  // The face first, then each bevel stroke over it; stroke offsets count from the panel's
  // top-left, e.g. bounds {10, 20, 110, 60} and a stroke at 0, 0 of 100 by 1 fill {10, 20, 110,
  // 21}.
  FillSolid(dc, bounds_, colors.Resolve(color_));
  const int width = bounds_.right - bounds_.left;
  const int height = bounds_.bottom - bounds_.top;
  for (const nur::BevelStroke& stroke : nur::PanelBevel(bevel_outer_, width, height)) {
    const int left = bounds_.left + stroke.left;
    const int top = bounds_.top + stroke.top;
    FillSolid(dc, {left, top, left + stroke.width, top + stroke.height},
              colors.Resolve(stroke.color));
  }
}

Win32Label::Win32Label(HWND window, RECT clip, POINT origin, const pcyl::TFont& font,
                       pcyl::TColor background, const std::string& caption)
    : Win32Part(clip),
      window_(window),
      font_(CreateLayoutFont(font)),
      text_color_(font.Color),
      background_(background),
      caption_(caption),
      bounds_{origin.x, origin.y, origin.x, origin.y} {
  // bounds_ starts empty at the origin; measuring grows its right and bottom. Every member, the
  // font included, is already made when the body runs.
  FitToCaption();
}

void Win32Label::SetCaption(const std::string& caption) {
  // An unchanged caption skips measuring and repainting.
  if (caption == caption_) return;
  caption_ = caption;
  // The old box is invalidated before resizing and the new one after, so a shorter caption leaves
  // none of the longer one's pixels; FALSE, since Paint fills its own background.
  InvalidateRect(window_, &bounds_, FALSE);
  FitToCaption();
  InvalidateRect(window_, &bounds_, FALSE);
}

void Win32Label::FitToCaption() {
  // Measured in the label's own font, so the box matches what Paint draws.
  const SIZE size = CaptionExtent(window_, font_.get(), nur::WideFromUtf8(caption_));
  bounds_.right = bounds_.left + size.cx;
  bounds_.bottom = bounds_.top + size.cy;
}

void Win32Label::Paint(HDC dc, const pcyl::SystemColorTable& colors) {
  // The whole box is filled opaquely first; the text is then drawn transparently over it.
  FillSolid(dc, bounds_, colors.Resolve(background_));
  const Selection selected(dc, font_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(colors.Resolve(text_color_)));
  const std::wstring caption = nur::WideFromUtf8(caption_);
  // A copy, since DrawTextW takes a non-const rectangle.
  RECT bounds = bounds_;
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &bounds, kCaptionFormat);
}

Win32Image::Win32Image(RECT clip, POINT origin, Picture picture)
    : Win32Part(clip), origin_(origin), picture_(std::move(picture)) {}

// No colours are needed: the picture is drawn as it is.
void Win32Image::Paint(HDC dc, const pcyl::SystemColorTable&) {
  DrawPicture(dc, origin_.x, origin_.y, picture_);
}

// font_ is declared before handle_, so the font exists when the control is created and handed it,
// and the control is destroyed before the font is deleted.
Win32StaticText::Win32StaticText(HWND window, RECT clip, POINT origin, const pcyl::TFont& font,
                                 pcyl::TColor background, const std::string& caption)
    : Win32Part(clip),
      font_(CreateLayoutFont(font)),
      text_color_(font.Color),
      background_(background),
      handle_(CreateStaticControl(window, origin, font_.get(), nur::WideFromUtf8(caption))) {}

HBRUSH Win32StaticText::ControlColors(HDC dc, const pcyl::SystemColorTable& colors) const {
  // Text background and brush share one resolved colour, so the cells behind the characters match
  // the rest of the control; the returned DC brush carries that colour on this DC.
  const COLORREF background = ToColorRef(colors.Resolve(background_));
  SetTextColor(dc, ToColorRef(colors.Resolve(text_color_)));
  SetBkColor(dc, background);
  SetDCBrushColor(dc, background);
  return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

}  // namespace nur::win32
