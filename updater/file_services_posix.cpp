#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "updater/calling_back.h"
#include "updater/file_services.h"
#include "updater/paths.h"

namespace nur {
namespace {

constexpr size_t kChunkSize = size_t{1024} * 1024;
// Keeps the temporary name within the usual 255-byte limit of a file name.
constexpr size_t kMaxNameInTemporary = 200;

[[noreturn]] void ThrowFileError(const char* action, const std::string& path) {
  throw std::system_error(errno, std::generic_category(), std::string(action) + " '" + path + "'");
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool valid() const { return fd_ >= 0; }
  int get() const { return fd_; }

 private:
  int fd_;
};

class PosixByteSource final : public ByteSource {
 public:
  PosixByteSource(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

  size_t Read(char* buffer, size_t size) override {
    for (;;) {
      const ssize_t got = read(fd_.get(), buffer, size);
      if (got >= 0) return static_cast<size_t>(got);
      if (errno != EINTR) ThrowFileError("No se puede leer", path_);
    }
  }

 private:
  FileDescriptor fd_;
  std::string path_;
};

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Reads one chunk from `from` and writes it to `to`; returns how many bytes, 0 at the end, -1 on
// an error.
ssize_t CopyChunkByReadWrite(int from, int to, std::vector<char>& buffer) {
  if (buffer.empty()) buffer.resize(kChunkSize);
  for (;;) {
    const ssize_t got = read(from, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got > 0 && !WriteAll(to, buffer.data(), static_cast<size_t>(got))) return -1;
    return got;
  }
}

// Each chunk is handed to the disk as soon as it is written, and the one written a few chunks
// before is waited for: the flush at the end then has little left to do, and a large copy does
// not fill the memory with unwritten pages. Errors show in the flush at the end.
void WriteBehind(int fd, off_t offset, off_t length) {
  constexpr off_t kLag = 8 * static_cast<off_t>(kChunkSize);
  sync_file_range(fd, offset, length, SYNC_FILE_RANGE_WRITE);
  if (offset >= kLag) {
    sync_file_range(
        fd, offset - kLag, length,
        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
  }
}

// Copies a chunk at a time from both files' current offsets to the end of `from`, inside the
// kernel where the file systems allow it, calling `between_steps` after each chunk.
bool CopyContent(int from, int to, off_t size, const std::function<void()>& between_steps) {
  std::vector<char> buffer;
  bool in_kernel = true;
  off_t copied = 0;
  for (;;) {
    ssize_t n = 0;
    if (in_kernel) {
      n = copy_file_range(from, nullptr, to, nullptr, kChunkSize, 0);
      if (n < 0 && errno == EINTR) continue;
      // Some file systems refuse the kernel copy, or report an early end for files whose data
      // they produce on reading; the plain loop goes on from where it stopped.
      const bool refused =
          n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP);
      if (refused || (n == 0 && copied < size)) {
        in_kernel = false;
        continue;
      }
    } else {
      n = CopyChunkByReadWrite(from, to, buffer);
    }
    if (n <= 0) return n == 0;
    WriteBehind(to, copied, n);
    copied += n;
    between_steps();
  }
}

constexpr std::string_view kTemporaryMark = ".nur-tmp-";
constexpr size_t kTemporarySuffixLength = 6;  // random letters and digits

// The temporary file's name for a target, before its random suffix: "." + name + mark.
std::string TemporaryPrefix(const std::string& target) {
  const std::string_view name = FileName(target, PathSyntax::Posix);
  return "." + std::string(name.substr(0, kMaxNameInTemporary)) + std::string(kTemporaryMark);
}

bool IsTemporaryOf(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix)) {
    return false;
  }
  for (const char c : name.substr(prefix.size())) {
    const bool letter_or_digit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter_or_digit) return false;
  }
  return true;
}

