#include "updater/file_services.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "file_services_test.h"
#include "sandbox.h"

namespace nur {
namespace {

using testing::kBaseTime;
using testing::MakeFolder;
using testing::ModifiedTime;
using testing::ReadFile;
using testing::Sandbox;
using testing::SetModified;
using testing::TemporaryFilesIn;
using testing::WriteFile;

using Kind = PathInfo::Kind;

TEST_F(FileServicesTest, ExamineTellsFilesFromFoldersAndFromNothing) {
  File("file", kBaseTime);
  File("before-1980", 0);
  File("after-2107", 4500000000);  // year 2112 in every time zone
  MakeFolder(Path("folder"));
  symlink(Path("file").c_str(), Path("link-to-file").c_str());
  symlink(Path("folder").c_str(), Path("link-to-folder").c_str());
  symlink(Path("missing").c_str(), Path("dangling").c_str());
  mkfifo(Path("fifo").c_str(), 0600);

  const struct {
    std::string path;
    Kind kind;
  } cases[] = {
      {Path("file"), Kind::File},           {Path("link-to-file"), Kind::File},
      {Path("folder"), Kind::Folder},       {Path("link-to-folder"), Kind::Folder},
      {Path("folder/"), Kind::Folder},      {Path("file/"), Kind::None},
      {Path("before-1980"), Kind::None},    {Path("after-2107"), Kind::None},
      {Path("missing"), Kind::None},        {Path("dangling"), Kind::None},
      {Path("fifo"), Kind::None},           {"", Kind::None},
  };
  for (const auto& c : cases) EXPECT_EQ(files_->Examine(c.path).kind, c.kind) << c.path;
}

TEST_F(FileServicesTest, OpenAndReadErrorsNameTheFileAndTheReason) {
  try {
    files_->OpenForReading(Path("missing"));
    FAIL() << "no error";
  } catch (const std::system_error& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open '" + Path("missing") + "': " +
                                         std::generic_category().message(ENOENT));
  }
  MakeFolder(Path("folder"));
  const auto folder = files_->OpenForReading(Path("folder"));
  char buffer[16];
  try {
    folder->Read(buffer, sizeof buffer);
    FAIL() << "no error";
  } catch (const std::system_error& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot read '" + Path("folder") + "': " +
                                         std::generic_category().message(EISDIR));
  }
}

bool operator==(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

mode_t PermissionBits(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

// A source newer than its target, and the target as it stood before a replacement.
class ReplaceTest : public FileServicesTest {
 protected:
  void SetUp() override {
    WriteFile(Path("source"), "new content");
    SetModified(Path("source"), kBaseTime + 100, 123456789);
    chmod(Path("source").c_str(), 0751);
    WriteFile(Path("target"), "old content, longer than the new one");
    SetModified(Path("target"), kBaseTime);
    chmod(Path("target").c_str(), 0600);
    old_time_ = ModifiedTime(Path("target"));
  }

  void ExpectTargetUntouched() {
    EXPECT_EQ(ReadFile(Path("target")), "old content, longer than the new one");
    EXPECT_TRUE(ModifiedTime(Path("target")) == old_time_);
    EXPECT_EQ(PermissionBits(Path("target")), 0600u);
    EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());
  }

  void ExpectCopied(const std::string& source, const std::string& target) {
    EXPECT_EQ(files_->ReplaceWithCopy(source, target), ReplaceResult::Replaced);
    EXPECT_EQ(ReadFile(target), ReadFile(source));
    EXPECT_TRUE(ModifiedTime(target) == ModifiedTime(source));
    EXPECT_EQ(PermissionBits(target), 0751u);
    EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());
  }

  timespec old_time_{};
};

TEST_F(ReplaceTest, CopiesContentTimeAndPermissionBits) {
  const struct {
    std::string name;
    std::string content;
  } cases[] = {
      {"target", ""},                                    // replaces a longer file
      {"target", std::string(3 * 1024 * 1024 + 7, 'q')},
      {"new-file", "created"},
      {std::string(250, 'n'), "a name near the length limit"},
  };
  for (const auto& c : cases) {
    WriteFile(Path("source"), c.content);
    SetModified(Path("source"), kBaseTime + 100, 123456789);
    ExpectCopied(Path("source"), Path(c.name));
  }
}

TEST_F(ReplaceTest, CopiesFromAnotherFileSystem) {
  struct stat shm {}, here {};
  if (stat("/dev/shm", &shm) != 0 || stat(sandbox_.path().c_str(), &here) != 0 ||
      shm.st_dev == here.st_dev) {
    GTEST_SKIP() << "no second file system at /dev/shm";
  }
  const Sandbox other("/dev/shm");
  WriteFile(other / "source", std::string(3 * 1024 * 1024 + 7, 'o'));
  SetModified(other / "source", kBaseTime + 100, 123456789);
  chmod((other / "source").c_str(), 0751);
  ExpectCopied(other / "source", Path("target"));
}

