#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "platform/win32/win32_handles.h"
#include "progress_control/text_renderer.h"

namespace nur::win32 {

// The system's logical font for a description: every field as it is.
LOGFONTW WideLogFont(const pcyl::LogFont& font);

// Measures and draws the control's caption with GDI. Drawing happens on a DIB section of the
// FrameBuffer's size and layout: the rows the caption may touch are copied in, drawn on and
// copied back.
class Win32TextRenderer : public pcyl::TextRenderer {
 public:
  pcyl::TextSize Measure(const pcyl::LogFont& font, const std::string& text) override;
  void Draw(pcyl::FrameBuffer& target, const pcyl::LogFont& font, int x, int y, pcyl::Rgb color,
            const pcyl::ClipRect& clip, const std::string& text) override;

 private:
  void FitSurface(int width, int height);

  // Declared before the device context, so that the context (holding it selected) goes first.
  BitmapHandle surface_;
  std::uint8_t* surface_bits_ = nullptr;
  int surface_width_ = 0;
  int surface_height_ = 0;
  MemoryDc dc_;
};

}  // namespace nur::win32
