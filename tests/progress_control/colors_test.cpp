/*
 * Checks how TProgressCyl turns its colours and its two colour styles into per-channel shading
 * factors, bevel shades and frame colours, and when a write asks the host to repaint. Each test
 * builds a fresh control, often inside MainBar so the CountingHost's refresh count shows repaints,
 * sets colours or style fields, then reads back the factors, Bevels() or Frames(). Factors for
 * every part are recomputed from both styles whenever either style changes. A newly installed
 * system colour table takes effect only after SysColorChange or a style write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "progress_control/progress_cyl.h"
#include "tests/progress_control/counting_host.h"

namespace pcyl {
namespace {

using Factors = TProgressCyl::ChannelFactors;

// Each channel is checked on its own and tagged with the case name, so a failing table row is
// identified and one mismatch does not hide the others.
void ExpectFactors(const Factors& actual, const Factors& expected, const std::string& name) {
  // Stored floats, compared exactly.
  EXPECT_EQ(actual.red, expected.red) << name;
  EXPECT_EQ(actual.green, expected.green) << name;
  EXPECT_EQ(actual.blue, expected.blue) << name;
}

// Under the default style the fore, fore line and back slots map the same colour to the same
// factors. Black gives 0.25 per channel and white exactly 1.0. System colours such as button face
// and highlight come out as per-channel RGB factors, so they are resolved before shading.
TEST(ColorsTest, ChannelFactorsUnderTheDefaultStyle) {
  struct Case {
    const char* name;
    TColor color;
    Factors expected;
  } cases[] = {
      {"EE7700", 15628032, {0.25f, 0.60000002f, 0.94999999f}},
      {"white", clWhite, {1.0f, 1.0f, 1.0f}},
      {"black", clBlack, {0.25f, 0.25f, 0.25f}},
      {"button face", clBtnFace, {0.95588237f, 0.95588237f, 0.95588237f}},
      {"highlight", clHighlight, {0.25f, 0.60294116f, 0.88235295f}},
  };
  for (const auto& c : cases) {
    // A new control per case, so colours from an earlier row cannot leak into the factors.
    TProgressCyl control;
    control.SetForeColor(c.color);
    control.SetForeLineColor(c.color);
    control.SetBackColor(c.color);
    ExpectFactors(control.ForeFactors(), c.expected, c.name);
    ExpectFactors(control.ForeLineFactors(), c.expected, c.name);
    ExpectFactors(control.BackFactors(), c.expected, c.name);
  }
}

// ForeStyle governs both the fill factors and the fore line factors, and BackStyle only the back
// factors. With IntensityFactor 0 on the fore style, white reaches 1.25, while RangeRGB -255 on
// the back style turns white into -1.0.
TEST(ColorsTest, ForeStyleLightsTheFillAndTheForeLineAndBackStyleTheRest) {
  TProgressCyl control;
  control.SetBackColor(clWhite);
  control.SetForeLineColor(clWhite);
  control.ForeStyle().SetIntensityFactor(0);  // (255 + 255 / 4) / 255
  control.BackStyle().SetRangeRGB(-255);
  ExpectFactors(control.ForeFactors(), {1.25f, 1.25f, 1.25f}, "fore");
  ExpectFactors(control.ForeLineFactors(), {1.25f, 1.25f, 1.25f}, "fore line");
  ExpectFactors(control.BackFactors(), {-1.0f, -1.0f, -1.0f}, "back");

  // Formed in double and only then stored: single precision throughout ends an ulp away.
  control.ForeStyle().SetIntensityFactor(0.1f);
  // Intensity 3 and IntensityFactor 0.1 applied to a dark colour give non-round factors, where
  // float and double intermediate steps part in the last bit.
  control.ForeStyle().SetIntensity(3);
  control.SetForeColor(RgbColor(5, 6, 8));
  ExpectFactors(control.ForeFactors(), {0.35359478f, 0.357647061f, 0.365751624f}, "double");
}

// Each setter is tried on both styles. A refused value leaves the default in place and asks for no
// repaint, and so does writing the value already held. The defaults seen here are IntensityRGB
// 255, Intensity 4, IntensityFactor -1, RangeRGB 255, ColorFactor -1 and LightAngle -3. Intensity
// refuses 0, -0 and NaN; IntensityFactor refuses NaN but takes 0; RangeRGB refuses 0; LightAngle
// refuses 0 and -0.
TEST(ColorsTest, StyleWrites) {
  // A quiet NaN built at run time, captured by reference only in the two lambdas that pass it.
  const float nan = std::nanf("");
  using Write = std::function<void(TPCColorStyle&)>;
  using Read = std::function<double(const TPCColorStyle&)>;
  // Readers return double so int and float fields can share one expected column; every expected
  // value here is exact in double.
  const Read intensity_rgb = [](const TPCColorStyle& s) { return s.IntensityRGB(); };
  const Read intensity = [](const TPCColorStyle& s) { return s.Intensity(); };
  const Read intensity_factor = [](const TPCColorStyle& s) { return s.IntensityFactor(); };
  const Read range_rgb = [](const TPCColorStyle& s) { return s.RangeRGB(); };
  const Read color_rgb = [](const TPCColorStyle& s) { return s.ColorRGB(); };
  const Read color_factor = [](const TPCColorStyle& s) { return s.ColorFactor(); };
  const Read light_angle = [](const TPCColorStyle& s) { return s.LightAngle(); };
  struct Case {
    const char* name;
    Write write;
    Read read;
    double expected;
    bool repaints;
  } cases[] = {
      {"IntensityRGB 0", [](TPCColorStyle& s) { s.SetIntensityRGB(0); }, intensity_rgb, 0, true},
      {"IntensityRGB same", [](TPCColorStyle& s) { s.SetIntensityRGB(255); }, intensity_rgb, 255,
       false},
      {"Intensity 0", [](TPCColorStyle& s) { s.SetIntensity(0); }, intensity, 4, false},
      {"Intensity -0", [](TPCColorStyle& s) { s.SetIntensity(-0.0f); }, intensity, 4, false},
      {"Intensity NaN", [&](TPCColorStyle& s) { s.SetIntensity(nan); }, intensity, 4, false},
      {"Intensity 2", [](TPCColorStyle& s) { s.SetIntensity(2); }, intensity, 2, true},
      {"IntensityFactor 0", [](TPCColorStyle& s) { s.SetIntensityFactor(0); }, intensity_factor, 0,
       true},
      {"IntensityFactor NaN", [&](TPCColorStyle& s) { s.SetIntensityFactor(nan); },
       intensity_factor, -1, false},
      {"RangeRGB 0", [](TPCColorStyle& s) { s.SetRangeRGB(0); }, range_rgb, 255, false},
      {"RangeRGB -1", [](TPCColorStyle& s) { s.SetRangeRGB(-1); }, range_rgb, -1, true},
      {"ColorRGB 0", [](TPCColorStyle& s) { s.SetColorRGB(0); }, color_rgb, 0, true},
      {"ColorFactor 0", [](TPCColorStyle& s) { s.SetColorFactor(0); }, color_factor, 0, true},
      {"ColorFactor same", [](TPCColorStyle& s) { s.SetColorFactor(-1); }, color_factor, -1, false},
      {"LightAngle 0", [](TPCColorStyle& s) { s.SetLightAngle(0); }, light_angle, -3, false},
      {"LightAngle -0", [](TPCColorStyle& s) { s.SetLightAngle(-0.0f); }, light_angle, -3, false},
      {"LightAngle 3", [](TPCColorStyle& s) { s.SetLightAngle(3); }, light_angle, 3, true},
  };
  for (const auto& c : cases) {
    for (const bool fore : {true, false}) {
      // MainBar clears the refresh count after construction, so any refresh counted below comes
      // from the single write.
      MainBar bar;
      // The same table runs against the fore and the back style, so both must refuse and accept
      // exactly the same values.
      TPCColorStyle& style = fore ? bar.control.ForeStyle() : bar.control.BackStyle();
      c.write(style);
      EXPECT_EQ(c.read(style), c.expected) << c.name;
      EXPECT_EQ(bar.host.refreshes > 0, c.repaints) << c.name;
    }
  }
}

// Either style's change recomputes the factors of both, from the current system colours: the
// back factors (button face) and the fore line factors (highlight) follow whichever changed.
TEST(ColorsTest, StyleChangeRecomputesBothStyles) {
  // Installing a changed table leaves both factor sets at their earlier values until a style write
  // forces a recompute.
  for (const bool fore : {true, false}) {
    const std::string name = fore ? "ForeStyle changed" : "BackStyle changed";
    TProgressCyl control;
    SystemColorTable colors = SystemColorTable::Windows10();
    colors.SetEntry(13, {255, 255, 255});
    colors.SetEntry(15, {0, 0, 0});
    control.SetSystemColors(colors);
    // Still the values computed before the table was installed.
    ExpectFactors(control.BackFactors(), {0.95588237f, 0.95588237f, 0.95588237f}, name);
    ExpectFactors(control.ForeLineFactors(), {0.25f, 0.60294116f, 0.88235295f}, name);
    (fore ? control.ForeStyle() : control.BackStyle()).SetColorRGB(254);
    // After the write, the back factors match the black row of the default-style table and the
    // fore line factors match the white row, whichever style was written.
    ExpectFactors(control.BackFactors(), {0.25f, 0.25f, 0.25f}, name);
    ExpectFactors(control.ForeLineFactors(), {1.0f, 1.0f, 1.0f}, name);
  }
}

// SetSystemColors alone changes no factors. SysColorChange recomputes them from the installed
// table and asks the host to repaint, while the bevel colours stay symbolic system colours.
TEST(ColorsTest, SysColorChangeReappliesTheColours) {
  MainBar bar;
  SystemColorTable colors = SystemColorTable::Windows10();
  colors.SetEntry(13, {255, 255, 255});
  colors.SetEntry(15, {0, 0, 0});
  bar.control.SetSystemColors(colors);
  ExpectFactors(bar.control.BackFactors(), {0.95588237f, 0.95588237f, 0.95588237f}, "not yet");
  bar.control.SysColorChange();
  ExpectFactors(bar.control.BackFactors(), {0.25f, 0.25f, 0.25f}, "back");
  ExpectFactors(bar.control.ForeLineFactors(), {1.0f, 1.0f, 1.0f}, "fore line");
  EXPECT_EQ(bar.control.Bevels().highlight, clBtnHighlight);  // still resolved when drawn
  EXPECT_GT(bar.host.refreshes, 0);
}

// The fore, fore line, back and bevel colour setters repaint even when given the colour they
// already hold. BackBorderColor, FontShadowColor and Color repaint only on a real change, which
// the "new" rows confirm by writing white.
TEST(ColorsTest, WritingTheCurrentColourAgain) {
  struct Case {
    const char* name;
    std::function<void(TProgressCyl&)> write;
    bool repaints;
  } cases[] = {
      {"ForeColor", [](TProgressCyl& c) { c.SetForeColor(c.ForeColor()); }, true},
      {"ForeLineColor", [](TProgressCyl& c) { c.SetForeLineColor(c.ForeLineColor()); }, true},
      {"BackColor", [](TProgressCyl& c) { c.SetBackColor(c.BackColor()); }, true},
      {"BevelColor", [](TProgressCyl& c) { c.SetBevelColor(c.BevelColor()); }, true},
      {"BackBorderColor", [](TProgressCyl& c) { c.SetBackBorderColor(c.BackBorderColor()); },
       false},
      {"FontShadowColor", [](TProgressCyl& c) { c.SetFontShadowColor(c.FontShadowColor()); },
       false},
      {"Color", [](TProgressCyl& c) { c.SetColor(c.Color()); }, false},
      {"BackBorderColor new", [](TProgressCyl& c) { c.SetBackBorderColor(clWhite); }, true},
      {"FontShadowColor new", [](TProgressCyl& c) { c.SetFontShadowColor(clWhite); }, true},
      {"Color new", [](TProgressCyl& c) { c.SetColor(clWhite); }, true},
  };
  for (const auto& c : cases) {
    MainBar bar;
    c.write(bar.control);
    EXPECT_EQ(bar.host.refreshes > 0, c.repaints) << c.name;
  }
}

// A plain colour is shaded by adding and subtracting 64 per channel, clamped to 0..255. For
// example, (100, 200, 30) gives lighter (164, 255, 94) and darker (36, 136, 0). Lighter fills
// highlight and light; darker fills shadow and dark shadow.
TEST(ColorsTest, BevelColours) {
  struct Case {
    const char* name;
    TColor bevel_color, lighter, darker;
  } cases[] = {
      {"rgb", RgbColor(100, 200, 30), RgbColor(164, 255, 94), RgbColor(36, 136, 0)},
      {"white", clWhite, clWhite, RgbColor(191, 191, 191)},
      {"black", clBlack, RgbColor(64, 64, 64), clBlack},
      // The button face's RGB value is not the button face: it is shaded like any colour.
      {"button face rgb", RgbColor(240, 240, 240), clWhite, RgbColor(176, 176, 176)},
      {"other system colour", clHighlight, RgbColor(64, 184, 255), RgbColor(0, 56, 151)},
  };
  for (const auto& c : cases) {
    TProgressCyl control;
    control.SetBevelColor(c.bevel_color);
    EXPECT_EQ(control.Bevels().highlight, c.lighter) << c.name;
    EXPECT_EQ(control.Bevels().light, c.lighter) << c.name;
    EXPECT_EQ(control.Bevels().shadow, c.darker) << c.name;
    EXPECT_EQ(control.Bevels().dark_shadow, c.darker) << c.name;
  }
  // Only the button face system colour itself keeps the four system bevel colours instead of
  // shaded ones.
  TProgressCyl control;
  control.SetBevelColor(clBtnFace);
  EXPECT_EQ(control.Bevels().highlight, clBtnHighlight);
  EXPECT_EQ(control.Bevels().shadow, clBtnShadow);
  EXPECT_EQ(control.Bevels().light, cl3DLight);
  EXPECT_EQ(control.Bevels().dark_shadow, cl3DDkShadow);
}

// Color is set to this red because bvSpace frames paint in Color, which keeps them apart from the
// system bevel colours H, S, L and D.
constexpr TColor kRed = RgbColor(255, 0, 0);
constexpr TColor H = clBtnHighlight, S = clBtnShadow, L = cl3DLight, D = cl3DDkShadow;

// When both cuts are equal and no border separates the bevels, the 3D light and dark shadow join
// the pairs. For example, lowered/lowered at border 0 gives the inner bevel dark shadow top-left
// and light bottom-right. A border of 1 or more leaves both bevels in button highlight and shadow.
// Mixed cuts use highlight and shadow only, and bvSpace paints both sides in Color.
TEST(ColorsTest, FrameColours) {
  struct Case {
    TBevelCut inner, outer;
    int border;
    TProgressCyl::FrameColors expected;
  } cases[] = {
      {bvLowered, bvLowered, 0, {D, L, S, H}},         {bvLowered, bvLowered, 1, {S, H, S, H}},
      {bvRaised, bvRaised, 0, {L, S, H, D}},           {bvRaised, bvRaised, 2, {H, S, H, S}},
      {bvRaised, bvLowered, 0, {H, S, S, H}},          {bvLowered, bvRaised, 0, {S, H, H, S}},
      {bvSpace, bvSpace, 2, {kRed, kRed, kRed, kRed}}, {bvSpace, bvRaised, 0, {kRed, kRed, H, S}},
      {bvRaised, bvSpace, 0, {H, S, kRed, kRed}},
  };
  for (const auto& c : cases) {
    TProgressCyl control;
    control.SetColor(kRed);
    control.SetBorderWidth(c.border);
    control.SetBevelOuter(c.outer);
    control.SetBevelInner(c.inner);
    // The control's stored frame colours, read after all four setters have run.
    const auto& f = control.Frames();
    const std::string name =
        std::to_string(c.inner) + "/" + std::to_string(c.outer) + "/" + std::to_string(c.border);
    EXPECT_EQ(f.inner_top_left, c.expected.inner_top_left) << name;
    EXPECT_EQ(f.inner_bottom_right, c.expected.inner_bottom_right) << name;
    EXPECT_EQ(f.outer_top_left, c.expected.outer_top_left) << name;
    EXPECT_EQ(f.outer_bottom_right, c.expected.outer_bottom_right) << name;
  }
}

// A bevel set to bvNone keeps the frame colours it last had, even when the bevel colour changes
// later. The inner pair stays highlight/shadow, and the outer pair stays shaded from (100, 200,
// 30) after the colour returns to button face.
TEST(ColorsTest, AMissingBevelKeepsItsLastFrameColours) {
  TProgressCyl control;
  control.SetBevelInner(bvNone);
  control.SetBevelColor(RgbColor(100, 200, 30));
  EXPECT_EQ(control.Frames().inner_top_left, H);
  EXPECT_EQ(control.Frames().inner_bottom_right, S);
  // The lowered outer bevel takes the darker shade on its top-left side.
  EXPECT_EQ(control.Frames().outer_top_left, RgbColor(36, 136, 0));

  control.SetBevelOuter(bvNone);
  control.SetBevelColor(clBtnFace);
  EXPECT_EQ(control.Frames().outer_top_left, RgbColor(36, 136, 0));
  EXPECT_EQ(control.Frames().outer_bottom_right, RgbColor(164, 255, 94));
}

// Color reaches the frames only when they are selected again, which a refused width does too.
TEST(ColorsTest, RefusedBevelWidthStillReselectsTheFramesAndRepaints) {
  MainBar bar;
  bar.control.SetBevelInner(bvSpace);
  bar.control.SetColor(kRed);
  // Under bvSpace the inner frame keeps the button face it was selected with, even though Color is
  // already red.
  EXPECT_EQ(bar.control.Frames().inner_top_left, clBtnFace);
  // Counted from here, so only the repaint caused by the refused width is seen.
  bar.host.refreshes = 0;
  // Width 10 is refused and BevelWidth stays 1, yet the frames are still reselected and pick up
  // the red.
  bar.control.SetBevelWidth(10);
  EXPECT_EQ(bar.control.BevelWidth(), 1);
  EXPECT_EQ(bar.control.Frames().inner_top_left, kRed);
  EXPECT_EQ(bar.control.Frames().inner_bottom_right, kRed);
  EXPECT_GT(bar.host.refreshes, 0);
}

// SetForeStyle and SetBackStyle copy field values, and each style keeps this control as its owner.
// The copies stay independent of their source and of each other, and assigning a style its own
// values requests no repaint.
TEST(ColorsTest, AssigningAStyleCopiesItsValues) {
  MainBar bar;
  TProgressCyl other;
  TPCColorStyle& source = other.ForeStyle();
  source.SetIntensityRGB(100);
  source.SetIntensity(2);
  source.SetIntensityFactor(0.5f);
  source.SetRangeRGB(300);
  source.SetColorRGB(200);
  source.SetColorFactor(-2);
  source.SetLightAngle(5);
  bar.control.SetForeStyle(source);
  // Copies the fore style onto the back style of the same control, so both now hold the source's
  // values.
  bar.control.SetBackStyle(bar.control.ForeStyle());

  for (const TPCColorStyle* style : {&bar.control.ForeStyle(), &bar.control.BackStyle()}) {
    EXPECT_EQ(&style->Owner(), &bar.control);
    EXPECT_EQ(style->IntensityRGB(), 100);
    EXPECT_EQ(style->Intensity(), 2.0f);
    EXPECT_EQ(style->IntensityFactor(), 0.5f);
    EXPECT_EQ(style->RangeRGB(), 300);
    EXPECT_EQ(style->ColorRGB(), 200);
    EXPECT_EQ(style->ColorFactor(), -2.0f);
    EXPECT_EQ(style->LightAngle(), 5.0f);
  }
  // The button face under the copied style: (240 + (120 + 100) / 2) / 300.
  ExpectFactors(bar.control.BackFactors(), {1.16666663f, 1.16666663f, 1.16666663f}, "back");

  // A later write to the fore style must reach neither the back style nor the other control's
  // style.
  bar.control.ForeStyle().SetColorRGB(7);
  EXPECT_EQ(bar.control.BackStyle().ColorRGB(), 200);
  EXPECT_EQ(other.ForeStyle().ColorRGB(), 200);

  // Cleared so the following self-assignment is judged on its own.
  bar.host.refreshes = 0;
  // Every value is already equal, so there is nothing to repaint.
  bar.control.SetForeStyle(bar.control.ForeStyle());
  EXPECT_EQ(bar.host.refreshes, 0);
}

}  // namespace
}  // namespace pcyl
