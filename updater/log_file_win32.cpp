/*
 * Appends stamped lines, each ending in CR LF, to a log file through a Windows handle that has
 * append access only.
 */
#include <windows.h>

#include <system_error>

#include "updater/log_file.h"
#include "updater/system_error_win32.h"
#include "updater/wide_text_win32.h"

namespace nur {
namespace {

[[noreturn]] void ThrowLogError(const std::string& path) {
  throw std::system_error(static_cast<int>(GetLastError()), Win32Category(), LogFailureText(path));
}

class Win32LogFile : public RecordSink {
 public:
  Win32LogFile(HANDLE file, std::string path) : file_(file), path_(std::move(path)) {}
  // The handle is closed only here, which is why copying is deleted.
  ~Win32LogFile() override { CloseHandle(file_); }
  Win32LogFile(const Win32LogFile&) = delete;
  Win32LogFile& operator=(const Win32LogFile&) = delete;

  void WriteLine(const std::string& line) override {
    const std::string text = StampedLine(std::time(nullptr), line) + "\r\n";
    DWORD written = 0;
    // Opened for appending only: each write lands at the end, whole, even with another run.
    if (!WriteFile(file_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)) {
      ThrowLogError(path_);
    }
    // A short write leaves no system error to report, so ERROR_DISK_FULL is set for the thrown
    // error.
    if (written != text.size()) {
      SetLastError(ERROR_DISK_FULL);
      ThrowLogError(path_);
    }
  }

 private:
  HANDLE file_;
  std::string path_;
};

}  // namespace

std::unique_ptr<RecordSink> OpenLogFile(const std::string& path) {
  // OPEN_ALWAYS creates a missing log. Sharing for read and write lets other runs open the same
  // log for their own lines while this one is open.
  const HANDLE file =
      CreateFileW(WideFromUtf8(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) ThrowLogError(path);
  return std::make_unique<Win32LogFile>(file, path);
}

}  // namespace nur
