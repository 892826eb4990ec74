#pragma once

#include <string>
#include <vector>

#include "platform/qt/qt_main_window.h"
#include "updater/window/paced_update_host.h"

namespace nur::qt {

// The update pass's view of the main window and of Qt.
class QtUpdateHost : public nur::PacedUpdateHost {
 public:
  QtUpdateHost(TfmMain& window, std::string executable_path, std::vector<std::string> arguments);
  ~QtUpdateHost() override { ShowPending(); }
  QtUpdateHost(const QtUpdateHost&) = delete;
  QtUpdateHost& operator=(const QtUpdateHost&) = delete;

 private:
  void ShowLabelCaption(const std::string& caption) override;
  void ShowProgressMin(int value) override;
  void ShowProgressMax(int value) override;
  void ShowProgressPosition(int value) override;
  nur::DialogButton ShowWindowMessage(const std::string& text, nur::MessageType type,
                                      const std::vector<nur::DialogButton>& buttons) override;
  void CloseWindow() override;

  TfmMain& window_;
};

// The running program's own file, as the system names it.
std::string RunningExecutablePath();

// The main window's activation handler: the update pass over the real file system, for a program
// at `executable_path` started with `arguments` (those after the program's own path), written
// to `record`.
TfmMain::Handler UpdatePassHandler(std::string executable_path, std::vector<std::string> arguments,
                                   nur::RunRecord& record);

}  // namespace nur::qt
