/*
 * Connects the shared update pass to the Win32 main window and to the running process.
 * Win32UpdateHost is a PacedUpdateHost driven by a Win32EventLoop, and each of its Show calls
 * writes straight to the window's label, its cylinder bar or its message box.
 * RunningExecutablePath and CommandLineArguments supply the program path and arguments, and
 * UpdatePassHandler bundles them into the window's activation handler.
 */
#include "platform/win32/win32_update_host.h"

#include <shellapi.h>
#include <windows.h>

#include <memory>
#include <utility>

#include "platform/win32/win32_error.h"
#include "platform/win32/win32_event_loop.h"
#include "updater/wide_text_win32.h"
#include "updater/window/pass_run.h"

namespace nur::win32 {

Win32UpdateHost::Win32UpdateHost(TfmMain& window, std::string executable_path,
                                 std::vector<std::string> arguments)
    : PacedUpdateHost(std::make_unique<Win32EventLoop>(), std::move(executable_path),
                      std::move(arguments)),
      window_(window) {}

void Win32UpdateHost::ShowLabelCaption(const std::string& caption) {
  window_.Label1->SetCaption(caption);
}

void Win32UpdateHost::ShowProgressMin(int value) { window_.ProgressCyl1->Control().SetMin(value); }

void Win32UpdateHost::ShowProgressMax(int value) { window_.ProgressCyl1->Control().SetMax(value); }

void Win32UpdateHost::ShowProgressPosition(int value) {
  window_.ProgressCyl1->Control().SetPosition(value);
}

nur::DialogButton Win32UpdateHost::ShowWindowMessage(
    const std::string& text, nur::MessageType type, const std::vector<nur::DialogButton>& buttons) {
  return window_.ShowMessage(text, type, buttons);
}

void Win32UpdateHost::CloseWindow() { window_.Close(); }

// Paths may be longer than MAX_PATH: the buffer grows until the whole path fits.
std::string RunningExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    // GetModuleFileNameW returns the full buffer size when the path was cut, so only a shorter
    // length shows that the whole path fits; otherwise the buffer doubles, e.g. from 260 to 520,
    // and the call is repeated.
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) ThrowLastError("GetModuleFileName");
    if (length < path.size()) {
      path.resize(length);
      return nur::Utf8FromWide(path);
    }
    path.resize(path.size() * 2);
  }
}

std::vector<std::string> CommandLineArguments() {
  int count = 0;
  // Index 0 is the program's own path and is skipped. The array is freed with LocalFree through
  // `owned`, even when a conversion throws.
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) ThrowLastError("CommandLineToArgvW");
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> owned(words, &LocalFree);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(nur::Utf8FromWide(words[i]));
  return arguments;
}

TfmMain::Handler UpdatePassHandler(std::string executable_path, std::vector<std::string> arguments,
                                   nur::RunRecord& record) {
  // The pass handler is built for this host and window types from the path, the arguments and the
  // record.
  return nur::PassHandler<Win32UpdateHost, TfmMain>(std::move(executable_path),
                                                    std::move(arguments), record);
}

}  // namespace nur::win32
