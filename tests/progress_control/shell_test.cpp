/*
 * Tests the control's behaviour apart from its value model: the values it starts with, the font's
 * conversion between points and pixels, the mouse enter and leave events, which setters put
 * ProEffect back to peCustom, and that destruction makes no call to the host. Each test builds its
 * own control, either on a CountingHost, whose refresh count shows the repaints the control asks
 * for, or inside a MainBar, whose host logs each request as a string. No test depends on another's
 * state.
 */
#include <gtest/gtest.h>

#include <functional>

#include "progress_control/progress_cyl.h"
#include "tests/progress_control/counting_host.h"

namespace pcyl {
namespace {

// A plain colour that none of the colour properties starts with, so giving it to a setter is a
// real change of value.
constexpr TColor kRed = RgbColor(255, 0, 0);

TEST(ShellTest, CreationValues) {
  CountingHost host;
  const TProgressCyl control(&host);
  EXPECT_TRUE(control.Ready());
  EXPECT_EQ(host.refreshes, 0);  // nothing paints while the control is being created

  EXPECT_EQ(control.Left(), 0);
  EXPECT_EQ(control.Top(), 0);
  // A control created with no bounds of its own is 150 by 22, unlike the 470 by 22 bars in the
  // value model tests.
  EXPECT_EQ(control.Width(), 150);
  EXPECT_EQ(control.Height(), 22);
  EXPECT_EQ(control.BackBorderColor(), clBlack);
  EXPECT_EQ(control.BackColor(), clBtnFace);
  EXPECT_EQ(control.BevelColor(), clBtnFace);
  EXPECT_EQ(control.BevelInner(), bvRaised);
  EXPECT_EQ(control.BevelOuter(), bvLowered);
  EXPECT_EQ(control.BevelWidth(), 1);
  EXPECT_EQ(control.BorderWidth(), 2);
  EXPECT_EQ(control.Color(), clBtnFace);
  EXPECT_EQ(control.CylinderEffect(), ceMaximum);
  EXPECT_EQ(control.Font().Name, "Arial");
  // Height -12 and Size 9 agree under the conversion in FontSizeAndHeight: 9 points × 96 / 72 is
  // 12 pixels, stored negative.
  EXPECT_EQ(control.Font().Height, -12);
  EXPECT_EQ(control.Font().Size(), 9);
  EXPECT_EQ(control.Font().Style, TFontStyles{fsBold});
  EXPECT_EQ(control.Font().Color, clBlack);
  EXPECT_EQ(control.FontEffect(), feShadowBottomRight);
  EXPECT_EQ(control.FontOrientation(), foLeftToRight);
  EXPECT_EQ(control.FontShadowColor(), clBtnFace);
  EXPECT_EQ(control.ForeColor(), clWhite);
  EXPECT_EQ(control.ForeLineColor(), clHighlight);
  EXPECT_EQ(control.Max(), 100);
  EXPECT_EQ(control.Min(), 0);
  EXPECT_EQ(control.Orientation(), pbHorizontal);
  EXPECT_EQ(control.Position(), 0);
  EXPECT_EQ(control.ProEffect(), peCustom);
  EXPECT_TRUE(control.ShowText());
  EXPECT_EQ(control.Text(), "%");
  EXPECT_EQ(control.TextDone(), "Completo");
  EXPECT_EQ(control.Step(), 1);
  EXPECT_TRUE(control.StopAtMax());
  EXPECT_EQ(control.ShadowOffset(), 1);
  EXPECT_EQ(control.TextMask(), nullptr);

  // Both colour styles start from the same values but are two separate objects, as the check after
  // the loop shows.
  for (const TPCColorStyle* style : {&control.ForeStyle(), &control.BackStyle()}) {
    EXPECT_EQ(&style->Owner(), &control);
    EXPECT_EQ(style->IntensityRGB(), 255);
    EXPECT_EQ(style->Intensity(), 4.0f);
    EXPECT_EQ(style->IntensityFactor(), -1.0f);
    EXPECT_EQ(style->RangeRGB(), 255);
    EXPECT_EQ(style->ColorRGB(), 255);
    EXPECT_EQ(style->ColorFactor(), -1.0f);
    EXPECT_EQ(style->LightAngle(), -3.0f);
  }
  EXPECT_NE(&control.ForeStyle(), &control.BackStyle());
}

// Height in pixels and size in points at 96 pixels per inch, rounded halves away from zero.
TEST(ShellTest, FontSizeAndHeight) {
  struct Case {
    int points, height;
  } to_height[] = {{9, -12}, {8, -11}, {10, -13}, {12, -16}, {0, 0}, {-9, 12}};
  for (const auto& c : to_height) {
    TFont font;
    font.SetSize(c.points);
    EXPECT_EQ(font.Height, c.height) << c.points;
  }
  struct {
    int height, points;
  } to_points[] = {{-12, 9}, {-11, 8}, {-13, 10}, {-14, 11}, {-2, 2}, {12, -9}, {14, -11}};
  for (const auto& c : to_points) {
    TFont font;
    font.Height = c.height;
    EXPECT_EQ(font.Size(), c.points) << c.height;
  }
}

TEST(ShellTest, MouseEnterAndLeaveRunTheHandlerThenPaint) {
  MainBar bar;
  bar.control.MouseEnter();
  bar.control.MouseLeave();
  // With no handlers set, each event only repaints, and the host logs each repaint as "copy".
  EXPECT_EQ(bar.host.log, (std::vector<std::string>{"copy", "copy"}));

  bar.host.log.clear();
  bar.control.OnMouseEnter = [&](TProgressCyl& sender) {
    EXPECT_EQ(&sender, &bar.control);
    bar.host.log.push_back("enter");
  };
  bar.control.OnMouseLeave = [&](TProgressCyl&) { bar.host.log.push_back("leave"); };
  bar.control.MouseEnter();
  bar.control.MouseLeave();
  // Once handlers are set, each handler runs before the repaint of its own event.
  EXPECT_EQ(bar.host.log, (std::vector<std::string>{"enter", "copy", "leave", "copy"}));
}

// ProEffect has one value of its own; a stored value outside it shows which changes put it back.
TEST(ShellTest, AppearanceChangesSetProEffectToCustom) {
  struct Case {
    const char* name;
    std::function<void(TProgressCyl&)> change;
    bool custom;
  } cases[] = {
      {"ForeColor", [](TProgressCyl& c) { c.SetForeColor(c.ForeColor()); }, true},
      {"ForeLineColor", [](TProgressCyl& c) { c.SetForeLineColor(kRed); }, true},
      {"BackColor", [](TProgressCyl& c) { c.SetBackColor(kRed); }, true},
      {"BevelColor", [](TProgressCyl& c) { c.SetBevelColor(kRed); }, true},
      {"BackBorderColor", [](TProgressCyl& c) { c.SetBackBorderColor(kRed); }, true},
      {"BackBorderColor same", [](TProgressCyl& c) { c.SetBackBorderColor(clBlack); }, false},
      {"FontShadowColor", [](TProgressCyl& c) { c.SetFontShadowColor(kRed); }, true},
      {"FontEffect", [](TProgressCyl& c) { c.SetFontEffect(feNone); }, true},
      {"CylinderEffect", [](TProgressCyl& c) { c.SetCylinderEffect(ceLow); }, true},
      {"ForeStyle", [](TProgressCyl& c) { c.ForeStyle().SetLightAngle(-2); }, true},
      {"BackStyle", [](TProgressCyl& c) { c.BackStyle().SetColorRGB(200); }, true},
      {"BackStyle ignored", [](TProgressCyl& c) { c.BackStyle().SetRangeRGB(0); }, false},
      {"Color", [](TProgressCyl& c) { c.SetColor(kRed); }, false},
      {"Position", [](TProgressCyl& c) { c.SetPosition(50); }, false},
      {"BevelWidth", [](TProgressCyl& c) { c.SetBevelWidth(2); }, false},
      {"Orientation", [](TProgressCyl& c) { c.SetOrientation(pbVertical); }, false},
      {"Width", [](TProgressCyl& c) { c.SetWidth(300); }, false},
  };
  for (const auto& c : cases) {
    TProgressCyl control;
    // TProEffect(1) is a stored value other than peCustom, so the check after the change sees
    // peCustom only when the change put it there.
    control.SetProEffect(TProEffect(1));
    // Setting ForeColor to its own value still counts, while BackBorderColor set to its current
    // clBlack and RangeRGB on BackStyle do not; Color, Position, bevel width, orientation and size
    // never count.
    c.change(control);
    EXPECT_EQ(control.ProEffect(), c.custom ? peCustom : TProEffect(1)) << c.name;
  }
}

TEST(ShellTest, DestructionDoesNotCallBackIntoTheHost) {
  CountingHost host;
  {
    TProgressCyl control(&host);
    // With feInvert set the control holds a text mask at destruction, as
    // InvertedCaptionMaskFollowsTheSize shows.
    control.SetFontEffect(feInvert);
    // Resetting the count here leaves only the calls made while the control is destroyed to be
    // counted.
    host.refreshes = 0;
  }
  EXPECT_EQ(host.refreshes, 0);
}

}  // namespace
}  // namespace pcyl
