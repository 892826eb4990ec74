/*
 * Lets the control measure and draw text with GDI. WideLogFont turns the control's font
 * description into a LOGFONTW with a UTF-16 face name, and Measure and Draw create the font from
 * it each time they are called. Draw copies the rows the clip covers from the FrameBuffer into a
 * DIB section of the same size and layout, lets ExtTextOutW draw on it, and copies those rows
 * back. FitSurface recreates the DIB only when the size changes.
 */
#include "platform/win32/win32_text_renderer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/win32/win32_dib.h"
#include "platform/win32/win32_error.h"
#include "updater/wide_text_win32.h"

namespace nur::win32 {

namespace {

// A face name in UTF-16, cut to the field: at most 31 characters and the terminating zero.
void CopyFaceName(std::string_view name, WCHAR (&face)[LF_FACESIZE]) {
  const std::wstring wide = nur::WideFromUtf8(name);
  // LF_FACESIZE is 32: a longer name is cut to 31 characters so that the terminating zero still
  // fits.
  const std::size_t length = std::min<std::size_t>(wide.size(), LF_FACESIZE - 1);
  std::copy_n(wide.begin(), length, face);
  face[length] = L'\0';
}

}  // namespace

LOGFONTW WideLogFont(const pcyl::LogFont& font) {
  LOGFONTW result{};
  result.lfHeight = font.lfHeight;
  result.lfWidth = font.lfWidth;
  result.lfEscapement = font.lfEscapement;
  result.lfOrientation = font.lfOrientation;
  result.lfWeight = font.lfWeight;
  result.lfItalic = font.lfItalic;
  result.lfUnderline = font.lfUnderline;
  result.lfStrikeOut = font.lfStrikeOut;
  result.lfCharSet = font.lfCharSet;
  result.lfOutPrecision = font.lfOutPrecision;
  result.lfClipPrecision = font.lfClipPrecision;
  result.lfQuality = font.lfQuality;
  result.lfPitchAndFamily = font.lfPitchAndFamily;
  // The field may arrive without its terminating zero; never read past it.
  CopyFaceName(std::string_view(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName)),
               result.lfFaceName);
  return result;
}

pcyl::TextSize Win32TextRenderer::Measure(const pcyl::LogFont& font, const std::string& text) {
  const LOGFONTW description = WideLogFont(font);
  const FontHandle handle(CreateFontIndirectW(&description));
  const Selection selected(dc_.get(), handle.get());
  const std::wstring wide = nur::WideFromUtf8(text);
  SIZE size{};
  // The text is measured in UTF-16 with the font selected into the memory context; the height
  // comes from the font.
  GetTextExtentPoint32W(dc_.get(), wide.c_str(), static_cast<int>(wide.size()), &size);
  return {size.cx, size.cy};
}

void Win32TextRenderer::Draw(pcyl::FrameBuffer& target, const pcyl::LogFont& font, int x, int y,
                             pcyl::Rgb color, const pcyl::ClipRect& clip, const std::string& text) {
  // Only rows inside both the clip and the frame are copied; an empty or offscreen clip draws
  // nothing.
  const int first_row = std::max(clip.top, 0);
  const int end_row = std::min(clip.bottom, target.Height());
  if (target.Width() <= 0 || first_row >= end_row) return;
  FitSurface(target.Width(), target.Height());
  // The surface has the same stride as the frame, so the same byte offset and byte count address
  // the same rows in both.
  const std::size_t offset = static_cast<std::size_t>(first_row) * target.Stride();
  const std::size_t bytes = static_cast<std::size_t>(end_row - first_row) * target.Stride();
  std::memcpy(surface_bits_ + offset, target.Row(first_row), bytes);

  const LOGFONTW description = WideLogFont(font);
  const FontHandle handle(CreateFontIndirectW(&description));
  {
    const Selection selected(dc_.get(), handle.get());
    SetBkMode(dc_.get(), TRANSPARENT);
    SetTextColor(dc_.get(), RGB(color.red, color.green, color.blue));
    const RECT bounds{clip.left, clip.top, clip.right, clip.bottom};
    const std::wstring wide = nur::WideFromUtf8(text);
    ExtTextOutW(dc_.get(), x, y, ETO_CLIPPED, &bounds, wide.c_str(), static_cast<UINT>(wide.size()),
                nullptr);
  }
  GdiFlush();  // the drawing must be in the bits before they are read
  std::memcpy(target.Row(first_row), surface_bits_ + offset, bytes);
}

// A top-down 24-bit DIB section has the FrameBuffer's layout: BGR, rows padded to 4 bytes.
void Win32TextRenderer::FitSurface(int width, int height) {
  // The surface is reused while the frame's size is unchanged; a failed creation throws and leaves
  // the old surface in place.
  if (width == surface_width_ && height == surface_height_) return;
  const BITMAPINFO info = TopDownBitmapInfo(width, height, 24);
  void* bits = nullptr;
  BitmapHandle next(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (next.get() == nullptr) ThrowLastError("CreateDIBSection");
  SelectObject(dc_.get(), next.get());
  surface_ = std::move(next);  // the previous surface, no longer selected, goes with `next`
  surface_bits_ = static_cast<std::uint8_t*>(bits);
  surface_width_ = width;
  surface_height_ = height;
}

}  // namespace nur::win32
