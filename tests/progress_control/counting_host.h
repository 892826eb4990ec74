#pragma once

#include <string>
#include <vector>

#include "progress_control/control_host.h"
#include "progress_control/progress_cyl.h"

namespace pcyl {

// A host that paints nothing itself: it counts the control's repaint requests and keeps a log
// of what reached it, so tests can see when and in which order the control repainted.
class CountingHost : public ControlHost {
 public:
  struct NoText : TextRenderer {
    TextSize Measure(const LogFont&, const std::string&) override { return {}; }
    void Draw(FrameBuffer&, const LogFont&, int, int, Rgb, const ClipRect&,
              const std::string&) override {}
  };

  void Refresh(TProgressCyl&) override {
    ++refreshes;
    log.push_back("refresh");
  }
  void CopyToScreen(const FrameBuffer&) override { log.push_back("copy"); }
  void BoundsChanged(int left, int top, int width, int height) override {
    log.push_back("bounds " + std::to_string(left) + "," + std::to_string(top) + "," +
                  std::to_string(width) + "," + std::to_string(height));
  }
  TextRenderer& Text() override { return text; }

  int refreshes = 0;
  std::vector<std::string> log;
  NoText text;
};

// The bar of the program's main window: 470 × 22, border 2, bevel 1, range 0..100.
struct MainBar {
  MainBar() {
    control.SetWidth(470);
    host.refreshes = 0;
    host.log.clear();
  }
  CountingHost host;
  TProgressCyl control{&host};
};

}  // namespace pcyl
