/*
 * Tests how the control turns Min, Max and Position into a percentage, a fill extent and a fore
 * line, how it lays out its frame rectangles and shading steps for its bounds, and when it
 * repaints and raises OnProgressDone and OnResize. Most tests use the fixture, which is a MainBar:
 * a control 470 by 22 whose host counts refreshes and logs bounds changes and refreshes as
 * strings. The expected numbers follow from a border of 2 and two bevels of 1, which put the inner
 * rectangle 4 pixels in, and from single-precision arithmetic on the inverse range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "progress_control/progress_cyl.h"
#include "tests/progress_control/counting_host.h"

namespace pcyl {
namespace {

// Deriving from MainBar gives each test its own control and host, reachable as the members control
// and host.
class ValueModelTest : public ::testing::Test, protected MainBar {};

TEST_F(ValueModelTest, MainBarGeometry) {
  // InsetRect holds the inset, the right edge and the bottom edge; the bevel rectangle starts 3
  // in, the border plus the outer bevel, and the inner one starts 4 in.
  EXPECT_EQ(control.OuterRect(), (InsetRect{0, 470, 22}));
  EXPECT_EQ(control.BevelRect(), (InsetRect{3, 467, 19}));
  EXPECT_EQ(control.InnerRect(), (InsetRect{4, 466, 18}));
  // Each step is the shading depth 255 div the inner extent across the lines: 255 div the inner
  // height 14 is 18, and 255 div the inner width 462 is 0.
  EXPECT_EQ(control.HorizontalStep(), 18.0f);
  EXPECT_EQ(control.VerticalStep(), 0.0f);
}

TEST_F(ValueModelTest, PositionGivesPercentFillExtentAndForeLine) {
  struct Case {
    int position, percent, fill_extent, fore_line;
  } cases[] = {
      {0, 0, 8, 5},
      {1, 1, 13, 9},
      {50, 50, 239, 235},
      {99, 99, 465, 461},
      {100, 100, 470, 466},
      // 470 × 5 × 0.01 is 23.5, but with the single-precision inverse range 23.4999995.
      {5, 5, 31, 27},
  };
  for (const auto& c : cases) {
    control.SetPosition(c.position);
    EXPECT_EQ(control.Position(), c.position);
    EXPECT_EQ(control.PercentDone(), c.percent) << c.position;
    EXPECT_EQ(control.FillExtent(), c.fill_extent) << c.position;
    EXPECT_EQ(control.ForeLine(), c.fore_line) << c.position;
  }
}

// Once at 100, setting 150 clamps back to 100, so nothing visible changes and the host gets no
// refresh; below Min, -5 clamps to 0.
TEST_F(ValueModelTest, PositionBeyondMaxIsClampedAndChangesNothing) {
  int done = 0;
  control.OnProgressDone = [&](TProgressCyl&) { ++done; };
  control.SetPosition(100);
  const int refreshes = host.refreshes;
  control.SetPosition(150);
  EXPECT_EQ(control.Position(), 100);
  EXPECT_EQ(host.refreshes, refreshes);
  EXPECT_EQ(done, 1);
  control.SetPosition(-5);
  EXPECT_EQ(control.Position(), 0);
}

TEST_F(ValueModelTest, SevenEntries) {
  control.SetMax(7);
  // 1 of 7 is 14.29 percent, which rounds to 14, and 3 of 7 is 42.86, which rounds to 43.
  const int percents[] = {14, 29, 43, 57, 71, 86, 100};
  // Each position moves the fore line by 66 pixels, the inner width 462 divided by the range of 7.
  const int fore_lines[] = {70, 136, 202, 268, 334, 400, 466};
  for (int position = 1; position <= 7; ++position) {
    control.SetPosition(position);
    EXPECT_EQ(control.PercentDone(), percents[position - 1]) << position;
    EXPECT_EQ(control.ForeLine(), fore_lines[position - 1]) << position;
  }
}

TEST_F(ValueModelTest, VerticalBar) {
  // The bounds are set before the orientation, so the bar is already 22 wide and 200 high when it
  // turns vertical.
  control.SetBounds(0, 0, 22, 200);
  control.SetOrientation(pbVertical);
  EXPECT_EQ(control.InnerRect(), (InsetRect{4, 18, 196}));
  // HorizontalStep is now 255 div the inner height 192, which is 1, and VerticalStep is 255 div
  // the inner width 14, which is 18.
  EXPECT_EQ(control.HorizontalStep(), 1.0f);
  EXPECT_EQ(control.VerticalStep(), 18.0f);
  struct Case {
    int position, fill_extent, fore_line;
  } cases[] = {{0, 8, 196}, {1, 10, 194}, {50, 104, 100}, {100, 200, 4}};
  for (const auto& c : cases) {
    control.SetPosition(c.position);
    EXPECT_EQ(control.FillExtent(), c.fill_extent) << c.position;
    EXPECT_EQ(control.ForeLine(), c.fore_line) << c.position;
  }
}

TEST(ValueModelCreationTest, DefaultBarGeometry) {
  const TProgressCyl control;
  EXPECT_EQ(control.InnerRect(), (InsetRect{4, 146, 18}));
  EXPECT_EQ(control.HorizontalStep(), 18.0f);
  // The default bar's inner width is 142, and 255 div 142 is 1.
  EXPECT_EQ(control.VerticalStep(), 1.0f);
  EXPECT_EQ(control.FillExtent(), 8);
  EXPECT_EQ(control.ForeLine(), 5);
  EXPECT_EQ(control.PercentDone(), 0);
}

TEST_F(ValueModelTest, PercentRoundsHalvesToEvenFromAnExtendedQuotient) {
  struct Case {
    int max, position, percent;
  } cases[] = {
      {8, 1, 12},    {8, 3, 38},   {8, 5, 62}, {8, 7, 88},  // exact halves
      {200, 59, 29}, {40, 23, 58},                          // quotient not exact in binary
  };
  for (const auto& c : cases) {
    control.SetMax(c.max);
    control.SetPosition(c.position);
    EXPECT_EQ(control.PercentDone(), c.percent) << c.max << " " << c.position;
  }
}

TEST_F(ValueModelTest, InverseRangeIsSinglePrecision) {
  // 1/100 in single precision is slightly below 0.01; with Min -28 the range is 128, a power of
  // two, so 1/128 is exact.
  EXPECT_EQ(static_cast<double>(control.InverseRange()), 0.00999999977648258209228515625);
  control.SetMin(-28);
  EXPECT_EQ(control.InverseRange(), 1.0f / 128);
}

TEST_F(ValueModelTest, MinAndMaxKeepTheRangeNonEmpty) {
  enum Which { kMin, kMax };
  struct Case {
    int min, max;
    Which which;
    int value, expected_min, expected_max;
  } cases[] = {
      {0, 5, kMin, 5, 4, 5},         // equal to Max: one below
      {3, 100, kMax, 3, 3, 4},       // equal to Min: one above
      {0, 100, kMax, 0, 0, 1},       // an empty update list
      {0, 100, kMin, 200, 0, 100},   // above Max: ignored
      {50, 100, kMax, 10, 50, 100},  // below Min: ignored
      {0, 100, kMin, -7, -7, 100},
  };
  for (const auto& c : cases) {
    MainBar bar;
    bar.control.SetMin(c.min);
    bar.control.SetMax(c.max);
    if (c.which == kMin) {
      bar.control.SetMin(c.value);
    } else {
      bar.control.SetMax(c.value);
    }
    EXPECT_EQ(bar.control.Min(), c.expected_min) << c.value;
    EXPECT_EQ(bar.control.Max(), c.expected_max) << c.value;
    // InverseRange is recomputed for whichever range remains, accepted or not.
    EXPECT_EQ(bar.control.InverseRange(), 1.0f / (c.expected_max - c.expected_min)) << c.value;
  }
}

TEST_F(ValueModelTest, RangeChangesMovePositionInside) {
  control.SetPosition(30);
  // Raising Min above Position pulls Position up to 40, which is 0 percent.
  control.SetMin(40);
  EXPECT_EQ(control.Position(), 40);
  EXPECT_EQ(control.PercentDone(), 0);
  control.SetPosition(90);
  // Lowering Max below Position pulls it down to 60, which is 100 percent, with the fore line at
  // the inner right edge.
  control.SetMax(60);
  EXPECT_EQ(control.Position(), 60);
  EXPECT_EQ(control.PercentDone(), 100);
  EXPECT_EQ(control.ForeLine(), 466);
}

TEST_F(ValueModelTest, LayoutOrderMaxMinPosition) {
  // Max goes first so that Min 200 is still below it when set.
  control.SetMax(300);
  control.SetMin(200);
  control.SetPosition(250);
  EXPECT_EQ(control.Min(), 200);
  EXPECT_EQ(control.Max(), 300);
  EXPECT_EQ(control.Position(), 250);

  MainBar min_first;
  // On the 0 to 100 bar, Min 200 lies above Max and is ignored.
  min_first.control.SetMin(200);
  EXPECT_EQ(min_first.control.Min(), 0);
}

TEST_F(ValueModelTest, ProgressDoneOncePerVisibleChangeBeforeTheRepaint) {
  int done = 0;
  control.OnProgressDone = [&](TProgressCyl& sender) {
    EXPECT_EQ(&sender, &control);
    ++done;
    host.log.push_back("done");
  };
  control.SetPosition(99);
  EXPECT_EQ(done, 0);
  host.log.clear();
  control.SetPosition(100);
  // OnProgressDone runs when a change reaches Max, before the refresh that the same change causes.
  EXPECT_EQ(host.log, (std::vector<std::string>{"done", "refresh"}));
  // Setting 100 again changes nothing, so no event is raised; leaving Max and coming back raises
  // it a second time.
  control.SetPosition(100);
  EXPECT_EQ(done, 1);
  control.SetPosition(99);
  control.SetPosition(100);
  EXPECT_EQ(done, 2);
}

TEST_F(ValueModelTest, InvisibleStepNeitherRepaintsNorRaisesDone) {
  int done = 0;
  control.OnProgressDone = [&](TProgressCyl&) { ++done; };
  control.SetMax(10000);
  // With Max 10000, position 9999 already rounds to 100 percent and a full fill extent of 470.
  control.SetPosition(9999);
  EXPECT_EQ(control.PercentDone(), 100);
  EXPECT_EQ(control.FillExtent(), 470);
  const int refreshes = host.refreshes;
  // Reaching Max here changes nothing visible, so there is neither a refresh nor an
  // OnProgressDone.
  control.SetPosition(10000);
  EXPECT_EQ(host.refreshes, refreshes);
  EXPECT_EQ(done, 0);
}

TEST_F(ValueModelTest, WidthChangeAtMaxRaisesDoneAgain) {
  int done = 0;
  control.OnProgressDone = [&](TProgressCyl&) { ++done; };
  control.SetPosition(100);
  // A new layout at Max counts as a visible change: the fore line moves to 296, the inner right
  // edge of a 300 wide bar.
  control.SetWidth(300);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(control.FillExtent(), 300);
  EXPECT_EQ(control.ForeLine(), 296);
}

TEST_F(ValueModelTest, HugeRangesKeepTheForeLineInsideTheBar) {
  struct Case {
    TProgressBarOrientation orientation;
    int min, max, position, percent, fore_line;
  } cases[] = {
      {pbHorizontal, INT_MIN, INT_MAX, INT_MIN, 0, 5},
      {pbHorizontal, INT_MIN, INT_MAX, 0, 50, 235},
      {pbHorizontal, INT_MIN, INT_MAX, INT_MAX - 1, 100, 466},
      {pbHorizontal, INT_MIN, INT_MAX, INT_MAX, 100, 466},
      {pbHorizontal, 0, INT_MAX, INT_MAX / 2, 50, 235},
      {pbHorizontal, 0, INT_MAX, INT_MAX, 100, 466},
      {pbVertical, INT_MIN, INT_MAX, INT_MIN, 0, 18},
      {pbVertical, INT_MIN, INT_MAX, 0, 50, 11},
      {pbVertical, INT_MIN, INT_MAX, INT_MAX, 100, 4},
  };
  for (const auto& c : cases) {
    MainBar bar;
    bar.control.SetOrientation(c.orientation);
    bar.control.SetMin(c.min);
    bar.control.SetMax(c.max);
    bar.control.SetPosition(c.position);
    EXPECT_EQ(bar.control.PercentDone(), c.percent) << c.position;
    EXPECT_EQ(bar.control.ForeLine(), c.fore_line) << c.position;
  }
}

// 1/3 in single precision is a little above a third, which takes 2^28 × 3 × r eight pixels
// past the end of a bar that long.
TEST_F(ValueModelTest, ForeLineStaysInsideAVeryLongBar) {
  for (const auto orientation : {pbHorizontal, pbVertical}) {
    MainBar bar;
    bar.control.SetLoading(true);  // laid out, but never given a FrameBuffer of that size
    bar.control.SetBounds(0, 0, 1 << 28, 1 << 28);
    bar.control.SetLoading(false);
    bar.control.SetOrientation(orientation);
    bar.control.SetMax(3);
    bar.control.SetPosition(3);
    const InsetRect& inner = bar.control.InnerRect();
    // At Max the line stops at the far end of the inner rectangle: its right edge horizontally and
    // its inset vertically.
    EXPECT_EQ(bar.control.ForeLine(), orientation == pbHorizontal ? inner.right : inner.inset);
  }
}

TEST_F(ValueModelTest, CylinderEffectSetsTheShadingDepth) {
  struct Case {
    TCylinderEffect effect;
    int depth;
    float horizontal_step;
  } cases[] = {
      {ceFlat, 1, 0},
      {ceUltraLow, 51, 3},
      {ceLow, 102, 7},
      {ceMedium, 153, 10},
      {ceHigh, 204, 14},
      {ceMaximum, 255, 18},
      {TCylinderEffect(9), 255, 18},
  };
  for (const auto& c : cases) {
    control.SetCylinderEffect(c.effect);
    EXPECT_EQ(control.ShadingDepth(), c.depth) << c.effect;
    EXPECT_EQ(control.HorizontalStep(), c.horizontal_step) << c.effect;
  }
}

TEST_F(ValueModelTest, EmptyInnerRectKeepsTheShadingSteps) {
  // Height 8 leaves 8 - 2 × 4 = 0 inner rows.
  control.SetHeight(8);
  EXPECT_EQ(control.InnerRect().Height(), 0);
  control.SetCylinderEffect(ceHigh);
  // With no inner rows the steps keep their last values: ceHigh would give 14 on the 14 high inner
  // rectangle, but 18 remains.
  EXPECT_EQ(control.HorizontalStep(), 18.0f);
  control.SetMax(50);
  EXPECT_EQ(control.HorizontalStep(), 18.0f);
  EXPECT_EQ(control.VerticalStep(), 0.0f);  // its divisor, the inner width, is still positive
}

TEST_F(ValueModelTest, OrientationSetsTheCaptionOrientationDirectly) {
  // SetOrientation writes FontOrientation itself, vertical to foBottomToTop and horizontal to
  // foLeftToRight.
  control.SetOrientation(pbVertical);
  EXPECT_EQ(control.FontOrientation(), foBottomToTop);
  control.SetOrientation(pbHorizontal);
  EXPECT_EQ(control.FontOrientation(), foLeftToRight);
}

TEST_F(ValueModelTest, StepAndStopAtMaxAreOnlyStored) {
  control.SetPosition(40);
  const int refreshes = host.refreshes;
  const int fill_extent = control.FillExtent();
  // Neither setter moves Position, repaints or changes the fill extent.
  control.SetStep(7);
  control.SetStopAtMax(false);
  EXPECT_EQ(control.Step(), 7);
  EXPECT_FALSE(control.StopAtMax());
  EXPECT_EQ(host.refreshes, refreshes);
  EXPECT_EQ(control.Position(), 40);
  EXPECT_EQ(control.FillExtent(), fill_extent);
}

TEST_F(ValueModelTest, FrameWidthsThatDoNotFitAreRefused) {
  struct Case {
    const char* name;
    void (TProgressCyl::*write)(int);
    int value;
    int expected_border, expected_bevel;
  } cases[] = {
      {"bevel 10", &TProgressCyl::SetBevelWidth, 10, 2, 1},
      {"bevel 0", &TProgressCyl::SetBevelWidth, 0, 2, 1},
      {"bevel -3", &TProgressCyl::SetBevelWidth, -3, 2, 1},
      {"bevel INT_MAX", &TProgressCyl::SetBevelWidth, INT_MAX, 2, 1},
      {"border -1", &TProgressCyl::SetBorderWidth, -1, 2, 1},
      {"border 9", &TProgressCyl::SetBorderWidth, 9, 2, 1},
      {"bevel 5", &TProgressCyl::SetBevelWidth, 5, 2, 1},
      {"border INT_MAX", &TProgressCyl::SetBorderWidth, INT_MAX, 2, 1},
      {"border 8", &TProgressCyl::SetBorderWidth, 8, 8, 1},
      {"border 0", &TProgressCyl::SetBorderWidth, 0, 0, 1},
      {"bevel 3", &TProgressCyl::SetBevelWidth, 3, 2, 3},
  };
  for (const auto& c : cases) {
    MainBar bar;
    (bar.control.*c.write)(c.value);
    EXPECT_EQ(bar.control.BorderWidth(), c.expected_border) << c.name;
    EXPECT_EQ(bar.control.BevelWidth(), c.expected_bevel) << c.name;
    // The inner inset is the border plus both bevels.
    const int inset = c.expected_border + 2 * c.expected_bevel;
    EXPECT_EQ(bar.control.InnerRect(), (InsetRect{inset, 470 - inset, 22 - inset})) << c.name;
    EXPECT_GE(bar.host.refreshes, 1) << c.name;  // refused or not, the bar is repainted
  }
}

// The cuts do not enter the rectangles: a cut change is refused only when the control has no
// size or its rectangles are already empty, and it is repainted either way.
TEST_F(ValueModelTest, BevelCutsAreRefusedOnlyWhenTheBarIsEmpty) {
  struct Case {
    const char* name;
    int width, height;
    bool accepted;
  } cases[] = {
      {"fits", 470, 22, true},
      {"no inner rows", 470, 8, false},
      {"no width", 0, 22, false},
  };
  for (const auto& c : cases) {
    MainBar bar;
    // Height 8 leaves no inner rows and width 0 leaves no size at all; in both cases the cuts are
    // refused.
    bar.control.SetBounds(0, 0, c.width, c.height);
    bar.host.refreshes = 0;
    bar.control.SetBevelInner(bvNone);
    bar.control.SetBevelOuter(bvRaised);
    EXPECT_EQ(bar.control.BevelInner(), c.accepted ? bvNone : bvRaised) << c.name;
    EXPECT_EQ(bar.control.BevelOuter(), c.accepted ? bvRaised : bvLowered) << c.name;
    // Each of the two setters repaints once, whether its cut was accepted or not.
    EXPECT_EQ(bar.host.refreshes, 2) << c.name;
  }
}

TEST_F(ValueModelTest, SizeChangeHandling) {
  int resizes = 0;
  control.OnResize = [&](TProgressCyl& sender) {
    // Raised after the control has laid itself out for the new bounds.
    EXPECT_EQ(sender.InnerRect(), (InsetRect{4, 296, 26}));
    ++resizes;
  };
  control.SetBounds(5, 6, 300, 30);
  EXPECT_EQ(resizes, 1);
  // The host sees the new bounds first and then one refresh for the new layout.
  EXPECT_EQ(host.log, (std::vector<std::string>{"bounds 5,6,300,30", "refresh"}));
  // The frame is resized to the new bounds as part of the layout.
  EXPECT_EQ(control.Frame().Width(), 300);
  EXPECT_EQ(control.Frame().Height(), 30);
  EXPECT_EQ(control.HorizontalStep(), 11.0f);  // 255 div 22

  host.log.clear();
  // The same bounds again change nothing, so the host is not called and OnResize is not raised.
  control.SetBounds(5, 6, 300, 30);
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(resizes, 1);

  control.SetLeft(9);  // a move is handled like a size change
  EXPECT_EQ(host.log, (std::vector<std::string>{"bounds 9,6,300,30", "refresh"}));
  EXPECT_EQ(resizes, 2);
}

TEST_F(ValueModelTest, SizeThatEmptiesTheBarIsNotLaidOut) {
  control.SetPosition(50);
  host.log.clear();
  // Width 8 leaves the inner rectangle empty, so the host gets the new bounds but no refresh, and
  // the fore line and the frame keep the values of the 470 wide layout.
  control.SetWidth(8);
  EXPECT_EQ(host.log, (std::vector<std::string>{"bounds 0,0,8,22"}));
  EXPECT_EQ(control.ForeLine(), 235);
  EXPECT_EQ(control.Frame().Width(), 470);
}

TEST_F(ValueModelTest, LoadingSkipsTheSizeChangeHandling) {
  control.SetLoading(true);
  // While loading, the host still gets the bounds, but no layout follows, even after loading ends.
  control.SetHeight(40);
  control.SetLoading(false);
  EXPECT_EQ(host.log, (std::vector<std::string>{"bounds 0,0,470,40"}));
  EXPECT_EQ(control.InnerRect(), (InsetRect{4, 466, 18}));
}

TEST_F(ValueModelTest, InvertedCaptionMaskFollowsTheSize) {
  control.SetFontEffect(feInvert);
  ASSERT_NE(control.TextMask(), nullptr);
  // The text mask is resized to the control's bounds as part of the layout.
  control.SetBounds(0, 0, 200, 30);
  EXPECT_EQ(control.TextMask()->Width(), 200);
  EXPECT_EQ(control.TextMask()->Height(), 30);
}

}  // namespace
}  // namespace pcyl
