#pragma once

#include <string>
#include <vector>

#include "platform/win32/win32_main_window.h"
#include "updater/window/paced_update_host.h"

namespace nur::win32 {

// The update pass's view of the main window and of the system.
class Win32UpdateHost : public nur::PacedUpdateHost {
 public:
  Win32UpdateHost(TfmMain& window, std::string executable_path, std::vector<std::string> arguments);
  ~Win32UpdateHost() override { ShowPending(); }
  Win32UpdateHost(const Win32UpdateHost&) = delete;
  Win32UpdateHost& operator=(const Win32UpdateHost&) = delete;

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

// The running program's own file (GetModuleFileName), in UTF-8.
std::string RunningExecutablePath();
// The program's command-line arguments after its own path, split as the system splits them
// (CommandLineToArgvW), in UTF-8.
std::vector<std::string> CommandLineArguments();

// The main window's activation handler: the update pass over the real file system, for a program
// at `executable_path` started with `arguments` (those after the program's own path), written
// to `record`.
TfmMain::Handler UpdatePassHandler(std::string executable_path, std::vector<std::string> arguments,
                                   nur::RunRecord& record);

}  // namespace nur::win32
