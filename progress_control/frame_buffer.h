#pragma once

#include <cstdint>
#include <vector>

namespace pcyl {

// A 24-bit off-screen bitmap: rows from the top, 3 bytes a pixel (blue, green, red), each row
// padded to a multiple of 4 bytes, so it can be handed to a platform image without a copy.
class FrameBuffer {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return stride_; }

  // Resizing keeps no promise about the pixels; every paint recomposes them.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetSize(int width, int height);

  std::uint8_t* Row(int y) { return bytes_.data() + static_cast<std::size_t>(y) * stride_; }
  const std::uint8_t* Row(int y) const {
    return bytes_.data() + static_cast<std::size_t>(y) * stride_;
  }
  std::uint8_t* Bytes() { return bytes_.data(); }
  const std::uint8_t* Bytes() const { return bytes_.data(); }
  std::size_t ByteCount() const { return bytes_.size(); }

 private:
  void Reallocate();

  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace pcyl
