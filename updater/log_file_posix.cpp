/*
 * Appends stamped lines to a log file through a POSIX descriptor that was opened for appending.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "updater/log_file.h"

namespace nur {
namespace {

[[noreturn]] void ThrowLogError(const std::string& path) {
  throw std::system_error(errno, std::generic_category(), LogFailureText(path));
}

class PosixLogFile : public RecordSink {
 public:
  PosixLogFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  // The destructor closes the descriptor, which is why copying is deleted: two copies would close
  // it twice.
  ~PosixLogFile() override { ::close(fd_); }
  PosixLogFile(const PosixLogFile&) = delete;
  PosixLogFile& operator=(const PosixLogFile&) = delete;

  void WriteLine(const std::string& line) override {
    const std::string text = StampedLine(std::time(nullptr), line) + "\n";
    // O_APPEND puts each write at the end, whole, even with another run appending.
    ssize_t written;
    // A write interrupted by a signal is retried, not reported.
    do {
      written = ::write(fd_, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) ThrowLogError(path_);
    // A short write sets no errno, so ENOSPC is set to give the thrown error a reason.
    if (static_cast<size_t>(written) != text.size()) {
      errno = ENOSPC;
      ThrowLogError(path_);
    }
  }

 private:
  int fd_;
  std::string path_;
};

}  // namespace

std::unique_ptr<RecordSink> OpenLogFile(const std::string& path) {
  // O_CLOEXEC keeps the descriptor out of programs this process starts; a new log gets mode 0644.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) ThrowLogError(path);
  return std::make_unique<PosixLogFile>(fd, path);
}

}  // namespace nur
