// The interface Qt developers expect of a progress bar, on the same control as its own.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>

#include "progresscyl/qt_progress_cyl.h"

namespace {

TEST(QtStyleInterface, SetRangeTakesBothEndsWhateverTheRangeWas) {
  const struct {
    int from_min, from_max, min, max;
    int want_min, want_max;
  } cases[] = {
      {0, 100, 200, 300, 200, 300},  // beyond the old maximum
      {200, 300, 0, 50, 0, 50},      // below the old minimum
      {0, 100, 10, 90, 10, 90},      // inside
      {0, 100, 10, 5, 10, 11},       // reversed: never an empty range
      {0, 100, 7, 7, 7, 8},
      {0, 100, INT_MAX, INT_MAX, INT_MAX - 1, INT_MAX},
      {0, 100, INT_MIN, INT_MAX, INT_MIN, INT_MAX},
  };
  for (const auto& c : cases) {
    QtProgressCyl bar;
    bar.setRange(c.from_min, c.from_max);
    bar.setRange(c.min, c.max);
    EXPECT_EQ(bar.minimum(), c.want_min) << c.min << ".." << c.max;
    EXPECT_EQ(bar.maximum(), c.want_max) << c.min << ".." << c.max;
  }
}

TEST(QtStyleInterface, ValueAndCaption) {
  QtProgressCyl bar;
  bar.setRange(200, 300);
  bar.setValue(250);
  EXPECT_EQ(bar.value(), 250);
  EXPECT_EQ(bar.text(), "50%");
  bar.setValue(1000);
  EXPECT_EQ(bar.value(), 300);
  EXPECT_EQ(bar.text(), "Completo");  // the done text at 100 %
  bar.reset();
  EXPECT_EQ(bar.value(), 200);
  bar.setMinimum(400);  // past the maximum: the range follows
  EXPECT_EQ(bar.minimum(), 400);
  EXPECT_GT(bar.maximum(), 400);
}

TEST(QtStyleInterface, EnumerationsRefuseValuesTheyDoNotHold) {
  QtProgressCyl bar;
  EXPECT_TRUE(bar.setProperty("orientation", QVariant::fromValue(Qt::Vertical)));
  EXPECT_EQ(bar.Control().Orientation(), pcyl::pbVertical);
  // Qt::Orientation has no fixed type: a number outside it cannot even be held, so none is tried.

  EXPECT_TRUE(bar.setProperty("cylinderEffect", "ceLow"));  // by name, as a form stores it
  EXPECT_EQ(bar.Control().CylinderEffect(), pcyl::ceLow);
  bar.setProperty("cylinderEffect", 7);
  EXPECT_EQ(bar.Control().CylinderEffect(), pcyl::ceLow);
  bar.setProperty("fontEffect", -1);
  EXPECT_EQ(bar.Control().FontEffect(), pcyl::feShadowBottomRight);
  bar.setProperty("bevelOuter", 4);
  EXPECT_EQ(bar.Control().BevelOuter(), pcyl::bvLowered);
}

TEST(QtStyleInterface, ColoursReadAsShownAndWriteAsRgb) {
  QtProgressCyl bar;
  // The bar colour is the button face: read through the palette's table.
  const pcyl::Rgb face = bar.Control().SystemColors().Entry(15);
  EXPECT_EQ(bar.color(), QColor(face.red, face.green, face.blue));
  bar.setForeColor(QColor(10, 20, 30));
  EXPECT_EQ(bar.Control().ForeColor(), pcyl::RgbColor(10, 20, 30));
  bar.setTextColor(Qt::red);
  EXPECT_EQ(bar.Control().Font().Color, pcyl::RgbColor(255, 0, 0));
}

TEST(QtStyleInterface, CaptionFontRoundTrips) {
  QtProgressCyl bar;
  EXPECT_EQ(bar.captionFont().pixelSize(), 12);  // Arial bold, 9 points at 96 per inch
  EXPECT_TRUE(bar.captionFont().bold());

  QFont font("Liberation Serif");
  font.setPointSize(15);
  font.setItalic(true);
  bar.setCaptionFont(font);
  const pcyl::TFont& set = bar.Control().Font();
  EXPECT_EQ(set.Name, "Liberation Serif");
  EXPECT_EQ(set.Height, -20);
  EXPECT_EQ(set.Style, pcyl::fsItalic);
  EXPECT_EQ(set.Color, pcyl::clBlack) << "the colour is textColor's";
  bar.setCaptionFont(bar.captionFont());
  EXPECT_EQ(bar.Control().Font(), set);
}

// Whichever interface writes, the signals follow; a value that moves the bar by less than a
// pixel and leaves the percentage is still a new value.
TEST(QtStyleInterface, SignalsFollowEveryChange) {
  QtProgressCyl bar;
  QSignalSpy value(&bar, &QtProgressCyl::valueChanged);
  QSignalSpy range(&bar, &QtProgressCyl::rangeChanged);
  QSignalSpy text(&bar, &QtProgressCyl::textChanged);
  QSignalSpy orientation(&bar, &QtProgressCyl::orientationChanged);
  QSignalSpy visible(&bar, &QtProgressCyl::textVisibleChanged);

  bar.setRange(0, 100000);
  EXPECT_EQ(range.count(), 1);
  bar.Control().SetPosition(50000);  // the control's own interface
  bar.setValue(50001);
  bar.setValue(50001);  // unchanged: no signal
  ASSERT_EQ(value.count(), 2);
  EXPECT_EQ(value.at(1).at(0).toInt(), 50001);
  EXPECT_EQ(text.count(), 1);
  EXPECT_EQ(text.at(0).at(0).toString(), "50%");

  bar.Control().SetOrientation(pcyl::pbVertical);
  ASSERT_EQ(orientation.count(), 1);
  EXPECT_EQ(orientation.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
  bar.setTextVisible(false);
  EXPECT_EQ(visible.count(), 1);
}

TEST(QtStyleInterface, ScreenReadersSeeAProgressBarWithItsValue) {
  QtProgressCyl bar;
  bar.setRange(200, 300);
  bar.setValue(250);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
  EXPECT_EQ(accessible->text(QAccessible::Name), "50%");
  QAccessibleValueInterface* values = accessible->valueInterface();
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->currentValue().toInt(), 250);
  EXPECT_EQ(values->minimumValue().toInt(), 200);
  EXPECT_EQ(values->maximumValue().toInt(), 300);

  bar.setValue(275);
  EXPECT_EQ(values->currentValue().toInt(), 275);
  EXPECT_EQ(accessible->text(QAccessible::Value), "75%");
}

}  // namespace
