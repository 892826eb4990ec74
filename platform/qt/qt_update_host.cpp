#include "platform/qt/qt_update_host.h"

#include <QString>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/qt/qt_event_loop.h"
#include "updater/pass_run.h"

QtUpdateHost::QtUpdateHost(TfmMain& window, std::string executable_path,
                           std::vector<std::string> arguments)
    : PacedUpdateHost(std::make_unique<QtEventLoop>(), std::move(executable_path),
                      std::move(arguments)),
      window_(window) {
  constexpr int kFrameMilliseconds = 16;
  position_frame_.setSingleShot(true);
  position_frame_.setInterval(kFrameMilliseconds);
  QObject::connect(&position_frame_, &QTimer::timeout, [this] { ShowPendingPosition(); });
}

// A pass left by an error still shows how far it came.
QtUpdateHost::~QtUpdateHost() { ShowPendingPosition(); }

void QtUpdateHost::ShowLabelCaption(const std::string& caption) {
  window_.Label1->SetCaption(QString::fromStdString(caption));
}

void QtUpdateHost::SetProgressMin(int value) {
  ShowPendingPosition();  // the bar takes the values in the order the pass sets them
  window_.ProgressCyl1->Control().SetMin(value);
}

void QtUpdateHost::SetProgressMax(int value) {
  ShowPendingPosition();
  window_.ProgressCyl1->Control().SetMax(value);
}

void QtUpdateHost::SetProgressPosition(int value) {
  pending_position_ = value;
  if (!position_frame_.isActive()) position_frame_.start();
}

void QtUpdateHost::ShowPendingPosition() {
  if (!pending_position_) return;
  window_.ProgressCyl1->Control().SetPosition(*pending_position_);
  pending_position_.reset();
}

nur::DialogButton QtUpdateHost::ShowWindowMessage(const std::string& text, nur::MessageType type,
                                                  const std::vector<nur::DialogButton>& buttons) {
  ShowPendingPosition();
  return window_.ShowMessage(text, type, buttons);
}

void QtUpdateHost::CloseWindow() {
  ShowPendingPosition();
  window_.Close();
}

std::string RunningExecutablePath() {
  return std::filesystem::read_symlink("/proc/self/exe").string();
}

TfmMain::Handler UpdatePassHandler(std::string executable_path,
                                   std::vector<std::string> arguments, nur::RunRecord& record) {
  return nur::PassHandler<QtUpdateHost, TfmMain>(std::move(executable_path), std::move(arguments),
                                                 record);
}
