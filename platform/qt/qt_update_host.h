#pragma once

#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/qt_main_window.h"
#include "updater/paced_update_host.h"

// The update pass's view of the main window and of Qt.
class QtUpdateHost : public nur::PacedUpdateHost {
 public:
  QtUpdateHost(TfmMain& window, std::string executable_path, std::vector<std::string> arguments);
  ~QtUpdateHost() override;

  void SetProgressMin(int value) override;
  void SetProgressMax(int value) override;
  void SetProgressPosition(int value) override;

 private:
  void ShowLabelCaption(const std::string& caption) override;
  nur::DialogButton ShowWindowMessage(const std::string& text, nur::MessageType type,
                                      const std::vector<nur::DialogButton>& buttons) override;
  void CloseWindow() override;
  void ShowPendingPosition();

  TfmMain& window_;
  // ProgressCyl1 follows the walk as Label1 does: the latest position at most once a display
  // frame, and at once before a dialog, a change of the range or the end. A walk without pauses
  // would otherwise repaint the bar for every entry that moves it, far more often than anyone
  // can see.
  std::optional<int> pending_position_;
  QTimer position_frame_;
};

// The running program's own file, as the system names it.
std::string RunningExecutablePath();

// The main window's activation handler: the update pass over the real file system, for a program
// at `executable_path` started with `arguments` (those after the program's own path), written
// to `record`.
TfmMain::Handler UpdatePassHandler(std::string executable_path,
                                   std::vector<std::string> arguments, nur::RunRecord& record);
