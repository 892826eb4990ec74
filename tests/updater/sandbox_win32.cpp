/*
 * Windows versions of the sandbox constructor and the file-time helpers. They call the
 * wide-character API with paths converted from UTF-8 to UTF-16. File times are converted between
 * FILETIME's 100-nanosecond steps and Unix seconds plus nanoseconds.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "sandbox.h"
#include "updater/wide_text_win32.h"

namespace nur::testing {
namespace {

// 100-nanosecond steps between 1 January 1601 (FILETIME's start) and 1 January 1970.
constexpr long long kUnixEpochInFileTime = 116444736000000000;

std::wstring Wide(const std::string& path) { return WideFromUtf8(path); }

}  // namespace

Sandbox::Sandbox(const std::string& parent) {
  std::string folder = parent;
  if (folder.empty()) {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    folder = Utf8FromWide(std::wstring_view(temp, length));
    // GetTempPathW ends its result with a backslash; dropping it lets "\nur-test-" join with
    // exactly one.
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
  }
  // One counter serves every sandbox in the process, and together with the process id it gives
  // each attempt a fresh name. A name that already exists moves on to the next number, while any
  // other failure stops the loop and is reported. There are at most 1000 tries.
  static unsigned counter = 0;
  for (unsigned attempt = 0; attempt < 1000; ++attempt) {
    path_ = folder + "\\nur-test-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(counter++);
    if (CreateDirectoryW(Wide(path_).c_str(), nullptr)) return;
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  ADD_FAILURE() << "cannot make a sandbox folder";
}

void SetModified(const std::string& path, std::time_t seconds, long nanoseconds) {
  // Sub-100-nanosecond parts are dropped: 999999999 ns gives 9999999 steps.
  const long long steps = kUnixEpochInFileTime + seconds * 10000000LL + nanoseconds / 100;
  // FILETIME takes the low 32 bits first, then the high 32.
  const FILETIME time{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
  const HANDLE file = CreateFileW(Wide(path).c_str(), FILE_WRITE_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  const bool set = SetFileTime(file, nullptr, &time, &time);
  // The handle is closed before the assertion, because a failing ASSERT returns at once.
  CloseHandle(file);
  ASSERT_TRUE(set) << path;
}

struct timespec ModifiedTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  EXPECT_TRUE(GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) << path;
  const long long steps = (static_cast<long long>(data.ftLastWriteTime.dwHighDateTime) << 32 |
                           data.ftLastWriteTime.dwLowDateTime) -
                          kUnixEpochInFileTime;
  struct timespec time {};
  time.tv_sec = static_cast<std::time_t>(steps / 10000000);
  // The remainder in 100-nanosecond steps times 100 gives nanoseconds, so 9999999 steps give
  // 999999900 ns.
  time.tv_nsec = static_cast<long>(steps % 10000000 * 100);
  return time;
}

}  // namespace nur::testing
