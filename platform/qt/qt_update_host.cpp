/*
 * Connects the update pass to the main window: QtUpdateHost is a PacedUpdateHost paced by a Qt
 * event loop, and each Show call writes straight into a TfmMain component (the label, the progress
 * bar's control or the window's message dialog), while CloseWindow only queues the window's close.
 */
#include "platform/qt/qt_update_host.h"

#include <QString>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/qt/qt_event_loop.h"
#include "updater/window/pass_run.h"

namespace nur::qt {

QtUpdateHost::QtUpdateHost(TfmMain& window, std::string executable_path,
                           std::vector<std::string> arguments)
    : PacedUpdateHost(std::make_unique<QtEventLoop>(), std::move(executable_path),
                      std::move(arguments)),
      window_(window) {}

void QtUpdateHost::ShowLabelCaption(const std::string& caption) {
  window_.Label1->SetCaption(QString::fromStdString(caption));
}

void QtUpdateHost::ShowProgressMin(int value) { window_.ProgressCyl1->Control().SetMin(value); }

void QtUpdateHost::ShowProgressMax(int value) { window_.ProgressCyl1->Control().SetMax(value); }

void QtUpdateHost::ShowProgressPosition(int value) {
  window_.ProgressCyl1->Control().SetPosition(value);
}

nur::DialogButton QtUpdateHost::ShowWindowMessage(const std::string& text, nur::MessageType type,
                                                  const std::vector<nur::DialogButton>& buttons) {
  return window_.ShowMessage(text, type, buttons);
}

void QtUpdateHost::CloseWindow() { window_.Close(); }

std::string RunningExecutablePath() {
  // On Linux /proc/self/exe is a symlink to the running binary; read_symlink throws
  // filesystem_error if it cannot be read.
  return std::filesystem::read_symlink("/proc/self/exe").string();
}

TfmMain::Handler UpdatePassHandler(std::string executable_path, std::vector<std::string> arguments,
                                   nur::RunRecord& record) {
  // The returned handler is the one TfmMain runs once, on its first activation or exposure.
  return nur::PassHandler<QtUpdateHost, TfmMain>(std::move(executable_path), std::move(arguments),
                                                 record);
}

}  // namespace nur::qt
