/*
 * Checks that FrameBuffer rows of three bytes per pixel are padded to a multiple of four, such as
 * 470 × 3 = 1410 rounded up to 1412, and that ByteCount is stride times height.
 */
#include "progress_control/frame_buffer.h"

#include <gtest/gtest.h>

namespace pcyl {
namespace {

TEST(FrameBufferTest, RowsArePaddedToFourBytes) {
  struct Case {
    int width, height, stride;
  } cases[] = {{0, 0, 0}, {1, 1, 4}, {4, 2, 12}, {5, 3, 16}, {470, 22, 1412}};
  for (const auto& c : cases) {
    FrameBuffer frame;
    frame.SetHeight(c.height);
    frame.SetWidth(c.width);
    EXPECT_EQ(frame.Stride(), c.stride) << c.width;
    EXPECT_EQ(frame.ByteCount(), static_cast<std::size_t>(c.stride) * c.height) << c.width;
  }
}

}  // namespace
}  // namespace pcyl
