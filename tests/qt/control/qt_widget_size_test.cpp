// The widget among other widgets: layouts, sizes from tiny to the largest Qt allows, memory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>

#include "progresscyl/qt_progress_cyl.h"

namespace {

// Resident memory of this process, in bytes.
long long ResidentBytes() {
  QFile statm("/proc/self/statm");
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLongLong() * 4096 : -1;
}

TEST(WidgetSize, HintsLikeAProgressBarTransposedWhenStanding) {
  QtProgressCyl bar;
  EXPECT_EQ(bar.sizeHint(), QSize(150, 22)) << "the size the control is created with";
  EXPECT_EQ(bar.minimumSizeHint().height(), 22);
  EXPECT_LT(bar.minimumSizeHint().width(), 150);
  EXPECT_EQ(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
  EXPECT_EQ(bar.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

  const QSize lying = bar.sizeHint();
  bar.setOrientation(Qt::Vertical);
  EXPECT_EQ(bar.sizeHint(), lying.transposed());
  EXPECT_EQ(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
  EXPECT_EQ(bar.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

  bar.setBorderWidth(6);  // wider frames: more room asked for
  EXPECT_EQ(bar.sizeHint().width(), lying.height() + 8);
}

TEST(WidgetSize, TakesItsPlaceInALayoutBesideAProgressBar) {
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  auto* bar = new QtProgressCyl;
  auto* standard = new QProgressBar;
  layout->addWidget(bar);
  layout->addWidget(standard);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(bar->height(), 22);
  EXPECT_GE(bar->width(), 150);
  EXPECT_EQ(QRect(bar->Control().Left(), bar->Control().Top(), bar->Control().Width(),
                  bar->Control().Height()),
            bar->geometry());
}

// Too small for its frames the control composes nothing; the widget still covers every pixel
// it promised to paint, with the bar's colour, so the old picture does not stay.
TEST(WidgetSize, BelowTheFramesItStillPaints) {
  QtProgressCyl bar;
  bar.resize(100, 22);
  bar.setValue(70);
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  bar.resize(100, 8);
  bar.setValue(20);
  const QImage shown = bar.grab().toImage();
  ASSERT_EQ(shown.size(), QSize(100, 8));
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      ASSERT_EQ(QColor(shown.pixel(x, y)), bar.color()) << x << "," << y;
}

// The picture follows what is on the screen: a bar turned from 10000 wide to 10000 high never
// holds a 10000 x 10000 picture, and memory comes back when it shrinks.
TEST(WidgetSize, MemoryFollowsTheVisibleArea) {
  QtProgressCyl bar;
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  const long long start = ResidentBytes();
  for (const QSize size : {QSize(10000, 10), QSize(10, 10000), QSize(200, 22)}) {
    bar.resize(size);
    bar.repaint();
    QApplication::processEvents();
  }
  const long long grown = ResidentBytes() - start;
  EXPECT_LT(grown, 60ll << 20) << grown / (1 << 20) << " MB more than at the start";
}

// Qt's largest widget inside a scroll area: only the viewport's part is ever composed.
TEST(WidgetSize, TheLargestSizeQtAllowsInAScrollArea) {
  QScrollArea area;
  area.resize(400, 300);
  auto* bar = new QtProgressCyl;
  bar->resize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  area.setWidget(bar);
  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  bar->setValue(50);
  area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum() / 2);
  area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
  bar->repaint();
  const QSize viewport = area.viewport()->size();
  EXPECT_EQ(bar->size(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  EXPECT_LE(bar->Control().Frame().Width(), viewport.width());
  EXPECT_LE(bar->Control().Frame().Height(), viewport.height());
  EXPECT_GT(bar->Control().Frame().ByteCount(), 0u);
}

}  // namespace
