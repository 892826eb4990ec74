/*
 * Paints TProgressCyl into its FrameBuffer and checks the pixels, through a RecordingHost that
 * counts copies to the screen. Fixed tests use the program's 470 × 22 bar in both orientations and
 * probe the lit lines, the frames, the fore line, and the effects of style, position and bevel
 * changes. Others check that a control whose frames leave no inner pixel, or one still being
 * created, is not copied, and that a size set while loading paints like one set directly. A final
 * sweep applies 400 seeded random looks and compares every pixel with ReferencePicture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "progress_control/progress_cyl.h"
#include "recording_host.h"
#include "reference_renderer.h"

namespace pcyl {

namespace {

// Fore colour of the main bar; the filled-part values in the tables below are this colour under
// the default fore style.
constexpr TColor kBlueFore = RgbColor(0, 119, 238);
// Painted values of the button face ring, the outer bevel's shadow side and its white side.
constexpr Rgb kFace{240, 240, 240};
constexpr Rgb kShadow{160, 160, 160};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb Grey(std::uint8_t v) { return {v, v, v}; }

// The program's own bar: 470 × 22 (or 22 × 470 standing), border 2, bevel 1 lowered outside and
// none inside, blue fore colour, half done.
struct MainBar {
  // A standing bar gets the horizontal bar's size swapped through SetBounds, so one table of
  // along/across coordinates fits both orientations.
  explicit MainBar(TProgressBarOrientation orientation = pbHorizontal) {
    control.SetOrientation(orientation);
    if (orientation == pbHorizontal)
      control.SetWidth(470);
    else
      control.SetBounds(0, 0, 22, 470);
    control.SetBevelInner(bvNone);
    control.SetForeColor(kBlueFore);
    // Position 50 in the default 0..100 range puts the fore line halfway along the shading.
    control.SetPosition(50);
  }
  // Paints first, so a probe always sees the current state.
  Rgb Paint(int x, int y) {
    control.Paint();
    return PixelAt(control.Frame(), x, y);
  }
  RecordingHost host;
  TProgressCyl control{&host};
};

// A pixel given along and across the bar, so one table serves both orientations.
Rgb AlongAcross(const FrameBuffer& frame, TProgressBarOrientation orientation, int along,
                int across) {
  // Across is the short side of the bar: y when lying, x when standing.
  return orientation == pbHorizontal ? PixelAt(frame, along, across)
                                     : PixelAt(frame, across, along);
}

class MainBarPicture : public testing::TestWithParam<TProgressBarOrientation> {};

TEST_P(MainBarPicture, EveryLineHasItsLightValue) {
  const TProgressBarOrientation orientation = GetParam();
  MainBar bar(orientation);
  bar.control.Paint();
  const FrameBuffer& frame = bar.control.Frame();
  // Horizontally the filled part is left of the fore line, standing it is below it.
  const bool horizontal = orientation == pbHorizontal;
  // The shading covers the 460 positions 5 to 464, and half of them puts the fore line at 5 + 230
  // = 235. The fill lies before it when the bar lies, and after it (toward the bottom) when the
  // bar stands.
  const int filled_first = horizontal ? 5 : 236, filled_last = horizontal ? 234 : 464;
  const int empty_first = horizontal ? 236 : 5, empty_last = horizontal ? 464 : 234;
  EXPECT_EQ(bar.control.ForeLine(), 235);

  struct Line {
    int across;
    Rgb filled, empty;
  } lines[] = {
      {8, {63, 153, 242}, Grey(243)},  {7, {59, 142, 225}, Grey(226)},
      {9, {59, 142, 225}, Grey(226)},  {5, {50, 120, 190}, Grey(192)},
      {11, {50, 120, 190}, Grey(192)}, {16, {27, 66, 105}, Grey(106)},
  };
  for (const Line& line : lines) {
    for (int along = filled_first; along <= filled_last; ++along)
      ASSERT_EQ(AlongAcross(frame, orientation, along, line.across), line.filled)
          << "filled, line " << line.across << " at " << along;
    for (int along = empty_first; along <= empty_last; ++along)
      ASSERT_EQ(AlongAcross(frame, orientation, along, line.across), line.empty)
          << "empty, line " << line.across << " at " << along;
  }
  // The fore line has its own colour, distinct from the fill beside it on the same line.
  EXPECT_EQ(AlongAcross(frame, orientation, 235, 8), (Rgb{63, 153, 225}));
}

// Everything outside the shading: the border line on the inner rectangle's edge, the button
// face ring, and the lowered outer bevel (its bottom-left and top-right corners in highlight).
TEST_P(MainBarPicture, FramesSurroundTheShading) {
  const TProgressBarOrientation orientation = GetParam();
  MainBar bar(orientation);
  bar.control.Paint();
  const auto expected = [](int along, int across) -> Rgb {
    if (across == 21 || along == 469) return kWhite;
    if (across == 0 || along == 0) return kShadow;
    if (across < 4 || across > 17 || along < 4 || along > 465) return kFace;
    return kBlack;
  };
  for (int across = 0; across < 22; ++across)
    for (int along = 0; along < 470; ++along) {
      // Skips the shading, which the previous test covers.
      if (across > 4 && across < 17 && along > 4 && along < 465) continue;
      ASSERT_EQ(AlongAcross(bar.control.Frame(), orientation, along, across),
                expected(along, across))
          << along << ", " << across;
    }
}

// Runs both picture tests with the bar lying and standing.
INSTANTIATE_TEST_SUITE_P(BothOrientations, MainBarPicture,
                         testing::Values(pbHorizontal, pbVertical));

struct Probe {
  int x, y;
  Rgb expected;
};

struct LookCase {
  const char* name;
  std::function<void(TProgressCyl&)> change;
  std::vector<Probe> probes;
};

// Changes to the main bar and what they do to its pixels (horizontal: inner rows 4 to 17,
// filled column 100, empty column 300).
TEST(PaintTest, StyleAndPositionChangesShowInThePixels) {
  // Each case starts from a fresh main bar, makes one change and probes a few pixels. In "each
  // part lit by its own style" the fill's brightest line moves to 11, while the empty part, lit by
  // the back style, keeps its brightest at 8.
  const LookCase cases[] = {
      {"flat cylinder: one value per part",
       [](TProgressCyl& c) { c.SetCylinderEffect(ceFlat); },
       {{100, 5, {63, 153, 242}},
        {100, 16, {63, 153, 242}},
        {300, 5, Grey(243)},
        {300, 16, Grey(243)}}},
      {"light angle -1: brightest line below the bar, counters -14 to -1",
       [](TProgressCyl& c) { c.ForeStyle().SetLightAngle(-1.0f); },
       {{100, 16, {54, 131, 208}}, {100, 5, {5, 12, 19}}, {300, 8, Grey(243)}}},
      {"light angle -2: highlight on the eighth row",
       [](TProgressCyl& c) { c.ForeStyle().SetLightAngle(-2.0f); },
       {{100, 11, {63, 153, 242}}, {100, 8, {50, 120, 190}}}},
      {"light angle +3: brightest on top, negative values clamp to 0",
       [](TProgressCyl& c) { c.ForeStyle().SetLightAngle(3.0f); },
       {{100, 5, {41, 99, 156}}, {100, 16, kBlack}}},
      {"colour factor +1: brighter away from the highlight, clamped to 255",
       [](TProgressCyl& c) { c.ForeStyle().SetColorFactor(1.0f); },
       {{100, 8, {63, 153, 242}}, {100, 16, {99, 239, 255}}}},
      {"each part lit by its own style",
       [](TProgressCyl& c) { c.ForeStyle().SetLightAngle(-2.0f); },
       {{100, 11, {63, 153, 242}}, {300, 8, Grey(243)}, {300, 11, Grey(192)}}},
      {"full bar: fore line in the ring right of the border line",
       [](TProgressCyl& c) { c.SetPosition(100); },
       {{464, 8, {63, 153, 242}}, {465, 8, kBlack}, {466, 8, {63, 153, 225}}, {466, 2, kFace}}},
      {"full bar under an inner bevel: the bevel covers the fore line",
       [](TProgressCyl& c) {
         c.SetPosition(100);
         c.SetBevelInner(bvRaised);
       },
       {{466, 8, kShadow}, {3, 8, kWhite}}},
      {"empty bar: fore line on the first visible column",
       [](TProgressCyl& c) { c.SetPosition(0); },
       {{4, 8, kBlack}, {5, 8, {63, 153, 225}}, {6, 8, Grey(243)}}},
      {"no bevels: only the border line",
       [](TProgressCyl& c) { c.SetBevelOuter(bvNone); },
       {{0, 0, kFace}, {469, 21, kFace}, {0, 21, kFace}, {3, 3, kFace}, {4, 4, kBlack}}},
  };
  // A new bar per case, so changes never accumulate.
  for (const LookCase& look : cases) {
    MainBar bar;
    look.change(bar.control);
    bar.control.Paint();
    for (const Probe& p : look.probes)
      EXPECT_EQ(PixelAt(bar.control.Frame(), p.x, p.y), p.expected)
          << look.name << " at " << p.x << ", " << p.y;
  }
}

// A standing bar fills from the bottom, so at position 0 its fore line sits at 466, just past the
// border line at 465. Without an inner bevel the fore line shows there; a raised inner bevel
// paints its shadow over it.
TEST(PaintTest, EmptyStandingBarHasItsForeLineBelowTheShading) {
  for (const TBevelCut inner : {bvNone, bvRaised}) {
    MainBar bar(pbVertical);
    bar.control.SetPosition(0);
    bar.control.SetBevelInner(inner);
    ASSERT_EQ(bar.control.ForeLine(), 466);
    bar.control.Paint();
    const FrameBuffer& frame = bar.control.Frame();
    EXPECT_EQ(PixelAt(frame, 8, 464), Grey(243));
    EXPECT_EQ(PixelAt(frame, 8, 465), kBlack);
    EXPECT_EQ(PixelAt(frame, 8, 466), (inner == bvNone ? Rgb{63, 153, 225} : kShadow));
    EXPECT_EQ(PixelAt(frame, 8, 467), kFace);
  }
}

// A paint that cannot fit the frames must leave the previous picture untouched byte for byte, keep
// the buffer at 22 rows, and skip the screen copy.
TEST(PaintTest, ControlTooSmallForItsFramesIsNotPainted) {
  MainBar bar;
  bar.control.Paint();
  // Snapshot of the whole buffer, compared after the refused paint.
  const std::vector<std::uint8_t> before(
      bar.control.Frame().Bytes(), bar.control.Frame().Bytes() + bar.control.Frame().ByteCount());
  const int copies = bar.host.copies;
  bar.control.SetHeight(8);  // border 2 and bevel 1 leave no inner rows
  bar.control.Paint();
  EXPECT_EQ(bar.host.copies, copies);
  EXPECT_EQ(bar.control.Frame().Height(), 22);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), bar.control.Frame().Bytes()));
}

// Paints made from BoundsChanged while the control is still being constructed must not reach the
// screen; only the explicit paint afterwards copies, and only once.
TEST(PaintTest, PaintsAndCopiesToTheScreenOnlyOnceCreated) {
  // A host that owns its control, like a widget, and repaints it whenever its bounds change:
  // the control's creation sets its size before it is ready.
  struct OwningHost : RecordingHost {
    void BoundsChanged(int, int, int, int) override { control.Paint(); }
    // Declared as a member after the base, so the host's counters exist when the control's
    // constructor calls back into it.
    TProgressCyl control{this};
  } host;
  EXPECT_EQ(host.copies, 0);
  host.control.Paint();
  EXPECT_EQ(host.copies, 1);
}

// A size given while a layout loads is laid out only later; painting before that must neither
// leave the FrameBuffer nor draw a different picture.
TEST(PaintTest, SizeLoadedWithoutLayoutPaintsAsIfLaidOut) {
  // Both cases put the fore line at the far end of the bar: the right end when lying full, the
  // bottom when standing empty.
  struct Case {
    TProgressBarOrientation orientation;
    int position;
  } cases[] = {{pbHorizontal, 100}, {pbVertical, 0}};
  for (const Case& c : cases) {
    MainBar loaded(c.orientation);
    loaded.control.SetPosition(c.position);
    loaded.control.SetLoading(true);
    if (c.orientation == pbHorizontal)
      loaded.control.SetWidth(100);
    else
      loaded.control.SetHeight(100);
    loaded.control.SetLoading(false);
    loaded.control.Paint();

    MainBar direct(c.orientation);
    if (c.orientation == pbHorizontal)
      direct.control.SetWidth(100);
    else
      direct.control.SetHeight(100);
    // The direct bar gets its size before its position, the order of a bar laid out at once.
    direct.control.SetPosition(c.position);
    direct.control.Paint();

    const FrameBuffer& a = loaded.control.Frame();
    const FrameBuffer& b = direct.control.Frame();
    // Sizes are compared first, so the byte comparison stays within both buffers.
    ASSERT_EQ(a.ByteCount(), b.ByteCount());
    EXPECT_TRUE(std::equal(a.Bytes(), a.Bytes() + a.ByteCount(), b.Bytes())) << c.orientation;
  }
}

// --- The painted picture against a pixel-by-pixel rendering of the rules ----------------------

class RandomLook {
 public:
  // A fixed seed gives the same 400 looks on every run of the same build.
  explicit RandomLook(unsigned seed) : rng_(seed) {}

  // Covers extremes each setter must survive: INT_MIN and INT_MAX ranges and positions; huge,
  // tiny, denormal and infinite style floats; and system colour references next to RGB. The range
  // can come out inverted, and the position can fall outside it.
  void Apply(TProgressCyl& c, int width, int height) {
    c.SetBounds(0, 0, width, height);
    c.SetBorderWidth(Pick({0, 1, 2, 3, 7}));
    // 1 is listed twice so the default width comes up more often.
    c.SetBevelWidth(Pick({1, 1, 2, 3, 5}));
    c.SetBevelInner(static_cast<TBevelCut>(Int(0, 3)));
    c.SetBevelOuter(static_cast<TBevelCut>(Int(0, 3)));
    c.SetCylinderEffect(static_cast<TCylinderEffect>(Int(0, 5)));
    c.SetOrientation(static_cast<TProgressBarOrientation>(Int(0, 1)));
    for (TPCColorStyle* style : {&c.ForeStyle(), &c.BackStyle()}) {
      // One time in three a style keeps all its defaults.
      if (Int(0, 2) == 0) continue;  // leave the defaults now and then
      style->SetIntensityRGB(Pick({255, 0, -300, 1000, INT_MAX, INT_MIN, Int(-500, 500)}));
      style->SetIntensity(Pick({4.0f, 1.0f, -2.5f, 1e-30f, 1e30f, Float(-8, 8)}));
      style->SetIntensityFactor(Pick({-1.0f, 0.0f, 3.0f, -1e20f, Float(-4, 4)}));
      style->SetRangeRGB(Pick({255, 1, -255, 7, INT_MAX, INT_MIN}));
      style->SetColorRGB(Pick({255, 0, -100, 1000, INT_MAX, INT_MIN, Int(-300, 600)}));
      style->SetColorFactor(Pick({-1.0f, 1.0f, 0.0f, 1e30f, -1e30f, 1e-30f, Float(-10, 10),
                                  std::numeric_limits<float>::infinity()}));
      style->SetLightAngle(Pick({-3.0f, -1.0f, -2.0f, 3.0f, 0.5f, 1e-30f, -1e-30f, 1e30f,
                                 std::numeric_limits<float>::denorm_min(), Float(-20, 20)}));
    }
    c.SetForeColor(Color());
    c.SetForeLineColor(Color());
    c.SetBackColor(Color());
    c.SetBackBorderColor(Color());
    c.SetColor(Color());
    c.SetBevelColor(Pick({clBtnFace, Color()}));
    const int low = Pick({0, -1000, INT_MIN, Int(-100, 100)});
    const int high = Pick({100, 1, INT_MAX, Int(101, 100000)});
    c.SetMax(high);
    c.SetMin(low);
    c.SetPosition(Pick({low, high, Int(-200, 100000), INT_MAX, INT_MIN}));
  }

  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

 private:
  float Float(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(rng_);
  }
  template <typename T>
  T Pick(std::initializer_list<T> values) {
    // Braced-list elements are evaluated left to right before the index is drawn, so every random
    // draw inside a Pick happens in a fixed order.
    return values.begin()[Int(0, static_cast<int>(values.size()) - 1)];
  }
  TColor Color() {
    // One colour in four is a system colour reference with an index from 0 to 40.
    if (Int(0, 3) == 0) return SystemColorRef(Int(0, 40));  // 31 and above resolve to black
    return RgbColor(Int(0, 255), Int(0, 255), Int(0, 255));
  }

  std::mt19937 rng_;
};

// The frame must have exactly the control's size, and then every pixel must equal the reference;
// ASSERT stops at the first mismatch and reports its coordinates.
void ExpectMatchesReference(const TProgressCyl& c, const std::string& label) {
  const ReferencePicture reference(c);
  const FrameBuffer& frame = c.Frame();
  ASSERT_EQ(frame.Width(), c.Width()) << label;
  ASSERT_EQ(frame.Height(), c.Height()) << label;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      ASSERT_EQ(PixelAt(frame, x, y), reference.At(x, y)) << label << " at " << x << ", " << y;
}

// i % 4 picks the shape: tiny, lying, standing, or anything up to 120 each way. Looks 3, 103, 203
// and 303 are 2000 × 400 instead.
TEST(PaintTest, PictureMatchesPixelByPixelRenderingForRandomLooks) {
  RandomLook look(20240611);
  for (int i = 0; i < 400; ++i) {
    int width, height;
    switch (i % 4) {
      case 0:  // tiny, often too small to paint
        width = look.Int(1, 14);
        height = look.Int(1, 14);
        break;
      case 1:  // bars lying
        width = look.Int(20, 600);
        height = look.Int(8, 60);
        break;
      case 2:  // bars standing
        width = look.Int(8, 60);
        height = look.Int(20, 600);
        break;
      default:
        width = look.Int(1, 120);
        height = look.Int(1, 120);
        break;
    }
    if (i % 100 == 3) {
      width = 2000;
      height = 400;
    }
    RecordingHost host;
    TProgressCyl control(&host);
    // Text is turned off, so the reference has no text to render.
    control.SetShowText(false);
    look.Apply(control, width, height);
    control.Paint();

    std::ostringstream label;
    label << "look " << i << ": " << width << "x" << height << " border " << control.BorderWidth()
          << " bevel " << control.BevelWidth() << " orientation " << control.Orientation()
          << " fore line " << control.ForeLine();
    // A control paints only if the border plus two bevel widths on each side leave at least one
    // pixel both ways. For example, 10 × 10 with border 3 and bevel 2 has inset 7, and 10 - 14 <
    // 1, so it must not copy.
    const long long inset = control.BorderWidth() + 2LL * control.BevelWidth();
    const bool fits = width - 2 * inset >= 1 && height - 2 * inset >= 1;
    // Exactly one copy when the look fits, none otherwise.
    ASSERT_EQ(host.copies, fits ? 1 : 0) << label.str();
    if (fits) ExpectMatchesReference(control, label.str());
  }
}

}  // namespace
}  // namespace pcyl
