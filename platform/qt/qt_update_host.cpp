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
      arguments_(std::move(arguments)) {
  constexpr int kFrameMilliseconds = 16;
  caption_frame_.setSingleShot(true);
  caption_frame_.setInterval(kFrameMilliseconds);
  QObject::connect(&caption_frame_, &QTimer::timeout, [this] { ShowPendingCaption(); });
}

void QtUpdateHost::SetLabelCaption(const std::string& caption) {
  pending_caption_ = caption;
  if (!caption_frame_.isActive()) caption_frame_.start();
}

void QtUpdateHost::ShowPendingCaption() {
  if (!pending_caption_) return;
  window_.Label1->SetCaption(QString::fromStdString(*pending_caption_));
  pending_caption_.reset();
}

void QtUpdateHost::SetProgressMin(int value) { window_.ProgressCyl1->Control().SetMin(value); }

void QtUpdateHost::SetProgressMax(int value) { window_.ProgressCyl1->Control().SetMax(value); }

void QtUpdateHost::SetProgressPosition(int value) {
  window_.ProgressCyl1->Control().SetPosition(value);
}

// A walk without pauses pumps after every entry, each time asking the system for new events:
// pumping at most once a millisecond keeps every event's wait far below what anyone can notice
// and saves a system call per entry.
void QtUpdateHost::ProcessPendingEvents() {
  constexpr std::chrono::milliseconds kPumpInterval{1};
  const auto now = std::chrono::steady_clock::now();
  if (now - last_pump_ < kPumpInterval) return;
  last_pump_ = now;
  loop_.ProcessPendingEvents();
}

void QtUpdateHost::Pause(int milliseconds) {
  if (milliseconds > 0) ShowPendingCaption();
  nur::Pause(loop_, milliseconds);
}

nur::DialogButton QtUpdateHost::ShowMessage(const std::string& text, nur::MessageType type,
                                            const std::vector<nur::DialogButton>& buttons) {
  ShowPendingCaption();
  return window_.ShowMessage(text, type, buttons);
}

void QtUpdateHost::Close() {
  ShowPendingCaption();
  window_.Close();
}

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
