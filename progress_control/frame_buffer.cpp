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

void FrameBuffer::SetSize(int width, int height) {
  SetHeight(height);
  SetWidth(width);
}

void FrameBuffer::Reallocate() {
  stride_ = (width_ * 3 + 3) & ~3;
  bytes_.assign(static_cast<std::size_t>(stride_) * height_, 0);
}

}  // namespace pcyl