std::string RandomSuffix() {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
  std::string suffix(kTemporarySuffixLength, ' ');
  for (char& c : suffix) c = kLetters[pick(random)];
  return suffix;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A new file beside the target, made with `mode` (less the umask) and locked for as long as it
// is open: a clean-up by another run leaves a locked temporary alone. A clean-up that took the
// name between its creation and its lock has removed it; another name is tried then.
// Returns an invalid descriptor when the folder takes no new file.
FileDescriptor CreateTemporary(const std::string& target, mode_t mode, std::string& temporary) {
  const std::string stem =
      std::string(FolderPart(target, PathSyntax::Posix)) + TemporaryPrefix(target);
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    temporary = stem + RandomSuffix();
    FileDescriptor fd(
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!fd.valid() && errno == EEXIST) continue;
    if (!fd.valid()) break;
    struct stat opened, named;
    while (flock(fd.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    if (fstat(fd.get(), &opened) == 0 && lstat(temporary.c_str(), &named) == 0 &&
        SameFile(opened, named)) {
      return fd;
    }
  }
  return FileDescriptor(-1);
}

// A run killed between making its temporary copy and renaming it leaves the copy behind; the
// next replacement of the same target removes it. Only regular files of exactly that name go,
// and only those that no live run holds locked. Each folder is listed once a run, the first time
// a file in it is replaced, so that a run over a folder of many files stays linear.
class StrayTemporaries {
 public:
  void RemoveFor(const std::string& target) {
    const std::string folder(FolderPart(target, PathSyntax::Posix));
    auto [found, first_time] = by_folder_.try_emplace(folder);
    if (first_time) found->second = ListCandidates(folder);
    const std::string prefix = TemporaryPrefix(target);
    std::erase_if(found->second, [&](const std::string& name) {
      if (!IsTemporaryOf(name, prefix)) return false;
      RemoveUnlessHeld(folder + name);
      return true;
    });
  }

 private:
  static void RemoveUnlessHeld(const std::string& path) {
    const FileDescriptor fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (!fd.valid() || fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    if (flock(fd.get(), LOCK_EX | LOCK_NB) == 0) unlink(path.c_str());
  }

  static std::vector<std::string> ListCandidates(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (!listing) return names;
    while (const dirent* entry = readdir(listing)) {
      if (std::string_view(entry->d_name).find(kTemporaryMark) != std::string_view::npos) {
        names.emplace_back(entry->d_name);
      }
    }
    closedir(listing);
    return names;
  }

  std::unordered_map<std::string, std::vector<std::string>> by_folder_;
};

// The memory that caches a target's old content is of no use once the target is replaced:
// dropping it before the copy lets the copy reuse it rather than claim as much again, which on a
// virtual machine, whose untouched memory is slow to claim, made a 1 GiB copy several times
// slower. Only the cache goes; the file stays as it is until the copy takes its place.
void DropCachedContent(const std::string& path) {
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (file.valid()) posix_fadvise(file.get(), 0, 0, POSIX_FADV_DONTNEED);
}

// Whether the source was left as it was while it was copied: a source rewritten or cut short
// meanwhile would give a mix of two versions under the first one's time.
bool Unchanged(int fd, const struct stat& before) {
  struct stat after;
  return fstat(fd, &after) == 0 && after.st_size == before.st_size &&
         after.st_mtim.tv_sec == before.st_mtim.tv_sec &&
         after.st_mtim.tv_nsec == before.st_mtim.tv_nsec &&
         after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
         after.st_ctim.tv_nsec == before.st_ctim.tv_nsec;
}

// Gives the copy the replaced file's owner, group and permission bits. Where the owner cannot be
// given (a run that is not root), the copy stays the runner's, with the file's group where the
// runner belongs to it, and without set-user-ID or set-group-ID bits, which would then grant the
// runner's rights: as cp leaves such a copy.
bool TakeOwnerAndMode(int fd, const struct stat& replaced) {
  mode_t mode = replaced.st_mode & 07777;
  if (fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
    mode &= ~(S_ISUID | S_ISGID);
    [[maybe_unused]] const bool group_given =
        fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) == 0;
  }
  return fchmod(fd, mode) == 0;
}

class PosixFileServices final : public FileServices {
 public:
  PathInfo Examine(const std::string& path) override {
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0) return {};
    if (S_ISDIR(info.st_mode)) return {PathInfo::Kind::Folder};
    if (!S_ISREG(info.st_mode)) return {};
    std::tm local;
    if (!localtime_r(&info.st_mtim.tv_sec, &local)) return {};
    const std::optional<FileDate> date = FileDateFromLocalTime(local);
    if (!date) return {};
    return {PathInfo::Kind::File, *date};
  }

  std::unique_ptr<ByteSource> OpenForReading(const std::string& path) override {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowFileError("No se puede abrir", path);
    return std::make_unique<PosixByteSource>(fd, path);
  }

  ReplaceResult ReplaceWithCopy(const std::string& source, const std::string& target,
                                const std::function<void()>& between_steps) override {
    FileDescriptor from(open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info;
    if (!from.valid() || fstat(from.get(), &info) != 0) return ReplaceResult::CopyFailed;

    // Only a regular file keeps what it was; a link, a pipe or nothing at the path is new.
    struct stat replaced;
    const bool existing = lstat(target.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode);

    stray_temporaries_.RemoveFor(target);
    DropCachedContent(target);
    std::string temporary;
    FileDescriptor to = CreateTemporary(target, existing ? 0600 : info.st_mode & 0777, temporary);
    if (!to.valid()) return ReplaceResult::TargetNotReplaced;  // the folder takes no new file

    const struct timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
    const bool copied = CopyContent(from.get(), to.get(), info.st_size, between_steps) &&
                        Unchanged(from.get(), info) &&
                        (!existing || TakeOwnerAndMode(to.get(), replaced)) &&
                        futimens(to.get(), times) == 0 &&
                        RunCallingBack([&] { return fsync(to.get()) == 0; }, between_steps);
    if (!copied) {
      unlink(temporary.c_str());
      return ReplaceResult::CopyFailed;
    }
    // The lock is held until the copy has its place; the flush above has reported any write
    // error that closing could. The rename frees the replaced file's blocks, which for a large
    // file takes a while.
    if (!RunCallingBack([&] { return rename(temporary.c_str(), target.c_str()) == 0; },
                        between_steps)) {
      unlink(temporary.c_str());
      return ReplaceResult::TargetNotReplaced;
    }
    return ReplaceResult::Replaced;
  }

 private:
  StrayTemporaries stray_temporaries_;
};

}  // namespace

std::unique_ptr<FileServices> CreateNativeFileServices() {
  return std::make_unique<PosixFileServices>();
}

}  // namespace nur
