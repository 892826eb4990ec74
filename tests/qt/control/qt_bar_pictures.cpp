/*
 * Helpers for comparing bar pictures: SetUpMainWindowBar gives a control the main window's bar
 * settings, PixelAt reads one pixel and Differences bounds where two frames differ.
 */
#include "qt_bar_pictures.h"

pcyl::FrameBuffer PaintedControl::Paint() {
  // Repaints before reading, so the frame reflects every setting made so far.
  control_.Paint();
  return control_.Frame();
}

void SetUpMainWindowBar(pcyl::TProgressCyl& control) {
  control.SetBounds(3, 86, 470, 22);
  control.SetBevelInner(pcyl::bvNone);
  pcyl::TFont font;
  font.Name = "Arial";
  font.Height = -12;
  font.Style = pcyl::fsBold;
  font.Color = pcyl::clBlack;
  control.SetFont(font);
  control.SetForeColor(pcyl::RgbColor(0, 119, 238));
  control.SetTextDone("100 %");
  control.SetPosition(50);
}

pcyl::Rgb PixelAt(const pcyl::FrameBuffer& frame, int x, int y) {
  const std::uint8_t* pixel = frame.Row(y) + 3 * x;
  // Pixels are three bytes stored blue, green, red, so the order is reversed into Rgb.
  return {pixel[2], pixel[1], pixel[0]};
}

QRect Differences(const pcyl::FrameBuffer& a, const pcyl::FrameBuffer& b) {
  QRect region;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      // Only a's size is scanned, and the union grows the box to cover every differing pixel.
      if (!(PixelAt(a, x, y) == PixelAt(b, x, y))) region |= QRect(x, y, 1, 1);
    }
  }
  return region;
}
