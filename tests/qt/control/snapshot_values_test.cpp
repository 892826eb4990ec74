/*
 * Tests the snapshot tool's text readers for colours, integers, floats, booleans and font style
 * sets, and Assign, which sets a named control property from text. Every input they refuse throws
 * AssignmentError.
 */
#include "tools/snapshot_values.h"

#include <gtest/gtest.h>

#include "tools/snapshot_properties.h"

namespace {

using snapshot::AssignmentError;

// Decimal, $-hex and 0x-hex forms are read, as are names in any case. A negative decimal is taken
// as the signed form of the 32 bits, so -2147483633 lands on clBtnFace. clRed is 0x0000FF and
// clNavy 0x800000, with red in the low byte.
TEST(SnapshotValues, ReadsColoursInEveryForm) {
  const struct {
    const char* text;
    pcyl::TColor color;
  } cases[] = {
      {"15628032", 0xEE7700},
      {"$EE7700", 0xEE7700},
      {"0xee7700", 0xEE7700},
      {"$80000010", 0x80000010},
      {"-2147483633", pcyl::clBtnFace},
      {"4294967295", 0xFFFFFFFF},
      {"clBtnFace", pcyl::clBtnFace},
      {"CLHIGHLIGHT", pcyl::clHighlight},
      {"clInfoBk", pcyl::clInfoBk},
      {"clMenuBar", pcyl::SystemColorRef(30)},
      {"clRed", 0x0000FF},
      {"clNavy", 0x800000},
      {"clWhite", pcyl::clWhite},
  };
  for (const auto& [text, color] : cases) EXPECT_EQ(snapshot::ParseColor(text), color) << text;

  // The refused texts are: empty, a bare prefix, nine hex digits, values beyond 32 bits either
  // way, trailing letters, a leading blank, and unknown or unprefixed names.
  for (const char* text : {"", "$", "0x", "$123456789", "4294967296", "-2147483649", "12abc", " 12",
                           "clNothing", "Red"}) {
    EXPECT_THROW(snapshot::ParseColor(text), AssignmentError) << text;
  }
}

TEST(SnapshotValues, ReadsNumbersAndTruthWhole) {
  EXPECT_EQ(snapshot::ParseInt("2147483647"), 2147483647);
  // -2147483647 - 1 is written this way because 2147483648 does not fit in an int literal.
  EXPECT_EQ(snapshot::ParseInt("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(snapshot::ParseFloat("-3"), -3.0f);
  EXPECT_EQ(snapshot::ParseFloat("0.25"), 0.25f);
  EXPECT_EQ(snapshot::ParseFloat("1e2"), 100.0f);
  EXPECT_TRUE(snapshot::ParseBool("True"));
  EXPECT_FALSE(snapshot::ParseBool("false"));

  // ParseInt takes the whole text as plain decimal within int range: no blanks, no '+', no hex and
  // no fraction.
  for (const char* text : {"", "2147483648", "1.5", " 5", "5 ", "+5", "0x10", "five"}) {
    EXPECT_THROW(snapshot::ParseInt(text), AssignmentError) << text;
  }
  for (const char* text : {"", "abc", "1.5x", ","}) {
    EXPECT_THROW(snapshot::ParseFloat(text), AssignmentError) << text;
  }
  for (const char* text : {"", "1", "yes", "Truth"}) {
    EXPECT_THROW(snapshot::ParseBool(text), AssignmentError) << text;
  }
}

// Members are joined by '+' or ", ", and the empty text is the empty set; an empty member or an
// unknown name is refused.
TEST(SnapshotValues, ReadsFontStyleSets) {
  const struct {
    const char* text;
    pcyl::TFontStyles styles;
  } cases[] = {
      {"", 0},
      {"fsBold", pcyl::fsBold},
      {"fsBold+fsItalic", pcyl::fsBold | pcyl::fsItalic},
      {"fsUnderline, fsStrikeOut", pcyl::fsUnderline | pcyl::fsStrikeOut},
  };
  for (const auto& [text, styles] : cases) {
    EXPECT_EQ(snapshot::ParseFontStyles(text), styles) << text;
  }
  for (const char* text : {"fsBold+", "+fsBold", "fsBold++fsItalic", "fsHeavy", "bold"}) {
    EXPECT_THROW(snapshot::ParseFontStyles(text), AssignmentError) << text;
  }
}

// Names match in any case, and dotted names reach parts of the control. Writing
// ForeStyle.LightAngle leaves BackStyle at -3, and writing Font.Name keeps Height at -12.
TEST(SnapshotProperties, AssignsThroughTheOrdinaryWrites) {
  pcyl::TProgressCyl control;
  snapshot::Assign(control, "position", "40");
  snapshot::Assign(control, "BevelInner", "bvLowered");
  snapshot::Assign(control, "ForeStyle.LightAngle", "-2");
  snapshot::Assign(control, "Font.Style", "fsItalic");
  snapshot::Assign(control, "Font.Name", "Liberation Serif");
  snapshot::Assign(control, "Text", "");

  EXPECT_EQ(control.Position(), 40);
  EXPECT_EQ(control.BevelInner(), pcyl::bvLowered);
  EXPECT_EQ(control.ForeStyle().LightAngle(), -2.0f);
  EXPECT_EQ(control.BackStyle().LightAngle(), -3.0f);
  EXPECT_EQ(control.Font().Style, pcyl::fsItalic);
  EXPECT_EQ(control.Font().Name, "Liberation Serif");
  EXPECT_EQ(control.Font().Height, -12) << "the rest of the font is kept";
  EXPECT_EQ(control.Text(), "");
}

TEST(SnapshotProperties, RefusesUnknownNamesAndValuesOfAnotherType) {
  const struct {
    const char* name;
    const char* value;
  } cases[] = {
      {"Colour", "0"},
      {"", "1"},
      {"Font", "Arial"},
      {"Font.Weight", "700"},
      {"MidStyle.Intensity", "1"},
      {"ForeStyle.Angle", "1"},
      {"Position", "half"},
      {"Orientation", "ceFlat"},
      {"ShowText", "1"},
      {"Color", "clNothing"},
      {"ForeStyle.Intensity", "x"},
      {"Font.Style", "fsThin"},
  };
  for (const auto& [name, value] : cases) {
    // Each case gets a fresh control, so an earlier write cannot affect a later refusal.
    pcyl::TProgressCyl control;
    EXPECT_THROW(snapshot::Assign(control, name, value), AssignmentError) << name << "=" << value;
  }
}

}  // namespace
