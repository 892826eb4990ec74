/*
 * Checks how TProgressCyl draws its caption through a RecordingHost, whose text part records each
 * drawing (target, text, origin, colour, clip, font) and each string measured, and returns a width
 * the tests can set. Most tests build CaptionedBar, the program's own 470 × 22 bar half done, and
 * compare the drawings of one Paint: shadow before caption, percentage or done text, centring in
 * each direction and the font description. The invert effect is followed through TextMask, the
 * buffer the inverting caption is drawn into, whose life tracks the effect, the shown caption, the
 * size and the orientation. The last tests paint without a host and count refreshes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "progress_control/progress_cyl.h"
#include "recording_host.h"

namespace pcyl {
namespace {

using DrawCall = RecordingText::DrawCall;

// The program's own bar: 470 × 22, Arial bold 12 pixels in black over a button face shadow,
// "%" after the percentage and "100 %" when done, half done.
struct CaptionedBar {
  // The height is left at the control's own, which the clips below show to be 22.
  CaptionedBar() {
    control.SetWidth(470);
    TFont font = control.Font();
    font.Name = "Arial";
    font.Height = -12;
    font.Style = fsBold;
    font.Color = clBlack;
    control.SetFont(font);
    control.SetTextDone("100 %");
    control.SetPosition(50);
  }
  // The drawings of one paint.
  const std::vector<DrawCall>& Paint() {
    // Both recordings are cleared first so that only this paint's calls are returned; the
    // reference is to the host's own list and changes at the next Paint.
    host.text.draws.clear();
    host.text.measured.clear();
    control.Paint();
    return host.text.draws;
  }
  RecordingHost host;
  TProgressCyl control{&host};
};

std::vector<std::pair<int, int>> Origins(const std::vector<DrawCall>& draws) {
  std::vector<std::pair<int, int>> origins;
  for (const DrawCall& d : draws) origins.emplace_back(d.x, d.y);
  return origins;
}

TEST(CaptionTest, ShadowIsDrawnFirstThenTheCaptionOverIt) {
  CaptionedBar bar;
  const auto& draws = bar.Paint();
  ASSERT_EQ(draws.size(), 2u);
  const DrawCall& shadow = draws[0];
  const DrawCall& caption = draws[1];
  // The caption sits at (222, 5) and its shadow one pixel right and down, drawn first so that the
  // caption covers it.
  EXPECT_EQ(Origins(draws), (std::vector<std::pair<int, int>>{{223, 6}, {222, 5}}));
  EXPECT_EQ(shadow.color, (Rgb{240, 240, 240}));
  EXPECT_EQ(caption.color, (Rgb{0, 0, 0}));
  for (const DrawCall& d : draws) {
    // Without the invert effect both drawings go straight into the control's frame, clipped to its
    // whole 470 × 22 area.
    EXPECT_EQ(d.target, &bar.control.Frame());
    EXPECT_EQ(d.text, "50%");
    EXPECT_EQ(d.clip.left, 0);
    EXPECT_EQ(d.clip.top, 0);
    EXPECT_EQ(d.clip.right, 470);
    EXPECT_EQ(d.clip.bottom, 22);
  }
  const LogFont& font = caption.font;
  EXPECT_EQ(font.lfHeight, -12);
  EXPECT_EQ(font.lfWidth, 0);
  // Left to right is written as 1 in both angle fields, as the orientation table below also
  // expects.
  EXPECT_EQ(font.lfEscapement, 1);
  EXPECT_EQ(font.lfOrientation, 1);
  EXPECT_EQ(font.lfWeight, 700);
  EXPECT_EQ(font.lfItalic + font.lfUnderline + font.lfStrikeOut, 0);
  EXPECT_EQ(font.lfCharSet, kDefaultCharset);
  EXPECT_EQ(font.lfOutPrecision + font.lfClipPrecision + font.lfQuality + font.lfPitchAndFamily, 0);
  EXPECT_STREQ(font.lfFaceName, "Arial");
  // The text is measured once, and that one measurement places both drawings.
  EXPECT_EQ(bar.host.text.measured, std::vector<std::string>{"50%"});
}

// x is half the room the measured text leaves, truncated: (470 − 25) / 2 = 222 and (470 − 36) / 2
// = 217. 299 of 300 is 99.67 %, which rounds to 100 and so shows the done text; 298 gives 99.33 %
// and "99%"; an empty done text falls back to the percentage with its "%".
TEST(CaptionTest, CaptionIsThePercentageOrTheDoneTextAtOneHundred) {
  struct Case {
    int max, position;
    std::string text_done;
    int measured_width;
    std::string caption;
    int x;
  } cases[] = {
      {100, 50, "100 %", 25, "50%", 222},    {100, 0, "100 %", 25, "0%", 222},
      {100, 100, "100 %", 36, "100 %", 217}, {100, 100, "", 36, "100%", 217},
      {300, 299, "100 %", 36, "100 %", 217},  // rounds to 100 before the end
      {300, 298, "100 %", 25, "99%", 222},
  };
  for (const Case& c : cases) {
    CaptionedBar bar;
    bar.control.SetMax(c.max);
    bar.control.SetPosition(c.position);
    bar.control.SetTextDone(c.text_done);
    // Set after the setters, so the measurement the host returns during Paint is this case's
    // width.
    bar.host.text.size.width = c.measured_width;
    EXPECT_EQ(bar.control.ProgressCaption(), c.caption) << c.position << "/" << c.max;
    const auto& draws = bar.Paint();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[1].text, c.caption);
    EXPECT_EQ(draws[1].x, c.x) << c.caption;
  }
}

// The offset moves the shadow along both axes: +1 right and down, −1 left and up, and 0 leaves no
// shadow drawing at all.
TEST(CaptionTest, EffectSetsTheShadowOffset) {
  struct Case {
    TFontEffect effect;
    int offset;
    std::vector<std::pair<int, int>> origins;
  } cases[] = {
      {feShadowBottomRight, 1, {{223, 6}, {222, 5}}},
      {feShadowTopLeft, -1, {{221, 4}, {222, 5}}},
      {feNone, 0, {{222, 5}}},
  };
  for (const Case& c : cases) {
    CaptionedBar bar;
    bar.control.SetFontEffect(c.effect);
    EXPECT_EQ(bar.control.ShadowOffset(), c.offset) << c.effect;
    EXPECT_EQ(Origins(bar.Paint()), c.origins) << c.effect;
  }
}

// The origins fit a measured width of 25: bottom to top (escapement 900) puts y at (200 + 25) / 2
// = 112, top to bottom (2700) at (200 − 25) / 2 = 87 with x 17 mirroring 5 across 22, and a
// 20-wide control gives (20 − 25) / 2 = −2, truncated toward zero.
TEST(CaptionTest, CaptionIsCentredInEachDirection) {
  struct Case {
    int width, height;
    TFontOrientation orientation;
    int escapement, x, y;
  } cases[] = {
      {470, 22, foLeftToRight, 1, 222, 5},
      {22, 200, foBottomToTop, 900, 5, 112},
      {22, 200, foTopToBottom, 2700, 17, 87},
      {20, 22, foLeftToRight, 1, -2, 5},  // wider than the control: cut at both sides
  };
  for (const Case& c : cases) {
    CaptionedBar bar;
    // No effect, so the one drawing left is the caption itself.
    bar.control.SetFontEffect(feNone);
    bar.control.SetBounds(0, 0, c.width, c.height);
    bar.control.SetFontOrientation(c.orientation);
    const auto& draws = bar.Paint();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].font.lfEscapement, c.escapement) << c.orientation;
    EXPECT_EQ(draws[0].font.lfOrientation, c.escapement) << c.orientation;
    EXPECT_EQ(Origins(draws), (std::vector<std::pair<int, int>>{{c.x, c.y}})) << c.orientation;
    // The clip is the whole control in every direction, so a caption wider than the control is
    // cut, not moved.
    EXPECT_EQ(draws[0].clip.right, c.width);
    EXPECT_EQ(draws[0].clip.bottom, c.height);
  }
}

// Bold becomes weight 700 and anything else 400; each other style flag becomes 1 or 0, and height
// and character set pass through unchanged.
TEST(CaptionTest, FontDescriptionFollowsTheFont) {
  struct Case {
    TFontStyles style;
    int weight, italic, underline, strike_out;
  } cases[] = {
      {0, 400, 0, 0, 0},
      {fsBold, 700, 0, 0, 0},
      {fsItalic, 400, 1, 0, 0},
      {fsUnderline | fsStrikeOut, 400, 0, 1, 1},
      {fsBold | fsItalic | fsUnderline | fsStrikeOut, 700, 1, 1, 1},
  };
  for (const Case& c : cases) {
    TProgressCyl control;
    TFont font = control.Font();
    font.Style = c.style;
    font.Height = -20;
    font.Charset = kAnsiCharset;
    control.SetFont(font);
    const LogFont description = LogFontOf(control.Font());
    EXPECT_EQ(description.lfWeight, c.weight) << c.style;
    EXPECT_EQ(description.lfItalic, c.italic) << c.style;
    EXPECT_EQ(description.lfUnderline, c.underline) << c.style;
    EXPECT_EQ(description.lfStrikeOut, c.strike_out) << c.style;
    EXPECT_EQ(description.lfHeight, -20);
    EXPECT_EQ(description.lfCharSet, kAnsiCharset);
  }
}

TEST(CaptionTest, LongFaceNamesAreCutToTheField) {
  const std::string forty(40, 'x');
  // A two-byte character across the cut is left out whole.
  const std::string straddling = std::string(30, 'y') + "\xC3\xA9" + "zz";
  // The face field holds 31 bytes and a terminator: 31 characters fit as they are, 40 are cut to
  // 31, and a two-byte character whose second byte would fall past the field is dropped whole,
  // leaving 30.
  struct Case {
    std::string name, face;
  } cases[] = {
      {"Arial", "Arial"},
      {std::string(31, 'w'), std::string(31, 'w')},
      {forty, std::string(31, 'x')},
      {straddling, std::string(30, 'y')},
  };
  for (const Case& c : cases) {
    TProgressCyl control;
    TFont font = control.Font();
    font.Name = c.name;
    control.SetFont(font);
    const LogFont description = LogFontOf(control.Font());
    EXPECT_EQ(std::string(description.lfFaceName), c.face);
    EXPECT_EQ(description.lfFaceName[31], '\0');
  }
}

// --- The TextMask and the inverting caption -------------------------------------------------

TEST(CaptionTest, TextMaskExistsWhileAnInvertingCaptionIsShown) {
  CaptionedBar bar;
  TProgressCyl& c = bar.control;
  // Without the invert effect there is no mask at all.
  EXPECT_EQ(c.TextMask(), nullptr);

  // Choosing the effect builds the mask at once, at the control's 470 × 22, before any paint.
  c.SetFontEffect(feInvert);
  ASSERT_NE(c.TextMask(), nullptr);
  EXPECT_EQ(c.TextMask()->Width(), 470);
  EXPECT_EQ(c.TextMask()->Height(), 22);

  // Hiding the caption frees the mask; showing it again builds a new one.
  c.SetShowText(false);
  EXPECT_EQ(c.TextMask(), nullptr);
  c.SetShowText(true);
  EXPECT_NE(c.TextMask(), nullptr);

  // Leaving the invert effect frees the mask and brings the shadow offset back.
  c.SetFontEffect(feShadowBottomRight);
  EXPECT_EQ(c.TextMask(), nullptr);
  EXPECT_EQ(c.ShadowOffset(), 1);

  // Nothing is built while the caption is hidden; the offset follows when it is shown again.
  c.SetShowText(false);
  c.SetFontEffect(feInvert);
  EXPECT_EQ(c.TextMask(), nullptr);
  c.SetFontEffect(feShadowTopLeft);
  EXPECT_EQ(c.ShadowOffset(), 1);
  c.SetShowText(true);
  EXPECT_EQ(c.ShadowOffset(), -1);
}

TEST(CaptionTest, TextMaskFollowsTheControlsSize) {
  CaptionedBar bar;
  TProgressCyl& c = bar.control;
  c.SetFontEffect(feInvert);
  // Outside loading, a width change reaches the mask at once, with no paint in between.
  c.SetWidth(300);
  EXPECT_EQ(c.TextMask()->Width(), 300);

  // A size given while a layout loads reaches the mask at the next paint.
  c.SetLoading(true);
  c.SetBounds(0, 0, 200, 30);
  c.SetLoading(false);
  bar.Paint();
  EXPECT_EQ(c.TextMask()->Width(), 200);
  EXPECT_EQ(c.TextMask()->Height(), 30);
}

TEST(CaptionTest, OrientationChangeReplacesTheTextMask) {
  CaptionedBar bar;
  // The host then fills each drawn text's box, so a painted mask holds nonzero bytes.
  bar.host.text.draw_boxes = true;
  TProgressCyl& c = bar.control;
  c.SetFontEffect(feInvert);
  bar.Paint();
  const auto mask_is_black = [&c] {
    const FrameBuffer& mask = *c.TextMask();
    return std::all_of(mask.Bytes(), mask.Bytes() + mask.ByteCount(),
                       [](std::uint8_t b) { return b == 0; });
  };
  ASSERT_FALSE(mask_is_black());  // holds the last caption
  // A new orientation leaves an all-zero mask in place of the one holding the last caption.
  c.SetFontOrientation(foTopToBottom);
  ASSERT_NE(c.TextMask(), nullptr);
  EXPECT_TRUE(mask_is_black());
}

TEST(CaptionTest, InvertingCaptionComplementsTheBarBeneathIt) {
  CaptionedBar bar;
  bar.host.text.draw_boxes = true;
  TProgressCyl& c = bar.control;
  // A flat bar whose filled part is exactly the fore colour.
  c.SetCylinderEffect(ceFlat);
  c.ForeStyle().SetIntensityRGB(0);
  c.ForeStyle().SetIntensityFactor(0.0f);
  c.ForeStyle().SetRangeRGB(1);
  c.ForeStyle().SetColorRGB(1);
  c.SetForeColor(RgbColor(0, 119, 238));
  c.SetFontEffect(feInvert);

  c.SetShowText(false);
  c.Paint();
  // A copy, taken before the caption is shown, for comparing every pixel afterwards.
  const FrameBuffer plain = c.Frame();
  ASSERT_EQ(PixelAt(plain, 225, 8), (Rgb{0, 119, 238}));

  c.SetShowText(true);
  const auto& draws = bar.Paint();
  ASSERT_EQ(draws.size(), 1u);
  // The inverting caption is drawn white into the mask, not into the frame.
  EXPECT_EQ(draws[0].target, c.TextMask());
  EXPECT_EQ(draws[0].color, (Rgb{255, 255, 255}));
  EXPECT_EQ(Origins(draws), (std::vector<std::pair<int, int>>{{222, 5}}));

  const FrameBuffer& inverted = c.Frame();
  // Each channel becomes 255 minus itself: (0, 119, 238) turns into (255, 136, 17).
  EXPECT_EQ(PixelAt(inverted, 225, 8), (Rgb{255, 136, 17}));
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 470; ++x) {
      // The box the host filled: 25 wide from x 222 and 14 high from y 5; every pixel outside it
      // must stay as painted without the caption.
      const bool under = x >= 222 && x < 247 && y >= 5 && y < 19;
      const Rgb was = PixelAt(plain, x, y);
      const Rgb expected = under ? Rgb{static_cast<std::uint8_t>(255 - was.red),
                                       static_cast<std::uint8_t>(255 - was.green),
                                       static_cast<std::uint8_t>(255 - was.blue)}
                                 : was;
      ASSERT_EQ(PixelAt(inverted, x, y), expected) << x << ", " << y;
    }
}

// --- Without a caption ------------------------------------------------------------------------

TEST(CaptionTest, HiddenCaptionDrawsNothing) {
  CaptionedBar bar;
  bar.control.SetShowText(false);
  // A hidden caption is neither drawn nor measured, and no mask exists.
  EXPECT_TRUE(bar.Paint().empty());
  EXPECT_TRUE(bar.host.text.measured.empty());
  EXPECT_EQ(bar.control.TextMask(), nullptr);
}

TEST(CaptionTest, ControlWithoutHostPaintsTheBarOnly) {
  // With no host to draw text, a control that should show a shadowed or inverting caption paints
  // exactly the bytes of one whose caption is hidden.
  for (const TFontEffect effect : {feShadowBottomRight, feInvert}) {
    TProgressCyl alone;
    alone.SetFontEffect(effect);
    alone.Paint();
    TProgressCyl plain;
    plain.SetShowText(false);
    plain.Paint();
    const FrameBuffer& a = alone.Frame();
    ASSERT_EQ(a.ByteCount(), plain.Frame().ByteCount());
    EXPECT_TRUE(std::equal(a.Bytes(), a.Bytes() + a.ByteCount(), plain.Frame().Bytes()));
  }
}

TEST(CaptionTest, WritesOfTheCurrentValueChangeNothing) {
  CaptionedBar bar;
  // Each write sets the value the bar already has, so none may ask the host for a refresh.
  const std::function<void(TProgressCyl&)> writes[] = {
      [](TProgressCyl& c) { c.SetShowText(true); },
      [](TProgressCyl& c) { c.SetFontEffect(feShadowBottomRight); },
      [](TProgressCyl& c) { c.SetFontOrientation(foLeftToRight); },
      [](TProgressCyl& c) { c.SetText("%"); },
      [](TProgressCyl& c) { c.SetTextDone("100 %"); },
  };
  for (const auto& write : writes) {
    bar.host.refreshes = 0;
    write(bar.control);
    EXPECT_EQ(bar.host.refreshes, 0);
  }
  // A real change does refresh, and the text given is what follows the number in the caption.
  bar.control.SetText(" %");
  EXPECT_GT(bar.host.refreshes, 0);
  EXPECT_EQ(bar.control.ProgressCaption(), "50 %");
}

}  // namespace
}  // namespace pcyl
