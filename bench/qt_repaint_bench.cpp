// What a repaint of the cylinder bar costs next to QProgressBar, both on a screen of device pixel
// ratio 2, in the same process: rounds alternate between the two and the medians are printed as
// "cylinder_ns progress_bar_ns" per repaint.
#include <QApplication>
#include <QProgressBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "progresscyl/qt_progress_cyl.h"

namespace {

constexpr int kRounds = 15;
constexpr int kRepaintsPerRound = 100;

double NanosecondsPerRepaint(QWidget& widget) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRepaintsPerRound; ++i) widget.repaint();
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kRepaintsPerRound;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  QtProgressCyl cylinder;
  QProgressBar bar;
  for (QWidget* widget : {static_cast<QWidget*>(&cylinder), static_cast<QWidget*>(&bar)}) {
    widget->resize(470, 22);
    widget->show();
  }
  cylinder.setValue(50);
  bar.setValue(50);
  application.processEvents();
  if (cylinder.devicePixelRatioF() != 2 || bar.devicePixelRatioF() != 2) {
    std::fprintf(stderr, "repaint_bench: the screen's ratio is not 2\n");
    return 1;
  }
  std::vector<double> cylinder_ns, bar_ns;
  for (int round = 0; round < kRounds; ++round) {
    cylinder_ns.push_back(NanosecondsPerRepaint(cylinder));
    bar_ns.push_back(NanosecondsPerRepaint(bar));
  }
  std::printf("%.0f %.0f\n", Median(cylinder_ns), Median(bar_ns));
  return 0;
}
