#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_picture.h"
#include "progress_control/colors.h"
#include "progress_control/progress_cyl.h"
#include "progress_control/text_font.h"

namespace nur::win32 {

// The parts the main window's layout is made of, besides the progress bar. All but the static
// texts draw on the window's own surface; positions are in the window's client coordinates.

// The layout's font: its face, character height, weight and style.
FontHandle CreateLayoutFont(const pcyl::TFont& font);
// Fills the rectangle with one colour.
void FillSolid(HDC dc, const RECT& rect, pcyl::Rgb color);

// A part drawn on the window's surface, clipped to its parent's area; later parts paint over
// earlier ones.
class Win32Part {
 public:
  explicit Win32Part(RECT clip) : clip_(clip) {}
  virtual ~Win32Part() = default;

  const RECT& Clip() const { return clip_; }
  virtual void Paint(HDC dc, const pcyl::SystemColorTable& colors) = 0;

 private:
  RECT clip_;
};

// A panel in the face colour with a 1-pixel outer bevel.
class Win32Panel : public Win32Part {
 public:
  Win32Panel(RECT clip, RECT bounds, pcyl::TColor color, pcyl::TBevelCut bevel_outer);
  void Paint(HDC dc, const pcyl::SystemColorTable& colors) override;

 private:
  RECT bounds_;
  pcyl::TColor color_;
  pcyl::TBevelCut bevel_outer_;
};

// A one-line caption that sizes itself to its text and draws it left-aligned on an opaque
// background in its parent's colour. A single "&" is hidden and underlines the character after
// it; "&&" shows "&".
class Win32Label : public Win32Part {
 public:
  Win32Label(HWND window, RECT clip, POINT origin, const pcyl::TFont& font, pcyl::TColor background,
             const std::string& caption);

  const std::string& Caption() const { return caption_; }
  // Resizes to the new caption and has the window repaint what it covered and covers now.
  void SetCaption(const std::string& caption);
  const RECT& Bounds() const { return bounds_; }
  void Paint(HDC dc, const pcyl::SystemColorTable& colors) override;

 private:
  void FitToCaption();

  HWND window_;
  FontHandle font_;
  pcyl::TColor text_color_;
  pcyl::TColor background_;
  std::string caption_;
  RECT bounds_;
};

// A picture drawn unscaled at its top-left corner.
class Win32Image : public Win32Part {
 public:
  Win32Image(RECT clip, POINT origin, Picture picture);
  const Picture& Image() const { return picture_; }
  void Paint(HDC dc, const pcyl::SystemColorTable& colors) override;

 private:
  POINT origin_;
  Picture picture_;
};

// A caption in a child window of its own, so it lies above everything drawn on the window's
// surface; sized to its text, with the "&" rule of labels. The window that holds it gives its
// colours when asked (WM_CTLCOLORSTATIC).
class Win32StaticText : public Win32Part {
 public:
  Win32StaticText(HWND window, RECT clip, POINT origin, const pcyl::TFont& font,
                  pcyl::TColor background, const std::string& caption);

  HWND Handle() const { return handle_.get(); }
  // Sets the text and background colours on the control's DC and returns its background brush.
  HBRUSH ControlColors(HDC dc, const pcyl::SystemColorTable& colors) const;
  void Paint(HDC, const pcyl::SystemColorTable&) override {}  // the child window paints itself

 private:
  FontHandle font_;
  pcyl::TColor text_color_;
  pcyl::TColor background_;
  WindowHandle handle_;
};

}  // namespace nur::win32
