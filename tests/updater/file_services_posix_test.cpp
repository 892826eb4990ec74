#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <system_error>

#include "file_services_test.h"
#include "sandbox.h"
#include "updater/file_services.h"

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

// Links are followed; a file taken for a folder, a time after 2107, a dangling link and a pipe are
// nothing.
TEST_F(FileServicesTest, ExamineFollowsLinksAndTakesOtherKindsForNothing) {
  File("file", kBaseTime);
  File("after-2107", 4500000000);  // year 2112 in every time zone
  MakeFolder(Path("folder"));
  symlink(Path("file").c_str(), Path("link-to-file").c_str());
  symlink(Path("folder").c_str(), Path("link-to-folder").c_str());
  symlink(Path("missing").c_str(), Path("dangling").c_str());
  mkfifo(Path("fifo").c_str(), 0600);

  // clang-format off
  const struct {
    std::string path;
    Kind kind;
  } cases[] = {
      {Path("link-to-file"), Kind::File},   {Path("link-to-folder"), Kind::Folder},
      {Path("file/"), Kind::None},          {Path("after-2107"), Kind::None},
      {Path("dangling"), Kind::None},       {Path("fifo"), Kind::None},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(files_->Examine(c.path).kind, c.kind) << c.path;
}

TEST_F(FileServicesTest, OpenAndReadErrorsNameTheFileAndTheReason) {
  try {
    files_->OpenForReading(Path("missing"));
    FAIL() << "no error";
  } catch (const std::system_error& e) {
    EXPECT_EQ(std::string(e.what()), "No se puede abrir '" + Path("missing") +
                                         "': " + std::generic_category().message(ENOENT));
  }
  MakeFolder(Path("folder"));
  const auto folder = files_->OpenForReading(Path("folder"));
  char buffer[16];
  try {
    folder->Read(buffer, sizeof buffer);
    FAIL() << "no error";
  } catch (const std::system_error& e) {
    EXPECT_EQ(std::string(e.what()), "No se puede leer '" + Path("folder") +
                                         "': " + std::generic_category().message(EISDIR));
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

// A source newer than its target, and the target as it stood before a replacement. New files
// are made under a umask that shows.
class ReplaceTest : public FileServicesTest {
 protected:
  static constexpr mode_t kSourceMode = 0751;
  static constexpr mode_t kNewFileMode = kSourceMode & ~027;

  void SetUp() override {
    umask_ = umask(027);
    WriteFile(Path("source"), "new content");
    SetModified(Path("source"), kBaseTime + 100, 123456789);
    chmod(Path("source").c_str(), kSourceMode);
    WriteFile(Path("target"), "old content, longer than the new one");
    SetModified(Path("target"), kBaseTime);
    chmod(Path("target").c_str(), 0600);
    old_time_ = ModifiedTime(Path("target"));
  }
  void TearDown() override { umask(umask_); }

  void ExpectTargetUntouched() {
    EXPECT_EQ(ReadFile(Path("target")), "old content, longer than the new one");
    EXPECT_TRUE(ModifiedTime(Path("target")) == old_time_);
    EXPECT_EQ(PermissionBits(Path("target")), 0600u);
    EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());
  }

  ReplaceResult Replace(const std::string& source, const std::string& target) {
    return files_->ReplaceWithCopy(source, target, [] {});
  }

  // The target is a regular file with the source's content and time, and the given mode.
  void ExpectCopied(const std::string& source, const std::string& target, mode_t mode) {
    EXPECT_EQ(Replace(source, target), ReplaceResult::Replaced);
    struct stat info {};
    EXPECT_EQ(lstat(target.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << target;
    EXPECT_EQ(ReadFile(target), ReadFile(source));
    EXPECT_TRUE(ModifiedTime(target) == ModifiedTime(source));
    EXPECT_EQ(PermissionBits(target), mode) << target;
    EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());
  }

  timespec old_time_{};
  mode_t umask_ = 0;
};

// A replaced file keeps its mode; a new one takes the source's, less the umask, also under a name
// near the length limit, where the temporary name beside it must be cut to fit.
TEST_F(ReplaceTest, AReplacedFileKeepsItsModeAndANewOneTakesTheSources) {
  // clang-format off
  const struct {
    std::string name;
    mode_t mode;
  } cases[] = {
      {"target", 0600},
      {"new-file", kNewFileMode},
      {std::string(250, 'n'), kNewFileMode},
  };
  // clang-format on
  for (const auto& c : cases) ExpectCopied(Path("source"), Path(c.name), c.mode);
}

// The copy calls back at least once a megabyte.
TEST_F(ReplaceTest, CallsBackBetweenChunks) {
  WriteFile(Path("source"), std::string(10 * 1024 * 1024 + 5, 'c'));
  int calls = 0;
  EXPECT_EQ(files_->ReplaceWithCopy(Path("source"), Path("target"), [&] { ++calls; }),
            ReplaceResult::Replaced);
  EXPECT_GE(calls, 10);
}

TEST_F(ReplaceTest, CopiesFromAnotherFileSystem) {
  struct stat shm = {};
  struct stat here = {};
  if (stat("/dev/shm", &shm) != 0 || stat(sandbox_.path().c_str(), &here) != 0 ||
      shm.st_dev == here.st_dev) {
    GTEST_SKIP() << "no second file system at /dev/shm";
  }
  const Sandbox other("/dev/shm");
  WriteFile(other / "source", std::string(3 * 1024 * 1024 + 7, 'o'));
  SetModified(other / "source", kBaseTime + 100, 123456789);
  chmod((other / "source").c_str(), 0751);
  ExpectCopied(other / "source", Path("new-file"), kNewFileMode);
}

// A link or a pipe at the target's path gives way to a new file: nothing is written through the
// link into the folder it points to, nor is the linked file's owner or mode taken, and no writer
// to the pipe is waited for.
TEST_F(ReplaceTest, ALinkOrAPipeAtTheTargetPathGivesWayToANewFile) {
  MakeFolder(Path("elsewhere"));
  WriteFile(Path("elsewhere/linked"), "kept");
  SetModified(Path("elsewhere/linked"), kBaseTime);
  chmod(Path("elsewhere/linked").c_str(), 0600);
  symlink(Path("elsewhere/linked").c_str(), Path("link").c_str());
  symlink(Path("elsewhere/missing").c_str(), Path("dangling").c_str());
  mkfifo(Path("pipe").c_str(), 0600);
  for (const char* name : {"link", "dangling", "pipe"}) {
    ExpectCopied(Path("source"), Path(name), kNewFileMode);
  }
  EXPECT_EQ(ReadFile(Path("elsewhere/linked")), "kept");
  EXPECT_TRUE((ModifiedTime(Path("elsewhere/linked")) == timespec{kBaseTime, 0}));
  EXPECT_EQ(PermissionBits(Path("elsewhere/linked")), 0600u);
  EXPECT_NE(access(Path("elsewhere/missing").c_str(), F_OK), 0);
  EXPECT_TRUE(TemporaryFilesIn(Path("elsewhere")).empty());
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
      EXPECT_EQ(Replace(Path("source"), Path("target")), ReplaceResult::TargetNotReplaced);
    }
    ExpectTargetUntouched();
  }
}

TEST_F(ReplaceTest, AMissingSourceIsAFailedCopy) {
  EXPECT_EQ(Replace(Path("missing"), Path("target")), ReplaceResult::CopyFailed);
  ExpectTargetUntouched();
}

// What a killed run left beside its targets: each replacement removes its own target's strays,
// and nothing that only looks like one, nor the temporary file of a live run, which holds it
// locked.
TEST_F(ReplaceTest, RemovesOnlyTheStrayTemporariesOfTheTargetItReplaces) {
  WriteFile(Path("other"), "other");
  // clang-format off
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
      {".target.nur-tmp-Live12", false},      // being written by another run
  };
  // clang-format on
  for (const auto& c : cases) WriteFile(Path(c.name), "stray");
  const int live = open(Path(".target.nur-tmp-Live12").c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_EQ(flock(live, LOCK_EX), 0);
  MakeFolder(Path(".target.nur-tmp-Dir123"));  // a folder is never a stray

  ASSERT_EQ(Replace(Path("source"), Path("target")), ReplaceResult::Replaced);
  for (const auto& c : cases) {
    EXPECT_EQ(access(Path(c.name).c_str(), F_OK) != 0, c.removed) << c.name;
  }
  EXPECT_EQ(access(Path(".target.nur-tmp-Dir123").c_str(), F_OK), 0);

  // The folder was listed once; a later replacement in it still finds its own strays.
  ASSERT_EQ(Replace(Path("source"), Path("other")), ReplaceResult::Replaced);
  EXPECT_NE(access(Path(".other.nur-tmp-AbC123").c_str(), F_OK), 0);
  close(live);
}

// Runs the replacement in a child process, after `prepare` has set the child up.
ReplaceResult ReplaceInChild(const std::string& source, const std::string& target,
                             const std::function<void()>& prepare) {
  const pid_t child = fork();
  if (child == 0) {
    prepare();
    _exit(static_cast<int>(CreateNativeFileServices()->ReplaceWithCopy(source, target, [] {})));
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
  return static_cast<ReplaceResult>(WEXITSTATUS(status));
}

// Files may not grow beyond `limit` bytes.
ReplaceResult ReplaceWithFileSizeLimit(const std::string& source, const std::string& target,
                                       rlim_t limit) {
  return ReplaceInChild(source, target, [limit] {
    signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit then fails with EFBIG
    const rlimit fsize{limit, limit};
    setrlimit(RLIMIT_FSIZE, &fsize);
  });
}

TEST_F(ReplaceTest, ACopyCutShortLeavesTheOldTarget) {
  WriteFile(Path("source"), std::string(100000, 's'));
  EXPECT_EQ(ReplaceWithFileSizeLimit(Path("source"), Path("target"), 10000),
            ReplaceResult::CopyFailed);
  ExpectTargetUntouched();
}

// A replaced file keeps its owner, group and mode where the run may give them; a run that is not
// root still replaces a file it cannot give away, which then becomes its own, without set-id
// bits, as cp leaves such a copy.
TEST_F(ReplaceTest, AReplacedFileKeepsItsOwnerAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to hand files to another user";
  constexpr uid_t kRoot = 0, kNobody = 65534;
  // The user's run needs its way into the sandbox and a folder it may write.
  chmod(sandbox_.path().c_str(), 0755);
  MakeFolder(Path("shared"));
  chmod(Path("shared").c_str(), 0777);
  chmod(Path("source").c_str(), 0644);
  // clang-format off
  const struct {
    const char* what;
    bool as_nobody;
    uid_t owner;
    mode_t mode;
    uid_t expected_owner;
    mode_t expected_mode;
  } cases[] = {
      {"root keeps another's private file", false, kNobody, 0600, kNobody, 0600},
      {"root keeps the execute bits", false, kRoot, 0755, kRoot, 0755},
      {"root keeps the set-id bits", false, kNobody, 06755, kNobody, 06755},
      {"a user replaces root's file", true, kRoot, 0666, kNobody, 0666},
      {"a user drops root's set-id bits", true, kRoot, 06777, kNobody, 0777},
      {"a user keeps its own file", true, kNobody, 0700, kNobody, 0700},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string target = Path("shared/target");
    WriteFile(target, "old");
    ASSERT_EQ(chown(target.c_str(), c.owner, c.owner), 0);
    ASSERT_EQ(chmod(target.c_str(), c.mode), 0);
    const auto as = [&] {
      if (c.as_nobody &&
          (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
        _exit(100);
      }
    };
    EXPECT_EQ(ReplaceInChild(Path("source"), target, as), ReplaceResult::Replaced);
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(ReadFile(target), "new content");
    EXPECT_TRUE(ModifiedTime(target) == ModifiedTime(Path("source")));
    EXPECT_EQ(info.st_uid, c.expected_owner);
    EXPECT_EQ(info.st_gid, c.expected_owner);
    EXPECT_EQ(info.st_mode & 07777, c.expected_mode);
    EXPECT_TRUE(TemporaryFilesIn(Path("shared")).empty());
  }
}

}  // namespace
}  // namespace nur
