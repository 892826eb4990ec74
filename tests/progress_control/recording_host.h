#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "progress_control/control_host.h"
#include "progress_control/progress_cyl.h"

namespace pcyl {

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << int{c.red} << ", " << int{c.green} << ", " << int{c.blue} << ")";
}

inline Rgb PixelAt(const FrameBuffer& frame, int x, int y) {
  const std::uint8_t* p = frame.Row(y) + 3 * x;
  return {p[2], p[1], p[0]};
}

// Text with fixed measurements that records every drawing; optionally it draws each text as a
// solid box of the measured size (unrotated), so tests can see where it landed.
class RecordingText : public TextRenderer {
 public:
  struct DrawCall {
    const FrameBuffer* target;
    LogFont font;
    int x, y;
    Rgb color;
    ClipRect clip;
    std::string text;
  };

  TextSize Measure(const LogFont&, const std::string& text) override {
    measured.push_back(text);
    return size;
  }

  void Draw(FrameBuffer& target, const LogFont& font, int x, int y, Rgb color, const ClipRect& clip,
            const std::string& text) override {
    draws.push_back({&target, font, x, y, color, clip, text});
    if (!draw_boxes) return;
    for (int row = std::max(y, clip.top); row < std::min(y + size.height, clip.bottom); ++row)
      for (int col = std::max(x, clip.left); col < std::min(x + size.width, clip.right); ++col) {
        std::uint8_t* p = target.Row(row) + 3 * col;
        p[0] = color.blue;
        p[1] = color.green;
        p[2] = color.red;
      }
  }

  TextSize size{25, 14};
  bool draw_boxes = false;
  std::vector<std::string> measured;
  std::vector<DrawCall> draws;
};

// A host that counts repaint requests and copies to the screen; it repaints on request only
// when asked to, so a test decides when the control paints.
class RecordingHost : public ControlHost {
 public:
  void Refresh(TProgressCyl& control) override {
    ++refreshes;
    if (paint_on_refresh) control.Paint();
  }
  void CopyToScreen(const FrameBuffer&) override { ++copies; }
  void BoundsChanged(int, int, int, int) override {}
  TextRenderer& Text() override { return text; }

  bool paint_on_refresh = false;
  int refreshes = 0;
  int copies = 0;
  RecordingText text;
};

}  // namespace pcyl
