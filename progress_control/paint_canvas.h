#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "progress_control/colors.h"
#include "progress_control/frame_buffer.h"

namespace pcyl {

// The part of the picture one paint composes: the FrameBuffer holds the picture's pixels from
// (left, top) on. The painting steps address the whole picture; what falls outside the part is
// not written, so a part is pixel for pixel the same region of the whole picture.
struct PaintCanvas {
  FrameBuffer& frame;
  int left = 0;
  int top = 0;

  int Right() const { return left + frame.Width(); }
  int Bottom() const { return top + frame.Height(); }
  bool HasRow(int y) const { return y >= top && y < Bottom(); }
  bool HasColumn(int x) const { return x >= left && x < Right(); }
  std::uint8_t* Row(int y) { return frame.Row(y - top); }
};

inline void PutPixel(std::uint8_t* row, int column, Rgb color) {
  std::uint8_t* pixel = row + std::ptrdiff_t{3} * column;
  pixel[0] = color.blue;
  pixel[1] = color.green;
  pixel[2] = color.red;
}

inline void PutPixel(PaintCanvas& canvas, int x, int y, Rgb color) {
  if (canvas.HasRow(y) && canvas.HasColumn(x)) PutPixel(canvas.Row(y), x - canvas.left, color);
}

// Columns first to last - 1 of row y.
inline void FillSpan(PaintCanvas& canvas, int y, int first, int last, Rgb color) {
  if (!canvas.HasRow(y)) return;
  std::uint8_t* row = canvas.Row(y);
  const int end = std::min(last, canvas.Right()) - canvas.left;
  for (int x = std::max(first, canvas.left) - canvas.left; x < end; ++x) PutPixel(row, x, color);
}

// Rows first to last - 1 of column x.
inline void FillColumn(PaintCanvas& canvas, int x, int first, int last, Rgb color) {
  if (!canvas.HasColumn(x)) return;
  const int end = std::min(last, canvas.Bottom());
  for (int y = std::max(first, canvas.top); y < end; ++y)
    PutPixel(canvas.Row(y), x - canvas.left, color);
}

// Copies columns first to last - 1 of row `from` to the rows from + 1 to to - 1 (all inside the
// part).
inline void CopyRowDown(PaintCanvas& canvas, int from, int to, int first, int last) {
  first = std::max(first, canvas.left);
  last = std::min(last, canvas.Right());
  if (first >= last) return;
  const std::size_t offset = static_cast<std::size_t>(first - canvas.left) * 3;
  const std::size_t bytes = static_cast<std::size_t>(last - first) * 3;
  const std::uint8_t* source = canvas.Row(from) + offset;
  for (int y = from + 1; y < to; ++y) std::memcpy(canvas.Row(y) + offset, source, bytes);
}

}  // namespace pcyl
