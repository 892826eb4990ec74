#pragma once

#include <QRect>

#include "platform/qt/qt_text_renderer.h"
#include "progress_control/control_host.h"
#include "progress_control/progress_cyl.h"

// A control painted in memory with the Qt text renderer, for comparing pictures pixel by pixel.
class PaintedControl : private pcyl::ControlHost {
 public:
  PaintedControl() : control_(this) {}

  pcyl::TProgressCyl& Control() { return control_; }
  // Paints and returns a copy of the composed frame.
  pcyl::FrameBuffer Paint();

 private:
  void Refresh(pcyl::TProgressCyl&) override {}
  void CopyToScreen(const pcyl::FrameBuffer&) override {}
  void BoundsChanged(int, int, int, int) override {}
  pcyl::TextRenderer& Text() override { return text_; }

  nur::qt::QtTextRenderer text_;
  pcyl::TProgressCyl control_;
};

// The progress bar of the main window: 470 x 22, no inner bevel, caption "50%" in Arial bold
// 12 pixels over a button-face shadow, bar colour 0,119,238.
void SetUpMainWindowBar(pcyl::TProgressCyl& control);

pcyl::Rgb PixelAt(const pcyl::FrameBuffer& frame, int x, int y);

// Where two pictures of the same size differ; empty when they are equal.
QRect Differences(const pcyl::FrameBuffer& a, const pcyl::FrameBuffer& b);
