/*
 * Tests QtTextRenderer: measuring a caption in the control's font, turning a LogFont into a QFont,
 * and the pixels a caption adds to a painted bar in plain, shadowed, inverting and turned forms.
 * The caption is located by painting the same bar with and without text and taking the bounding
 * box of the differing pixels from Differences. That box is then checked against the cell computed
 * from the measured size. The BarCaption fixture measures "50%" once in SetUp, and its Bare method
 * paints a caption-free copy for comparison.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <cstdlib>
#include <cstring>

#include "qt_bar_pictures.h"

namespace nur::qt {

namespace {

// strncpy copies at most one byte less than lfFaceName holds, so a longer face name is cut short.
pcyl::LogFont Font(const char* face, std::int32_t height, std::int32_t weight = 400) {
  pcyl::LogFont font;
  font.lfHeight = height;
  font.lfWeight = weight;
  std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName - 1);
  return font;
}

// Each call builds a new renderer and measures with the LogFont derived from the control's TFont.
pcyl::TextSize MeasureCaption(pcyl::TProgressCyl& control, const std::string& caption) {
  return QtTextRenderer().Measure(pcyl::LogFontOf(control.Font()), caption);
}

TEST(QtTextRenderer, MeasuresTheBarCaptionLikeArialBold) {
  PaintedControl bar;
  SetUpMainWindowBar(bar.Control());
  const pcyl::TextSize size = MeasureCaption(bar.Control(), "50%");
  // Either of two widths is accepted, but the height must be exactly 14.
  EXPECT_TRUE(size.width == 24 || size.width == 25) << size.width;
  EXPECT_EQ(size.height, 14);
}

TEST(QtTextRenderer, BuildsTheFontTheDescriptionAsksFor) {
  // A negative height is a pixel size: -12 gives 12. Weight 700 resolves bold and 400 does not,
  // checked on QFontInfo, meaning the font actually matched rather than the request.
  const QFont bold = QtTextRenderer::ToQFont(Font("Arial", -12, 700));
  EXPECT_EQ(bold.pixelSize(), 12);
  EXPECT_TRUE(QFontInfo(bold).bold());
  EXPECT_FALSE(QFontInfo(QtTextRenderer::ToQFont(Font("Arial", -12, 400))).bold());

  // A positive height is the whole cell, ascent and descent together.
  EXPECT_EQ(QFontMetrics(QtTextRenderer::ToQFont(Font("Arial", 14, 700))).height(), 14);

  pcyl::LogFont decorated = Font("Arial", -12);
  decorated.lfItalic = decorated.lfUnderline = decorated.lfStrikeOut = 1;
  const QFont qfont = QtTextRenderer::ToQFont(decorated);
  EXPECT_TRUE(qfont.italic());
  EXPECT_TRUE(qfont.underline());
  EXPECT_TRUE(qfont.strikeOut());

  pcyl::LogFont unterminated = Font("", -12);
  // Every byte of the face name is 'A' with no terminator; the expected family of exactly 32
  // characters shows the conversion reads no further than that.
  std::memset(unterminated.lfFaceName, 'A', sizeof unterminated.lfFaceName);
  EXPECT_EQ(QtTextRenderer::ToQFont(unterminated).family(), QString(32, 'A'));
}

class BarCaption : public testing::Test {
 protected:
  void SetUp() override {
    SetUpMainWindowBar(bar_.Control());
    size_ = MeasureCaption(bar_.Control(), "50%");
    // The cell is centred across the 470-pixel bar at row 5: a caption 24 wide starts at x = (470
    // - 24) / 2 = 223.
    cell_ = QRect((470 - size_.width) / 2, 5, size_.width, size_.height);
  }

  // The bar painted without any caption.
  pcyl::FrameBuffer Bare() {
    // ShowText is switched back on afterwards, so later paints in the same test still draw the
    // caption.
    bar_.Control().SetShowText(false);
    pcyl::FrameBuffer frame = bar_.Paint();
    bar_.Control().SetShowText(true);
    return frame;
  }

  PaintedControl bar_;
  pcyl::TextSize size_;
  QRect cell_;
};

TEST_F(BarCaption, DrawsInItsCellOverAButtonFaceShadow) {
  const pcyl::FrameBuffer shadowed = bar_.Paint();
  // With the effect off, the difference from the bare bar is the caption's ink alone, without the
  // shadow.
  bar_.Control().SetFontEffect(pcyl::feNone);
  const pcyl::FrameBuffer plain = bar_.Paint();
  const pcyl::FrameBuffer bare = Bare();

  const QRect ink = Differences(plain, bare);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(cell_.contains(ink))
      << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  bool black = false;
  for (int y = ink.top(); y <= ink.bottom(); ++y) {
    // Rgb{} is zero in every channel, so at least one ink pixel must be pure black.
    for (int x = ink.left(); x <= ink.right(); ++x) black |= PixelAt(plain, x, y) == pcyl::Rgb{};
  }
  EXPECT_TRUE(black) << "the caption's colour is black";

  // The shadow shows one pixel down and right, blended from the bar towards the button face.
  const QRect shadow_cell = cell_.translated(1, 1);
  // Where the caption does not cover it, the shadow's best covered pixel is all but solid.
  bool solid_shadow = false;
  for (int y = 0; y < bare.Height(); ++y) {
    for (int x = 0; x < bare.Width(); ++x) {
      const pcyl::Rgb under = PixelAt(bare, x, y);
      const pcyl::Rgb pixel = PixelAt(shadowed, x, y);
      // Only pixels that the plain caption leaves untouched but the shadowed paint changes are
      // examined: the shadow's own pixels.
      if (!(PixelAt(plain, x, y) == under) || pixel == under) continue;
      EXPECT_TRUE(shadow_cell.contains(x, y)) << x << "," << y;
      for (auto [part, base] : {std::pair{pixel.red, under.red},
                                {pixel.green, under.green},
                                {pixel.blue, under.blue}}) {
        // Each channel must lie between the bar's value beneath it and 240, whichever is smaller.
        EXPECT_TRUE(std::min<int>(base, 240) <= part && part <= std::max<int>(base, 240))
            << x << "," << y;
      }
      solid_shadow |= std::abs(pixel.red - 240) <= 4 && std::abs(pixel.green - 240) <= 4 &&
                      std::abs(pixel.blue - 240) <= 4;
    }
  }
  EXPECT_TRUE(solid_shadow);
}

TEST_F(BarCaption, InvertingCaptionComplementsTheBarBeneathIt) {
  // A flat bar in exactly 0,119,238: every channel factor is the channel itself.
  pcyl::TProgressCyl& control = bar_.Control();
  // Fore and back styles get the same settings, so the filled and empty parts paint one flat
  // colour.
  for (pcyl::TPCColorStyle* style : {&control.ForeStyle(), &control.BackStyle()}) {
    style->SetIntensityRGB(0);
    style->SetIntensityFactor(0);
    style->SetRangeRGB(1);
    style->SetColorRGB(1);
  }
  control.SetCylinderEffect(pcyl::ceFlat);
  control.SetBackColor(pcyl::RgbColor(0, 119, 238));
  control.SetForeLineColor(pcyl::RgbColor(0, 119, 238));
  control.SetFontEffect(pcyl::feInvert);
  const pcyl::FrameBuffer inverted = bar_.Paint();
  const pcyl::FrameBuffer bare = Bare();
  // This confirms that the flat colour really reached the bar before inversion is judged against
  // it.
  ASSERT_EQ(PixelAt(bare, 100, 8), (pcyl::Rgb{0, 119, 238}));

  const QRect changed = Differences(inverted, bare);
  ASSERT_FALSE(changed.isEmpty());
  EXPECT_TRUE(cell_.contains(changed));
  bool complemented = false;
  for (int y = changed.top(); y <= changed.bottom(); ++y) {
    for (int x = changed.left(); x <= changed.right(); ++x) {
      const pcyl::Rgb under = PixelAt(bare, x, y);
      const pcyl::Rgb pixel = PixelAt(inverted, x, y);
      // One grey mask value per pixel: the same bits flip in all three channels.
      const int mask = pixel.red ^ under.red;
      EXPECT_EQ(pixel.green ^ under.green, mask) << x << "," << y;
      EXPECT_EQ(pixel.blue ^ under.blue, mask) << x << "," << y;
      // A full complement flips every bit: 0, 119, 238 becomes 255, 136, 17.
      complemented |= under == pcyl::Rgb{0, 119, 238} && pixel == pcyl::Rgb{255, 136, 17};
    }
  }
  EXPECT_TRUE(complemented);
}

struct TurnedCase {
  pcyl::TFontOrientation orientation;
  const char* name;
  // PrintTo makes gtest show the case's name instead of its raw bytes.
  friend void PrintTo(const TurnedCase& turned, std::ostream* out) { *out << turned.name; }
};

class TurnedCaption : public testing::TestWithParam<TurnedCase> {};

TEST_P(TurnedCaption, RunsAlongTheColumnsItIsCentredOn) {
  PaintedControl bar;
  pcyl::TProgressCyl& control = bar.Control();
  SetUpMainWindowBar(control);
  // A standing bar, 22 wide and 200 high.
  control.SetBounds(0, 0, 22, 200);
  control.SetOrientation(pcyl::pbVertical);
  control.SetFontOrientation(GetParam().orientation);
  control.SetFontEffect(pcyl::feNone);
  const pcyl::TextSize size = MeasureCaption(control, "50%");
  const int w = size.width, h = size.height;
  // Turned text swaps width and height. The cell is centred, then shifted one column right for
  // bottom-to-top and one left for top-to-bottom: with h = 14 and w = 24, the bottom-to-top cell
  // starts at x = 5, y = 88.
  const QRect expected = GetParam().orientation == pcyl::foBottomToTop
                             ? QRect((22 - h) / 2 + 1, (200 - w) / 2, h, w)
                             : QRect((22 - h) / 2 - 1, (200 - w) / 2, h, w);

  const pcyl::FrameBuffer with_caption = bar.Paint();
  control.SetShowText(false);
  const QRect ink = Differences(with_caption, bar.Paint());
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(expected.contains(ink))
      << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  // Ink taller than it is wide shows the text was turned, not just placed.
  EXPECT_GT(ink.height(), ink.width());
}

// The name generator gives each instance the case's name.
INSTANTIATE_TEST_SUITE_P(Orientations, TurnedCaption,
                         testing::Values(TurnedCase{pcyl::foBottomToTop, "BottomToTop"},
                                         TurnedCase{pcyl::foTopToBottom, "TopToBottom"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace nur::qt
