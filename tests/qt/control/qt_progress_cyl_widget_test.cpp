/*
 * Tests how QtProgressCyl shows its control. It checks that a write repaints at once while the
 * widget is shown and not at all while hidden, and that the widget shows the composed frame. It
 * also checks bounds passing both ways, palette changes, mouse enter and leave, and the published
 * properties. A PaintCounter filter counts paint events on the widget. Show exposes the widget,
 * lets its first paints run, then zeroes the count so each test counts only its own paints.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMetaProperty>
#include <QPalette>
#include <QtTest/QTest>

#include "platform/qt/qt_system_colors.h"
#include "progresscyl/qt_progress_cyl.h"
#include "qt_bar_pictures.h"

namespace {

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false lets the paint event still reach the widget.
    return false;
  }
};

class ProgressCylWidget : public testing::Test {
 protected:
  void SetUp() override { widget_.installEventFilter(&counter_); }

  void Show() {
    widget_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
    // Pending paints from showing run here, before the count is reset.
    QApplication::processEvents();
    counter_.paints = 0;
  }

  QtProgressCyl widget_;
  PaintCounter counter_;
};

TEST_F(ProgressCylWidget, RepaintsAtOnceWhenShowingAndNotAtAllWhenHidden) {
  widget_.Control().SetPosition(30);
  // The widget is not shown yet, so the write causes no paint.
  EXPECT_EQ(counter_.paints, 0);

  Show();
  widget_.Control().SetPosition(60);
  EXPECT_EQ(counter_.paints, 1) << "painted before the write returned, without the event loop";
}

TEST_F(ProgressCylWidget, ShowsTheComposedFrame) {
  SetUpMainWindowBar(widget_.Control());
  widget_.Control().SetShowText(false);
  const QImage shown = widget_.grab().toImage();
  const pcyl::FrameBuffer& frame = widget_.Control().Frame();
  ASSERT_EQ(shown.size(), QSize(frame.Width(), frame.Height()));
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const QRgb pixel = shown.pixel(x, y);
      // Only red, green and blue are compared; alpha is ignored.
      ASSERT_EQ((pcyl::Rgb{std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)),
                           std::uint8_t(qBlue(pixel))}),
                PixelAt(frame, x, y))
          << x << "," << y;
    }
  }
}

TEST_F(ProgressCylWidget, FollowsTheControlsBoundsAndReportsItsOwn) {
  // Bounds set on the control move the widget.
  widget_.Control().SetBounds(10, 20, 300, 30);
  EXPECT_EQ(widget_.geometry(), QRect(10, 20, 300, 30));

  Show();
  // A geometry set on the widget is written back to the control.
  widget_.setGeometry(5, 6, 200, 25);
  const pcyl::TProgressCyl& control = widget_.Control();
  EXPECT_EQ(QRect(control.Left(), control.Top(), control.Width(), control.Height()),
            QRect(5, 6, 200, 25));
}

TEST_F(ProgressCylWidget, NewPaletteRecomputesTheColours) {
  const QPalette original = QApplication::palette();
  QPalette palette = original;
  palette.setColor(QPalette::Button, QColor(200, 200, 200));
  QApplication::setPalette(palette);
  QApplication::processEvents();  // the change reaches the widgets as a posted event
  // Both values are read before the palette is restored. With a face of 200 the expected red
  // factor is (200 + 55 / 4) / 255 = 213.75 / 255, about 0.838.
  const pcyl::TProgressCyl::ChannelFactors back = widget_.Control().BackFactors();
  const pcyl::Rgb face = widget_.Control().SystemColors().Entry(15);
  QApplication::setPalette(original);
  QApplication::processEvents();

  EXPECT_EQ(face, (pcyl::Rgb{200, 200, 200}));
  // Back colour is the button face; the default style lifts it a quarter towards white.
  EXPECT_EQ(back.red, static_cast<float>((200 + (200 * -1.0 + 255) / 4.0) / 255));
  // After the restore, the control's colours equal those built from the original palette.
  EXPECT_EQ(widget_.Control().SystemColors(), nur::qt::QtSystemColors(original))
      << "and back again";
}

TEST_F(ProgressCylWidget, MouseEnterAndLeaveRunTheHandlerThenRepaint) {
  Show();
  int paints_seen_by_handler = -1;
  const auto record = [&](pcyl::TProgressCyl&) { paints_seen_by_handler = counter_.paints; };
  widget_.Control().OnMouseEnter = record;
  widget_.Control().OnMouseLeave = record;

  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QEvent leave(QEvent::Leave);
  for (QEvent* event : {static_cast<QEvent*>(&enter), &leave}) {
    counter_.paints = 0;
    paints_seen_by_handler = -1;
    QApplication::sendEvent(&widget_, event);
    // Zero paints seen inside the handler means the handler runs before the repaint.
    EXPECT_EQ(paints_seen_by_handler, 0) << event->type();
    EXPECT_GE(counter_.paints, 1) << event->type();
  }
}

TEST_F(ProgressCylWidget, PublishesTheControlsPropertiesInOrder) {
  const struct {
    const char* name;
    QVariant value;
  } properties[] = {
      {"BackBorderColor", 0x123456u},
      {"BackColor", 0x654321u},
      {"BevelColor", 0x102030u},
      {"BevelInner", pcyl::bvLowered},
      {"BevelOuter", pcyl::bvRaised},
      {"BevelWidth", 2},
      {"BorderWidth", 1},
      {"Color", 0x0000FFu},
      {"CylinderEffect", pcyl::ceLow},
      {"FontEffect", pcyl::feInvert},
      {"FontOrientation", pcyl::foTopToBottom},
      {"FontShadowColor", 0x00FF00u},
      {"ForeColor", 0xFF0000u},
      {"ForeLineColor", 0x808080u},
      {"Max", 300},
      {"Min", 200},
      {"Orientation", pcyl::pbVertical},
      {"Position", 250},
      {"ProEffect", pcyl::peCustom},
      {"ShowText", false},
      {"Text", QString(" %")},
      {"TextDone", QString("listo")},
      {"Step", 5},
      {"StopAtMax", false},
  };
  const QMetaObject& meta = QtProgressCyl::staticMetaObject;
  // The control's own properties come first; the Qt-style interface follows them.
  ASSERT_GT(meta.propertyCount() - meta.propertyOffset(), int(std::size(properties)));
  // propertyOffset skips the properties inherited from QWidget, so index i is the control's i-th
  // property.
  for (int i = 0; i < int(std::size(properties)); ++i) {
    const auto& [name, value] = properties[i];
    EXPECT_STREQ(meta.property(meta.propertyOffset() + i).name(), name);
    // setProperty returns true only for a declared property, and reading it back must give the
    // written value.
    EXPECT_TRUE(widget_.setProperty(name, value)) << name;
    EXPECT_EQ(widget_.property(name), value) << name;
  }
  // Written in this order, the range and position all hold (Max before Min).
  EXPECT_EQ(widget_.Control().Min(), 200);
  // Position 250 lies within 200 to 300, so it is kept as written.
  EXPECT_EQ(widget_.Control().Position(), 250);
  EXPECT_EQ(widget_.Control().Text(), " %");
}

}  // namespace
