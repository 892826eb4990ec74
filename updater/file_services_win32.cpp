#include <windows.h>

#include <ctime>
#include <system_error>
#include <vector>

#include "updater/file_services.h"
#include "updater/paths.h"
#include "updater/wide_text_win32.h"

namespace nur {
namespace {

constexpr DWORD kChunkSize = 1024 * 1024;
// Keeps the temporary name within the usual 255-character limit of a file name.
constexpr size_t kMaxNameInTemporary = 200;
// Attributes a copy carries over, as the system's own file copy does.
constexpr DWORD kCopiedAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                    FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

[[noreturn]] void ThrowFileError(const char* action, const std::string& path) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                          std::string(action) + " '" + path + "'");
}

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  // Closes now and reports whether the close succeeded.
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

class Win32ByteSource final : public ByteSource {
 public:
  Win32ByteSource(HANDLE handle, std::string path) : handle_(handle), path_(std::move(path)) {}

  size_t Read(char* buffer, size_t size) override {
    DWORD got = 0;
    const DWORD wanted = size < kChunkSize ? static_cast<DWORD>(size) : kChunkSize;
    if (!ReadFile(handle_.get(), buffer, wanted, &got, nullptr)) {
      ThrowFileError("Cannot read", path_);
    }
    return got;
  }

 private:
  Handle handle_;
  std::string path_;
};

// The file date of a last-write time, read in the time zone's rules for that date.
std::optional<FileDate> FileDateOf(const FILETIME& written) {
  SYSTEMTIME utc, local;
  if (!FileTimeToSystemTime(&written, &utc) ||
      !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
    return std::nullopt;
  }
  std::tm t{};
  t.tm_year = local.wYear - 1900;
  t.tm_mon = local.wMonth - 1;
  t.tm_mday = local.wDay;
  t.tm_hour = local.wHour;
  t.tm_min = local.wMinute;
  t.tm_sec = local.wSecond;
  return FileDateFromLocalTime(t);
}

bool CopyContent(HANDLE from, HANDLE to) {
  std::vector<char> buffer(kChunkSize);
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(from, buffer.data(), kChunkSize, &got, nullptr)) return false;
    if (got == 0) return true;
    DWORD written = 0;
    if (!WriteFile(to, buffer.data(), got, &written, nullptr) || written != got) return false;
  }
}

// A file beside the target that a later clean-up can recognise, made new for the copy.
// Returns an invalid handle when the folder takes no new file.
HANDLE CreateTemporary(const std::string& target, std::wstring& temporary) {
  const std::string_view name = FileName(target, PathSyntax::Windows);
  const std::string stem = std::string(FolderPart(target, PathSyntax::Windows)) + "." +
                           std::string(name.substr(0, kMaxNameInTemporary)) + ".nur-tmp-" +
                           std::to_string(GetCurrentProcessId()) + "-";
  for (unsigned attempt = 0; attempt < 1000; ++attempt) {
    temporary = WideFromUtf8(stem + std::to_string(attempt));
    const HANDLE handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return handle;
  }
  return INVALID_HANDLE_VALUE;
}

DWORD CopiedAttributes(DWORD source) {
  const DWORD kept = source & kCopiedAttributes;
  return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;  // no attribute at all is written "normal"
}

bool InUseWithoutDeleteSharing(const std::wstring& path) {
  const Handle probe(CreateFileW(path.c_str(), DELETE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return !probe.valid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

// Removes the temporary file, which may already carry the source's read-only attribute.
void RemoveTemporary(const std::wstring& temporary) {
  SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(temporary.c_str());
}

class Win32FileServices final : public FileServices {
 public:
  PathInfo Examine(const std::string& path) override {
    if (path.empty()) return {};
    // Opening for attributes alone follows links and is not stopped by others' sharing modes.
    const Handle handle(CreateFileW(WideFromUtf8(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!handle.valid() || !GetFileInformationByHandle(handle.get(), &info)) return {};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {PathInfo::Kind::Folder};
    if (GetFileType(handle.get()) != FILE_TYPE_DISK) return {};  // a device or a pipe
    const std::optional<FileDate> date = FileDateOf(info.ftLastWriteTime);
    if (!date) return {};
    return {PathInfo::Kind::File, *date};
  }

  std::unique_ptr<ByteSource> OpenForReading(const std::string& path) override {
    // Shared for reading only: a list that another program is writing cannot be opened.
    const HANDLE handle = CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) ThrowFileError("Cannot open", path);
    return std::make_unique<Win32ByteSource>(handle, path);
  }

  ReplaceResult ReplaceWithCopy(const std::string& source, const std::string& target) override {
    const Handle from(CreateFileW(WideFromUtf8(source).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!from.valid() || !GetFileInformationByHandle(from.get(), &info)) {
      return ReplaceResult::CopyFailed;
    }

    std::wstring temporary;
    Handle to(CreateTemporary(target, temporary));
    if (!to.valid()) return ReplaceResult::TargetNotReplaced;  // the folder takes no new file

    // The time is set after the last write, which would otherwise move it.
    const bool copied =
        CopyContent(from.get(), to.get()) &&
        SetFileTime(to.get(), nullptr, nullptr, &info.ftLastWriteTime) &&
        FlushFileBuffers(to.get()) && to.Close() &&
        SetFileAttributesW(temporary.c_str(), CopiedAttributes(info.dwFileAttributes));
    if (!copied) {
      RemoveTemporary(temporary);
      return ReplaceResult::CopyFailed;
    }
    const std::wstring wide_target = WideFromUtf8(target);
    // The target cannot go while it is a folder or is open without delete sharing. The latter
    // is asked first, as a delete would ask it, since not every file system (emulated or
    // remote) refuses to rename over a file in use.
    if (InUseWithoutDeleteSharing(wide_target) ||
        !MoveFileExW(temporary.c_str(), wide_target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      RemoveTemporary(temporary);
      return ReplaceResult::TargetNotReplaced;
    }
    return ReplaceResult::Replaced;
  }
};

}  // namespace

std::unique_ptr<FileServices> CreateNativeFileServices() {
  return std::make_unique<Win32FileServices>();
}

}  // namespace nur
