#pragma once

#include "progress_control/frame_buffer.h"
#include "progress_control/text_renderer.h"

namespace pcyl {

class TProgressCyl;

// What the control needs of the surface it is placed on (a Qt widget, a Win32 window, a
// snapshot). A control without a host paints nothing on the screen.
class ControlHost {
 public:
  virtual ~ControlHost() = default;
  // Immediate repaint: runs the control's Paint at once when it is showing; nothing otherwise.
  virtual void Refresh(TProgressCyl& control) = 0;
  // Paint's last step: copy the composed FrameBuffer to the screen at the control's origin.
  virtual void CopyToScreen(const FrameBuffer& frame) = 0;
  // The control's bounds were changed through its own properties.
  virtual void BoundsChanged(int left, int top, int width, int height) = 0;
  virtual TextRenderer& Text() = 0;

  // A host that paints only what its screen exposes, at its screen's pixel density, asks the
  // control for those parts (PaintPart) from its own repaint: the control then keeps no picture
  // the size of its bounds, and its own Paint asks the host to repaint instead.
  virtual bool PaintsExposedParts() const { return false; }
  // A value, the range, the caption or the look may have changed: a host that mirrors them
  // compares. Sent after every write that repaints and after every position write.
  virtual void StateChanged(TProgressCyl& /*control*/) {}
};

}  // namespace pcyl
