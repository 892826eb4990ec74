#include "progress_control/frame_buffer.h"

namespace pcyl {

void FrameBuffer::SetWidth(int width) {
  if (width == width_) return;
  width_ = width < 0 ? 0 : width;
  Reallocate();
}

void FrameBuffer::SetHeight(int height) {
  if (height == height_) return;
  height_ = height < 0 ? 0 : height;
  Reallocate();
}

// Both sides at once: one allocation, never the picture of the old width at the new height.
void FrameBuffer::SetSize(int width, int height) {
  width = width < 0 ? 0 : width;
  height = height < 0 ? 0 : height;
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Reallocate();
}

// A fresh vector rather than assign(): a smaller picture gives the memory of the larger one back.
void FrameBuffer::Reallocate() {
  stride_ = (width_ * 3 + 3) & ~3;
  std::vector<std::uint8_t>(static_cast<std::size_t>(stride_) * height_).swap(bytes_);
}

}  // namespace pcyl
