#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <string>
#include <vector>

#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_update_host.h"

int main(int argc, char* argv[]) {
  // Taken before QApplication removes the options it understands itself.
  std::vector<std::string> arguments(argv + 1, argv + argc);

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("NURActualiza"));
  QApplication::setApplicationDisplayName(QStringLiteral("NUR Actualiza"));
  // Read with its format named: left to guess it from the file, Qt first loads every image
  // plugin it has and asks each whether it reads PNG, which costs the start-up milliseconds.
  QImageReader icon(QStringLiteral(":/NURActualiza.png"), "png");
  icon.setAutoDetectImageFormat(false);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));

  TfmMain fmMain(UpdatePassHandler(RunningExecutablePath(), std::move(arguments)));
  fmMain.setWindowTitle(QApplication::applicationDisplayName());  // the task bar's text
  fmMain.show();
  QApplication::exec();
  return 0;
}
