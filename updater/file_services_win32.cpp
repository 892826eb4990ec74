#include <windows.h>

#include <ctime>
#include <functional>
#include <string_view>
#include <system_error>
#include <vector>

#include "updater/calling_back.h"
#include "updater/file_services.h"
#include "updater/paths.h"
#include "updater/system_error_win32.h"
#include "updater/wide_text_win32.h"

namespace nur {
namespace {

constexpr DWORD kChunkSize = 1024 * 1024;
// Keeps the temporary name within the usual 255-character limit of a file name.
constexpr size_t kMaxNameInTemporary = 200;
constexpr std::string_view kTemporaryMark = ".nur-tmp-";
// Attributes a replaced file keeps and a new file takes from its source, as the system's own
// file copy carries them over.
constexpr DWORD kCopiedAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                    FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

[[noreturn]] void ThrowFileError(const char* action, const std::string& path) {
  throw std::system_error(static_cast<int>(GetLastError()), Win32Category(),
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
  // Closes now, before the scope ends.
  void Close() {
    CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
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
      ThrowFileError("No se puede leer", path_);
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

class FindHandle {
 public:
  explicit FindHandle(HANDLE handle) : handle_(handle) {}
  ~FindHandle() {
    if (valid()) FindClose(handle_);
  }
  FindHandle(const FindHandle&) = delete;
  FindHandle& operator=(const FindHandle&) = delete;

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

bool CopyContent(HANDLE from, HANDLE to, const std::function<void()>& between_steps) {
  std::vector<char> buffer(kChunkSize);
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(from, buffer.data(), kChunkSize, &got, nullptr)) return false;
    if (got == 0) return true;
    DWORD written = 0;
    if (!WriteFile(to, buffer.data(), got, &written, nullptr) || written != got) return false;
    between_steps();
  }
}

// The temporary file's name for a target, before its suffix: folder + "." + name + mark.
std::string TemporaryPrefix(const std::string& target) {
  const std::string_view name = FileName(target, PathSyntax::Windows);
  return std::string(FolderPart(target, PathSyntax::Windows)) + "." +
         std::string(name.substr(0, kMaxNameInTemporary)) + std::string(kTemporaryMark);
}

// The suffix of a temporary file's name: the process number and a count, "-" between them.
bool IsTemporarySuffix(std::string_view suffix) {
  const size_t dash = suffix.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    if (i != dash && (suffix[i] < '0' || suffix[i] > '9')) return false;
  }
  return true;
}

// A file beside the target that a later clean-up can recognise, made new for the copy. It is
// held open until the copy has taken the target's place, shared for nothing but that move: a
// clean-up by another run cannot open it, and leaves it alone. Returns an invalid handle when
// the folder takes no new file.
HANDLE CreateTemporary(const std::string& target, std::wstring& temporary) {
  const std::string stem = TemporaryPrefix(target) + std::to_string(GetCurrentProcessId()) + "-";
  for (unsigned attempt = 0; attempt < 1000; ++attempt) {
    temporary = WideFromUtf8(stem + std::to_string(attempt));
    const HANDLE handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return handle;
  }
  return INVALID_HANDLE_VALUE;
}

// Removes the temporary file, which may already carry the read-only attribute.
void RemoveTemporary(const std::wstring& temporary) {
  SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(temporary.c_str());
}

// A run ended between making its temporary copy and moving it into place leaves the copy
// behind; the next replacement of the same target removes it. Only files of exactly that name
// go, and only those that no live run holds open. The system finds the names that start alike,
// and short names as well: each long name is checked again.
void RemoveStrayTemporaries(const std::string& target) {
  const std::string folder(FolderPart(target, PathSyntax::Windows));
  const std::wstring prefix = WideFromUtf8(TemporaryPrefix(target).substr(folder.size()));
  WIN32_FIND_DATAW found;
  const FindHandle search(FindFirstFileExW(WideFromUtf8(folder).append(prefix + L"*").c_str(),
                                           FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                           0));
  if (!search.valid()) return;
  do {
    const std::wstring_view name(found.cFileName);
    const bool stray =
        (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
        name.size() > prefix.size() &&
        CompareStringOrdinal(name.data(), static_cast<int>(prefix.size()), prefix.data(),
                             static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL &&
        IsTemporarySuffix(Utf8FromWide(name.substr(prefix.size())));
    if (!stray) continue;
    const std::wstring path = WideFromUtf8(folder).append(name);
    {
      const Handle unshared(CreateFileW(path.c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
      if (!unshared.valid()) continue;  // a live run is writing it
    }
    // Its writer has let it go, and no run opens a temporary file again once it has.
    RemoveTemporary(path);
  } while (FindNextFileW(search.get(), &found));
}

DWORD CopiedAttributes(DWORD source) {
  const DWORD kept = source & kCopiedAttributes;
  return kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL;  // no attribute at all is written "normal"
}

// The copy's last-write time and attributes, set after the last write, which would otherwise
// move the time.
bool SetTimeAndAttributes(HANDLE file, const FILETIME& written, DWORD attributes) {
  FILE_BASIC_INFO basic{};
  basic.LastWriteTime.LowPart = written.dwLowDateTime;
  basic.LastWriteTime.HighPart = static_cast<LONG>(written.dwHighDateTime);
  basic.FileAttributes = CopiedAttributes(attributes);
  return SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic);
}

bool InUseWithoutDeleteSharing(const std::wstring& path) {
  const Handle probe(CreateFileW(
      path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  return !probe.valid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

class Win32FileServices final : public FileServices {
 public:
  PathInfo Examine(const std::string& path) override {
    if (path.empty()) return {};
    // Opening for attributes alone follows links and is not stopped by others' sharing modes.
    const Handle handle(CreateFileW(WideFromUtf8(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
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
    if (handle == INVALID_HANDLE_VALUE) ThrowFileError("No se puede abrir", path);
    return std::make_unique<Win32ByteSource>(handle, path);
  }

  ReplaceResult ReplaceWithCopy(const std::string& source, const std::string& target,
                                const std::function<void()>& between_steps) override {
    const Handle from(CreateFileW(WideFromUtf8(source).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    BY_HANDLE_FILE_INFORMATION info;
    if (!from.valid() || !GetFileInformationByHandle(from.get(), &info)) {
      return ReplaceResult::CopyFailed;
    }

    // Only a file keeps its attributes; a link, or nothing, at the path is new. A read-only
    // file cannot go, as a delete of it would fail.
    const std::wstring wide_target = WideFromUtf8(target);
    const DWORD replaced = GetFileAttributesW(wide_target.c_str());
    const bool existing =
        replaced != INVALID_FILE_ATTRIBUTES &&
        (replaced & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    if (existing && (replaced & FILE_ATTRIBUTE_READONLY)) return ReplaceResult::TargetNotReplaced;

    RemoveStrayTemporaries(target);
    std::wstring temporary;
    Handle to(CreateTemporary(target, temporary));
    if (!to.valid()) return ReplaceResult::TargetNotReplaced;  // the folder takes no new file

    const bool copied =
        CopyContent(from.get(), to.get(), between_steps) &&
        SetTimeAndAttributes(to.get(), info.ftLastWriteTime,
                             existing ? replaced : info.dwFileAttributes) &&
        RunCallingBack([&] { return FlushFileBuffers(to.get()) != 0; }, between_steps);
    // The target cannot go while it is a folder or is open without delete sharing. The latter
    // is asked first, as a delete would ask it, since not every file system (emulated or
    // remote) refuses to rename over a file in use. The copy is moved while it is still held,
    // so that no other run's clean-up can take it meanwhile.
    const bool moved = copied && !InUseWithoutDeleteSharing(wide_target) &&
                       MoveFileExW(temporary.c_str(), wide_target.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    to.Close();
    if (moved) return ReplaceResult::Replaced;
    RemoveTemporary(temporary);
    return copied ? ReplaceResult::TargetNotReplaced : ReplaceResult::CopyFailed;
  }
};

}  // namespace

std::unique_ptr<FileServices> CreateNativeFileServices() {
  return std::make_unique<Win32FileServices>();
}

}  // namespace nur
