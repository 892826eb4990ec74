#include "platform/qt/qt_update_host.h"

#include <QString>
#include <filesystem>
#include <utility>

#include "updater/file_services.h"
#include "updater/update_pass.h"

QtUpdateHost::QtUpdateHost(TfmMain& window, std::string executable_path,
                           std::vector<std::string> arguments)
    : window_(window),
      executable_path_(std::move(executable_path)),
      arguments_(std::move(arguments)) {}

void QtUpdateHost::SetLabelCaption(const std::string& caption) {
  window_.Label1->SetCaption(QString::fromStdString(caption));
}

void QtUpdateHost::SetProgressMin(int value) { window_.ProgressCyl1->Control().SetMin(value); }

void QtUpdateHost::SetProgressMax(int value) { window_.ProgressCyl1->Control().SetMax(value); }

void QtUpdateHost::SetProgressPosition(int value) {
  window_.ProgressCyl1->Control().SetPosition(value);
}

void QtUpdateHost::ProcessPendingEvents() { loop_.ProcessPendingEvents(); }

void QtUpdateHost::Pause(int milliseconds) { nur::Pause(loop_, milliseconds); }

nur::DialogButton QtUpdateHost::ShowMessage(const std::string& text, nur::MessageType type,
                                            const std::vector<nur::DialogButton>& buttons) {
  return window_.ShowMessage(text, type, buttons);
}

void QtUpdateHost::Close() { window_.Close(); }

std::string RunningExecutablePath() {
  return std::filesystem::read_symlink("/proc/self/exe").string();
}

TfmMain::Handler UpdatePassHandler(std::string executable_path,
                                   std::vector<std::string> arguments) {
  return [executable_path = std::move(executable_path),
          arguments = std::move(arguments)](TfmMain& window) {
    QtUpdateHost host(window, executable_path, arguments);
    const std::unique_ptr<nur::FileServices> files = nur::CreateNativeFileServices();
    nur::FormShow(host, *files);
  };
}
