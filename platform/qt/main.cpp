#include <QApplication>
#include <QIcon>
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
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/NURActualiza.png")));

  TfmMain fmMain(UpdatePassHandler(RunningExecutablePath(), std::move(arguments)));
  fmMain.setWindowTitle(QApplication::applicationDisplayName());  // the task bar's text
  fmMain.show();
  QApplication::exec();
  return 0;
}
