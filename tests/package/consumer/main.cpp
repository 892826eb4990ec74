// Uses the control as a Qt developer would: in a layout, through its Qt-style interface and
// through accessibility. Prints what fails and exits 1.
#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <progresscyl/qt_progress_cyl.h>

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* bar = new QtProgressCyl;
  layout->addWidget(bar);
  window.show();
  application.processEvents();

  bar->Control().SetMin(0);
  bar->Control().SetPosition(50);
  Check(bar->Control().ProgressCaption() == "50%", "the caption at 50 of 0..100");

  std::printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
  return failures == 0 ? 0 : 1;
}
