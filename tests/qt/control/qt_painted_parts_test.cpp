// A part painted on its own is pixel for pixel that region of the whole picture; at a device
// scale the picture is drawn anew, not enlarged.
#include <gtest/gtest.h>

#include "qt_bar_pictures.h"

namespace {

pcyl::FrameBuffer PaintPart(PaintedControl& bar, const QRect& part, double scale = 1) {
  bar.Control().PaintPart(part.x(), part.y(), part.width(), part.height(), scale);
  return bar.Control().Frame();
}

TEST(PaintedParts, APartIsThatRegionOfTheWholePicture) {
  const struct {
    const char* name;
    bool vertical;
    pcyl::TFontEffect effect;
    int position;
    QRect part;
  } cases[] = {
      {"whole", false, pcyl::feShadowBottomRight, 50, QRect(0, 0, 470, 22)},
      {"through the caption", false, pcyl::feShadowBottomRight, 50, QRect(221, 0, 17, 22)},
      {"caption inverted", false, pcyl::feInvert, 50, QRect(225, 3, 30, 15)},
      {"rows across the fore line", false, pcyl::feNone, 37, QRect(0, 9, 470, 4)},
      {"one pixel of the frame", false, pcyl::feNone, 50, QRect(469, 21, 1, 1)},
      {"standing, top", true, pcyl::feShadowBottomRight, 50, QRect(0, 0, 40, 90)},
      {"standing, caption", true, pcyl::feInvert, 50, QRect(5, 80, 30, 50)},
      {"standing, below the fore line", true, pcyl::feNone, 30, QRect(3, 150, 20, 40)},
      {"standing, empty", true, pcyl::feNone, 0, QRect(0, 170, 40, 30)},
  };
  for (const auto& c : cases) {
    PaintedControl bar;
    SetUpMainWindowBar(bar.Control());
    if (c.vertical) {
      bar.Control().SetBounds(0, 0, 40, 200);
      bar.Control().SetOrientation(pcyl::pbVertical);
    }
    bar.Control().SetFontEffect(c.effect);
    bar.Control().SetPosition(c.position);
    const pcyl::FrameBuffer whole = bar.Paint();
    const pcyl::FrameBuffer part = PaintPart(bar, c.part);
    ASSERT_EQ(QSize(part.Width(), part.Height()), c.part.size()) << c.name;
    for (int y = 0; y < part.Height(); ++y)
      for (int x = 0; x < part.Width(); ++x)
        ASSERT_EQ(PixelAt(part, x, y), PixelAt(whole, c.part.x() + x, c.part.y() + y))
            << c.name << " at " << x << "," << y;
  }
}

// Every 2 x 2 block of a doubled picture is one colour; the caption and the shading drawn at
// twice the size are not.
TEST(PaintedParts, AtAScaleThePictureIsDrawnNotEnlarged) {
  for (const double scale : {1.25, 1.5, 2.0}) {
    PaintedControl bar;
    SetUpMainWindowBar(bar.Control());
    const pcyl::InsetRect inner = bar.Control().InnerRect();
    const int width = qRound(470 * scale), height = qRound(22 * scale);
    const pcyl::FrameBuffer picture = PaintPart(bar, QRect(0, 0, width, height), scale);
    ASSERT_EQ(QSize(picture.Width(), picture.Height()), QSize(width, height)) << scale;
    int mixed_blocks = 0;
    for (int y = 0; y + 1 < height; y += 2)
      for (int x = 0; x + 1 < width; x += 2) {
        const pcyl::Rgb first = PixelAt(picture, x, y);
        if (!(PixelAt(picture, x + 1, y) == first && PixelAt(picture, x, y + 1) == first &&
              PixelAt(picture, x + 1, y + 1) == first))
          ++mixed_blocks;
      }
    EXPECT_GT(mixed_blocks, 0) << scale;
    // The frames scale with it: the outer bevel's top row runs the whole width.
    EXPECT_EQ(PixelAt(picture, width / 2, 0), PixelAt(bar.Paint(), 235, 0)) << scale;
    // And the control is as it was: nothing of the scaled layout stays behind.
    EXPECT_EQ(bar.Control().Width(), 470);
    EXPECT_EQ(bar.Control().InnerRect(), inner) << scale;
  }
}

}  // namespace
