/*
 * Program entry: parses the command line, answers help and version with text, and otherwise runs
 * one update pass, either silently or behind the main window. The window path keeps COM
 * initialised for the window's whole life and pumps messages until WM_QUIT, then returns the
 * window's result. Runs that get past help and version finish the run record with their exit code,
 * a caught failure included.
 */
#include <windows.h>

#include <exception>
#include <string>
#include <vector>

#include "platform/win32/win32_com.h"
#include "platform/win32/win32_main_window.h"
#include "platform/win32/win32_message_dialog.h"
#include "platform/win32/win32_update_host.h"
#include "updater/command_line.h"
#include "updater/log_file.h"
#include "updater/silent_update_host.h"
#include "updater/update_pass.h"
#include "updater/wide_text_win32.h"

namespace nur::win32 {
namespace {

// A program without a console: the text goes to standard output when the caller redirected it,
// else to the console the program was started from, else into a message box.
void ShowText(const std::string& text) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD written = 0;
  // A null or invalid handle, or a failed write, falls through to the console; the bytes written
  // here are the UTF-8 text as it is.
  if (output != nullptr && output != INVALID_HANDLE_VALUE &&
      WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
    return;
  }
  // The console and the message box take UTF-16.
  const std::wstring wide = nur::WideFromUtf8(text);
  // Attaching fails when the parent process has no console.
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, 0, nullptr);
    if (console != INVALID_HANDLE_VALUE) {
      const bool shown = WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()),
                                       &written, nullptr) != 0;
      // Closed whether or not the write succeeded.
      CloseHandle(console);
      if (shown) return;
    }
  }
  MessageBoxW(nullptr, wide.c_str(), nur::WideFromUtf8(kApplicationTitle).c_str(),
              MB_OK | MB_ICONINFORMATION);
}

nur::ExitCode RunWithWindow(std::vector<std::string> arguments, nur::RunRecord& record) {
  // Declared first, so COM outlives the window, which is destroyed before it.
  const ComApartment com;
  TfmMain fmMain(UpdatePassHandler(RunningExecutablePath(), std::move(arguments), record));
  fmMain.Show();
  MSG message;
  // GetMessageW returns 0 on WM_QUIT and -1 on failure; either ends the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return fmMain.Result();
}

int RunProgram() {
  nur::RunRecord record;
  // Error until a run returns a code, so every exception path reports failure.
  nur::ExitCode code = nur::ExitCode::Error;
  // False until the command line is parsed, so a parse failure is still shown in a box.
  bool silent = false;
  try {
    std::vector<std::string> arguments = CommandLineArguments();
    const nur::CommandLine command = nur::ParseCommandLine(arguments);
    if (command.help || command.version) {
      ShowText(command.help ? nur::UsageText({}) : nur::VersionText());
      // Returns before the run record is finished.
      return 0;
    }
    silent = command.silent;
    if (command.log_path) nur::AddLogFile(record, *command.log_path);
    code = silent ? nur::RunSilently(RunningExecutablePath(), std::move(arguments), record)
                  : RunWithWindow(std::move(arguments), record);
  } catch (const std::exception& error) {
    // The window could not be made: the default error box, then the program ends.
    const std::string text = nur::DefaultErrorBoxText(error.what());
    record.Error(text);
    if (!silent) {
      ShowMessageDialog(nullptr, text, nur::MessageType::Error, {nur::DialogButton::Ok},
                        kApplicationTitle);
    }
    code = nur::ExitCode::Error;
  }
  // Reached after a returned code or a caught failure.
  record.Finished(code);
  return static_cast<int>(code);
}

}  // namespace
}  // namespace nur::win32

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return nur::win32::RunProgram(); }
