#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "updater/file_services.h"
#include "updater/paths.h"

namespace nur {
namespace {

constexpr size_t kChunkSize = 1024 * 1024;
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
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool valid() const { return fd_ >= 0; }
  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded (a late write error shows up here).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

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
      if (errno != EINTR) ThrowFileError("Cannot read", path_);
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

bool CopyByReadWrite(int from, int to) {
  std::vector<char> buffer(kChunkSize);
  for (;;) {
    const ssize_t got = read(from, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    if (!WriteAll(to, buffer.data(), static_cast<size_t>(got))) return false;
  }
}

// Copies from both files' current offsets to the end of `from`, inside the kernel where the
// file systems allow it.
bool CopyContent(int from, int to, off_t size) {
  off_t copied = 0;
  for (;;) {
    const ssize_t n = copy_file_range(from, nullptr, to, nullptr, kChunkSize, 0);
    if (n > 0) {
      copied += n;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Some file systems refuse the kernel copy, or report an early end for files whose data
    // they produce on reading; the plain loop goes on from where it stopped.
    const bool refused = n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS ||
                                   errno == EOPNOTSUPP);
    if (refused || (n == 0 && copied < size)) return CopyByReadWrite(from, to);
    return n == 0;
  }
}

constexpr std::string_view kTemporaryMark = ".nur-tmp-";
constexpr size_t kTemporarySuffixLength = 6;  // the XXXXXX that mkostemp fills

// The temporary file's name for a target, before its random suffix: "." + name + mark.
std::string TemporaryPrefix(const std::string& target) {
  const std::string_view name = FileName(target, PathSyntax::Posix);
  return "." + std::string(name.substr(0, kMaxNameInTemporary)) + std::string(kTemporaryMark);
}

// A name beside the target that a later clean-up can recognise.
std::string TemporaryPattern(const std::string& target) {
  return std::string(FolderPart(target, PathSyntax::Posix)) + TemporaryPrefix(target) +
         std::string(kTemporarySuffixLength, 'X');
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

// A run killed between making its temporary copy and renaming it leaves the copy behind; the
// next replacement of the same target removes it. Only regular files of exactly that name go.
// Each folder is listed once a run, the first time a file in it is replaced, so that a run over
// a folder of many files stays linear.
class StrayTemporaries {
 public:
  void RemoveFor(const std::string& target) {
    const std::string folder(FolderPart(target, PathSyntax::Posix));
    auto [found, first_time] = by_folder_.try_emplace(folder);
    if (first_time) found->second = ListCandidates(folder);
    const std::string prefix = TemporaryPrefix(target);
    std::erase_if(found->second, [&](const std::string& name) {
      if (!IsTemporaryOf(name, prefix)) return false;
      const std::string path = folder + name;
      struct stat info;
      if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(path.c_str());
      return true;
    });
  }

 private:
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
    if (fd < 0) ThrowFileError("Cannot open", path);
    return std::make_unique<PosixByteSource>(fd, path);
  }

  ReplaceResult ReplaceWithCopy(const std::string& source, const std::string& target) override {
    FileDescriptor from(open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info;
    if (!from.valid() || fstat(from.get(), &info) != 0) return ReplaceResult::CopyFailed;

    stray_temporaries_.RemoveFor(target);
    DropCachedContent(target);
    std::string temporary = TemporaryPattern(target);
    FileDescriptor to(mkostemp(temporary.data(), O_CLOEXEC));
    if (!to.valid()) return ReplaceResult::TargetNotReplaced;  // the folder takes no new file

    const struct timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
    const bool copied = CopyContent(from.get(), to.get(), info.st_size) &&
                        Unchanged(from.get(), info) && fchmod(to.get(), info.st_mode & 0777) == 0 &&
                        futimens(to.get(), times) == 0 && fsync(to.get()) == 0 && to.Close();
    if (!copied) {
      unlink(temporary.c_str());
      return ReplaceResult::CopyFailed;
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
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
