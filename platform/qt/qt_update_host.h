#pragma once

#include <QTimer>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/qt_event_loop.h"
#include "platform/qt/qt_main_window.h"
#include "updater/update_host.h"

// The update pass's view of the main window and of Qt.
class QtUpdateHost : public nur::UpdateHost {
 public:
  QtUpdateHost(TfmMain& window, std::string executable_path, std::vector<std::string> arguments);

  std::string ExecutablePath() const override { return executable_path_; }
  std::vector<std::string> Arguments() const override { return arguments_; }

  void SetLabelCaption(const std::string& caption) override;
  void SetProgressMin(int value) override;
  void SetProgressMax(int value) override;
  void SetProgressPosition(int value) override;

  void ProcessPendingEvents() override;
  void Pause(int milliseconds) override;

  nur::DialogButton ShowMessage(const std::string& text, nur::MessageType type,
                                const std::vector<nur::DialogButton>& buttons) override;
  void Close() override;

 private:
  void ShowPendingCaption();

  TfmMain& window_;
  std::string executable_path_;
  std::vector<std::string> arguments_;
  QtEventLoop loop_;
  std::chrono::steady_clock::time_point last_pump_{};
  // Label1 follows the walk at most once a display frame (and at once before a pause, a dialog
  // or the end): a list walked without pauses would otherwise lay out and paint the label for
  // every entry, far more often than anyone can see.
  std::optional<std::string> pending_caption_;
  QTimer caption_frame_;
};

// The running program's own file, as the system names it.
std::string RunningExecutablePath();

// The main window's activation handler: the update pass over the real file system, for a program
// at `executable_path` started with `arguments` (those after the program's own path).
TfmMain::Handler UpdatePassHandler(std::string executable_path,
                                   std::vector<std::string> arguments);