// A target to be created needs only its folder, so a pipe or a link may stand at its path: the
// copy takes its place, without waiting for a writer to the pipe or touching the linked file.
TEST_F(ReplaceTest, APipeOrALinkAtTheTargetPathIsReplaced) {
  mkfifo(Path("pipe").c_str(), 0600);
  WriteFile(Path("linked"), "kept");
  symlink(Path("linked").c_str(), Path("link").c_str());
  for (const char* name : {"pipe", "link"}) ExpectCopied(Path("source"), Path(name));
  EXPECT_EQ(ReadFile(Path("linked")), "kept");
}

TEST_F(ReplaceTest, AFolderAtTheTargetPathStays) {
  for (const bool empty : {true, false}) {
    const std::string folder = Path(empty ? "empty-folder" : "full-folder");
    MakeFolder(folder);
    if (!empty) WriteFile(folder + "/inside", "kept");
    EXPECT_EQ(files_->ReplaceWithCopy(Path("source"), folder), ReplaceResult::TargetNotReplaced);
    EXPECT_EQ(files_->Examine(folder).kind, Kind::Folder);
    if (!empty) {
      EXPECT_EQ(ReadFile(folder + "/inside"), "kept");
    }
    EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());
  }
}

// Sets the immutable flag for its lifetime, where the file system supports it.
class Immutable {
 public:
  explicit Immutable(const std::string& path) : path_(path) { set_ = Set(FS_IMMUTABLE_FL); }
  ~Immutable() {
    if (set_) Set(0);
  }
  bool set() const { return set_; }

 private:
  bool Set(int flag) {
    const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int flags = 0;
    bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = (flags & ~FS_IMMUTABLE_FL) | flag;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0) close(fd);
    return done;
  }

  std::string path_;
  bool set_ = false;
};

TEST_F(ReplaceTest, AnImmutableTargetOrFolderIsNotReplaced) {
  for (const std::string& locked : {Path("target"), sandbox_.path()}) {
    {
      const Immutable immutable(locked);
      if (!immutable.set()) GTEST_SKIP() << "the file system here has no immutable flag";
      EXPECT_EQ(files_->ReplaceWithCopy(Path("source"), Path("target")),
                ReplaceResult::TargetNotReplaced);
    }
    ExpectTargetUntouched();
  }
}

TEST_F(ReplaceTest, AMissingSourceIsAFailedCopy) {
  EXPECT_EQ(files_->ReplaceWithCopy(Path("missing"), Path("target")), ReplaceResult::CopyFailed);
  ExpectTargetUntouched();
}

// What a killed run left beside its targets: each replacement removes its own target's strays,
// and nothing that only looks like one.
TEST_F(ReplaceTest, RemovesOnlyTheStrayTemporariesOfTheTargetItReplaces) {
  WriteFile(Path("other"), "other");
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {".target.nur-tmp-AbC123", true},       // a stray of the target
      {".target.nur-tmp-xyz789", true},       // another one
      {".other.nur-tmp-AbC123", false},       // a stray of a file not replaced
      {".target.nur-tmp-AbC12", false},       // suffix too short
      {".target.nur-tmp-AbC1234", false},     // suffix too long
      {".target.nur-tmp-AbC12!", false},      // not a letter or digit
      {"x.target.nur-tmp-AbC123", false},     // another prefix
  };
  for (const auto& c : cases) WriteFile(Path(c.name), "stray");
  MakeFolder(Path(".target.nur-tmp-Dir123"));  // a folder is never a stray

  ASSERT_EQ(files_->ReplaceWithCopy(Path("source"), Path("target")), ReplaceResult::Replaced);
  for (const auto& c : cases) {
    EXPECT_EQ(access(Path(c.name).c_str(), F_OK) != 0, c.removed) << c.name;
  }
  EXPECT_EQ(access(Path(".target.nur-tmp-Dir123").c_str(), F_OK), 0);

  // The folder was listed once; a later replacement in it still finds its own strays.
  ASSERT_EQ(files_->ReplaceWithCopy(Path("source"), Path("other")), ReplaceResult::Replaced);
  EXPECT_NE(access(Path(".other.nur-tmp-AbC123").c_str(), F_OK), 0);
}

// Runs the replacement in a child process whose files may not grow beyond `limit` bytes.
ReplaceResult ReplaceWithFileSizeLimit(const std::string& source, const std::string& target,
                                       rlim_t limit) {
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit then fails with EFBIG
    const rlimit fsize{limit, limit};
    setrlimit(RLIMIT_FSIZE, &fsize);
    _exit(static_cast<int>(CreateNativeFileServices()->ReplaceWithCopy(source, target)));
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
  return static_cast<ReplaceResult>(WEXITSTATUS(status));
}

TEST_F(ReplaceTest, ACopyCutShortLeavesTheOldTarget) {
  WriteFile(Path("source"), std::string(100000, 's'));
  EXPECT_EQ(ReplaceWithFileSizeLimit(Path("source"), Path("target"), 10000),
            ReplaceResult::CopyFailed);
  ExpectTargetUntouched();
}

}  // namespace
}  // namespace nur
