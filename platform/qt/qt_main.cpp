#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <clocale>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_update_host.h"
#include "updater/command_line.h"
#include "updater/log_file.h"
#include "updater/silent_update_host.h"

namespace nur::qt {
namespace {

constexpr char kPlatformNote[] =
    "Sin pantalla (ni DISPLAY ni WAYLAND_DISPLAY), o con QT_QPA_PLATFORM=offscreen, funciona\n"
    "como con -SILENT. El registro de la ejecución sale siempre por la salida de errores.\n";

// Qt aborts when its platform finds no display. With the offscreen platform after the wanted
// ones it starts on that instead, and the program notices and runs without a window.
void AllowRunningWithoutDisplay() {
  QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
  if (platforms.isEmpty()) {
    const bool wayland_session =
        qgetenv("XDG_SESSION_TYPE") == "wayland" && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    platforms = wayland_session ? "wayland;xcb" : "xcb";
  }
  if (!platforms.split(';').contains("offscreen")) platforms += ";offscreen";
  qputenv("QT_QPA_PLATFORM", platforms);
}

// No platform chosen and no display named: nothing to try and no toolkit needed. Starting Qt
// anyway would only put its own "could not connect" lines into a scheduled run's mail.
bool NoDisplayNamed() {
  return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
         qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

nur::ExitCode RunWithoutDisplay(std::vector<std::string> arguments, nur::RunRecord& record) {
  std::fputs("NUR Actualiza: sin pantalla; sin ventana, como con -SILENT.\n", stderr);
  return nur::RunSilently(RunningExecutablePath(), std::move(arguments), record);
}

nur::ExitCode RunWithWindow(int& argc, char** argv, std::vector<std::string> arguments,
                            nur::RunRecord& record) {
  if (NoDisplayNamed()) return RunWithoutDisplay(std::move(arguments), record);
  AllowRunningWithoutDisplay();
  QApplication application(argc, argv);
  if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
    return RunWithoutDisplay(std::move(arguments), record);
  }
  QApplication::setApplicationName(QStringLiteral("NURActualiza"));
  QApplication::setApplicationDisplayName(QStringLiteral("NUR Actualiza"));
  // Read with its format named: left to guess it from the file, Qt first loads every image
  // plugin it has and asks each whether it reads PNG, which costs the start-up milliseconds.
  QImageReader icon(QStringLiteral(":/NURActualiza.png"), "png");
  icon.setAutoDetectImageFormat(false);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));

  TfmMain fmMain(UpdatePassHandler(RunningExecutablePath(), std::move(arguments), record));
  fmMain.setWindowTitle(QApplication::applicationDisplayName());  // the task bar's text
  fmMain.show();
  QApplication::exec();
  return fmMain.Result();
}

int RunProgram(int argc, char* argv[]) {
  // Taken before QApplication removes the options it understands itself.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const nur::CommandLine command = nur::ParseCommandLine(arguments);
  if (command.help || command.version) {
    std::fputs((command.help ? nur::UsageText(kPlatformNote) : nur::VersionText()).c_str(), stdout);
    return 0;
  }
  std::setlocale(LC_ALL, "");  // system messages in the user's language, with or without Qt

  nur::RunRecord record;
  record.AddSink(nur::StandardErrorSink());
  if (command.log_path) nur::AddLogFile(record, *command.log_path);
  nur::ExitCode code = nur::ExitCode::Error;
  try {
    code = command.silent ? nur::RunSilently(RunningExecutablePath(), std::move(arguments), record)
                          : RunWithWindow(argc, argv, std::move(arguments), record);
  } catch (const std::exception& error) {
    record.Error(error.what());
  }
  record.Finished(code);
  return static_cast<int>(code);
}

}  // namespace
}  // namespace nur::qt

int main(int argc, char* argv[]) { return nur::qt::RunProgram(argc, argv); }
