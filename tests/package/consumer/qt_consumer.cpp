// Uses the control as a Qt developer would: in a layout, through its Qt-style interface and
// through accessibility; on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2) the picture
// must be drawn at that ratio. Prints what fails and exits 1.
#include <progresscyl/qt_progress_cyl.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
  }
}

// A picture enlarged from a half-size one has every aligned 2 x 2 block in one colour.
bool EveryBlockUniform(const QImage& image) {
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb first = image.pixel(x, y);
      if (image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
          image.pixel(x + 1, y + 1) != first)
        return false;
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel("Downloading"));
  auto* bar = new QtProgressCyl;
  layout->addWidget(bar);
  window.show();
  application.processEvents();
  Check(bar->width() > 0 && bar->height() > 0, "the bar has a size in the layout");

  bar->setRange(200, 300);
  bar->setValue(250);
  Check(bar->text() == "50%", "setRange(200, 300) and setValue(250) show 50%");

  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bar);
  Check(accessible != nullptr && accessible->role() == QAccessible::ProgressBar,
        "screen readers see a progress bar");
  QAccessibleValueInterface* value = accessible ? accessible->valueInterface() : nullptr;
  Check(value != nullptr && value->currentValue().toInt() == 250,
        "screen readers read the value 250");

  const QPixmap picture = bar->grab();
  if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2") {
    Check(picture.devicePixelRatio() == 2, "the screen's device pixel ratio is 2");
    Check(picture.size() == bar->size() * 2, "the picture has the device's pixels");
    Check(!EveryBlockUniform(picture.toImage()), "the picture is drawn at ratio 2, not enlarged");
  }

  std::printf("ratio %.2f: %s\n", picture.devicePixelRatio(),
              failures == 0 ? "all checks passed" : "some checks failed");
  return failures == 0 ? 0 : 1;
}
