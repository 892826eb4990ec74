// Copies cut short and targets that cannot be replaced, made with real faults that root cannot
// bypass: a file-size limit, a full small file system, a source changing under the copy, a
// folder in the target's place, immutable files and folders, a read-only mount.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "fault_workspace.h"
#include "sandbox.h"
#include "updater/update_pass.h"

namespace nur::testing {
namespace {

// Three listed files; the middle one ("big.dat") is the one the fault hits.
std::vector<ListedFile> ThreeFiles() {
  return {{"first.txt", "first, old", "first, new"},
          {"big.dat", "big, old", std::string(1 << 20, 'N')},
          {"last.txt", "last, old", "last, new"}};
}

// Runs faults in the file layer before handing each replacement to the real one.
class FaultyFiles final : public FileServices {
 public:
  using Fault = std::function<void(const std::string& source, const std::string& target)>;
  explicit FaultyFiles(Fault before_replace) : before_replace_(std::move(before_replace)) {}
  PathInfo Examine(const std::string& path) override { return real_->Examine(path); }
  std::unique_ptr<ByteSource> OpenForReading(const std::string& path) override {
    return real_->OpenForReading(path);
  }
  ReplaceResult ReplaceWithCopy(const std::string& source, const std::string& target,
                                const std::function<void()>& between_steps) override {
    before_replace_(source, target);
    return real_->ReplaceWithCopy(source, target, between_steps);
  }

 private:
  Fault before_replace_;
  std::unique_ptr<FileServices> real_ = CreateNativeFileServices();
};

// Sets or clears the immutable flag; false when the file system has no such flag.
bool SetImmutable(const std::string& path, bool on) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  return done;
}

class ReplaceFaultTest : public ::testing::Test {
 protected:
  FaultWorkspace MakeWorkspace(const std::string& local,
                               std::vector<ListedFile> files = ThreeFiles()) {
    return FaultWorkspace(sandbox_ / "app", local, sandbox_ / "share", std::move(files));
  }
  // Runs the pass and checks how it ended: the one warning, the walk stopped after the faulty
  // file, files before it replaced, nothing left behind.
  void ExpectStoppedAt(const FaultWorkspace& workspace, FileServices& files,
                       const std::string& warning) {
    YesHost host(workspace.Executable());
    FormShow(host, files);
    EXPECT_EQ(host.messages, std::vector<std::string>{warning});
    EXPECT_TRUE(host.closed);
    workspace.ExpectReplacedUpTo(1);
    EXPECT_EQ(workspace.Temporaries(), std::vector<std::string>{});
  }

  Sandbox sandbox_;
};

// A second run, as a logon script and a scheduled run overlap, walks the same list while the
// first is copying its big file: neither takes the other's temporary file for a leftover, so
// both end without a warning, with every target new and nothing left beside them.
TEST_F(ReplaceFaultTest, TwoRunsAtOnceBothEndWithoutAWarning) {
  const FaultWorkspace workspace = MakeWorkspace(sandbox_ / "local");
  workspace.Lay();
  YesHost second(workspace.Executable());
  bool second_ran = false;
  // The real file layer; the copy of the big file starts the second run from within.
  class Overlapping final : public FileServices {
   public:
    Overlapping(std::function<void()> second_run, std::string big)
        : second_run_(std::move(second_run)), big_(std::move(big)) {}
    PathInfo Examine(const std::string& path) override { return real_->Examine(path); }
    std::unique_ptr<ByteSource> OpenForReading(const std::string& path) override {
      return real_->OpenForReading(path);
    }
    ReplaceResult ReplaceWithCopy(const std::string& source, const std::string& target,
                                  const std::function<void()>& between_steps) override {
      if (target != big_) return real_->ReplaceWithCopy(source, target, between_steps);
      return real_->ReplaceWithCopy(source, target, [&] {
        second_run_();
        between_steps();
      });
    }

   private:
    std::function<void()> second_run_;
    std::string big_;
    std::unique_ptr<FileServices> real_ = CreateNativeFileServices();
  } files(
      [&] {
        if (second_ran) return;
        second_ran = true;
        FormShow(second, *CreateNativeFileServices());
      },
      workspace.Target(1));

  YesHost first(workspace.Executable());
  FormShow(first, files);
  ASSERT_TRUE(second_ran);
  EXPECT_EQ(first.messages, std::vector<std::string>{});
  EXPECT_EQ(second.messages, std::vector<std::string>{});
  EXPECT_TRUE(first.closed && second.closed);
  workspace.ExpectReplacedUpTo(3);
  EXPECT_EQ(workspace.Temporaries(), std::vector<std::string>{});
}

TEST_F(ReplaceFaultTest, FileSizeLimitCutsTheCopyShort) {
  const FaultWorkspace workspace = MakeWorkspace(sandbox_ / "local");
  workspace.Lay();
  struct rlimit old_limit {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
  struct rlimit limit = old_limit;
  limit.rlim_cur = 64 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const std::unique_ptr<FileServices> files = CreateNativeFileServices();
  YesHost host(workspace.Executable());
  FormShow(host, *files);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);

  EXPECT_EQ(host.messages, std::vector<std::string>{CopyWarning("big.dat")});
  workspace.ExpectReplacedUpTo(1);
  EXPECT_EQ(workspace.Temporaries(), std::vector<std::string>{});
}

TEST_F(ReplaceFaultTest, FullFileSystemCutsTheCopyShort) {
  const SmallMount small(sandbox_ / "local", "256k");
  if (!small.mounted()) GTEST_SKIP() << "this machine does not let the test mount a tmpfs";
  const FaultWorkspace workspace = MakeWorkspace(sandbox_ / "local");
  workspace.Lay();
  const std::unique_ptr<FileServices> files = CreateNativeFileServices();
  ExpectStoppedAt(workspace, *files, CopyWarning("big.dat"));
}

TEST_F(ReplaceFaultTest, SourceVanishingOrShrinkingBeforeTheCopy) {
  const struct {
    const char* what;
    std::function<void(const std::string&)> fault;
    const char* warning;  // nullptr: the source as it now stands is copied
  } cases[] = {
      {"source removed", [](const std::string& s) { std::filesystem::remove(s); }, "copy warning"},
      {"source cut to half, its time kept",
       [](const std::string& s) {
         const struct timespec kept = StateOf(s).modified;
         std::filesystem::resize_file(s, 1 << 19);
         const struct timespec times[2] = {kept, kept};
         utimensat(AT_FDCWD, s.c_str(), times, 0);
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Sandbox run(sandbox_.path());
    const FaultWorkspace workspace(run / "app", run / "local", run / "share", ThreeFiles());
    workspace.Lay();
    FaultyFiles files([&](const std::string& source, const std::string&) {
      if (source == workspace.Source(1)) c.fault(source);
    });
    YesHost host(workspace.Executable());
    FormShow(host, files);
    EXPECT_EQ(workspace.Temporaries(), std::vector<std::string>{});
    EXPECT_TRUE(StateOf(workspace.Target(0)) == StateOf(workspace.Source(0)));
    if (c.warning) {
      EXPECT_EQ(host.messages, std::vector<std::string>{CopyWarning("big.dat")});
      EXPECT_TRUE(StateOf(workspace.Target(1)).Is("big, old", kOldTime));
      EXPECT_EQ(ReadFile(workspace.Target(2)), "last, old");
    } else {
      // The copy is of the source as it stands when copied, whole, and the walk goes on.
      EXPECT_EQ(host.messages, std::vector<std::string>{});
      EXPECT_TRUE(StateOf(workspace.Target(1)) == StateOf(workspace.Source(1)));
      EXPECT_EQ(ReadFile(workspace.Target(2)), "last, new");
    }
  }
}

// A source cut short while it is being copied: the copy that raced with the cut is refused with
// the copy warning, or it finished before the cut and is whole. Never a short file carrying the
// complete version's time.
TEST_F(ReplaceFaultTest, SourceShrinkingDuringTheCopy) {
  const std::string whole(32 << 20, 'W');
  for (int attempt = 0; attempt < 5; ++attempt) {
    SCOPED_TRACE(attempt);
    const Sandbox run(sandbox_.path());
    const FaultWorkspace workspace(run / "app", run / "local", run / "share",
                                   {{"big.dat", "big, old", whole}});
    workspace.Lay();
    std::atomic<bool> done = false;
    std::thread cutter;
    FaultyFiles files([&](const std::string& source, const std::string&) {
      const std::string local = run / "local";
      // Cuts as soon as the copy has its temporary file, that is, while the copy runs.
      cutter = std::thread([&done, source, local] {
        while (!done && TemporaryFilesIn(local).empty()) {
        }
        truncate(source.c_str(), 1000);
      });
    });
    YesHost host(workspace.Executable());
    FormShow(host, files);
    done = true;
    if (cutter.joinable())
      cutter.join();
    else
      ADD_FAILURE() << "the copy was never started";
    const FileState target = StateOf(workspace.Target(0));
    if (host.messages.empty()) {
      EXPECT_TRUE(target.Is(whole, kNewTime));
    } else {
      EXPECT_EQ(host.messages, std::vector<std::string>{CopyWarning("big.dat")});
      EXPECT_TRUE(target.Is("big, old", kOldTime));
    }
    EXPECT_EQ(workspace.Temporaries(), std::vector<std::string>{});
  }
}

TEST_F(ReplaceFaultTest, TargetThatCannotBeReplaced) {
  const struct {
    const char* what;
    // Puts the fault in place; false when this machine cannot make it. The second function
    // takes it away again so that the sandbox can be removed.
    std::function<bool(const FaultWorkspace&)> make;
    std::function<void(const FaultWorkspace&)> undo;
  } cases[] = {
      {"a folder in the target's place",
       [](const FaultWorkspace& w) {
         std::filesystem::remove(w.Target(1));
         MakeFolder(w.Target(1));
         WriteFile(w.Target(1) + "/inside", "kept");
         return true;
       },
       [](const FaultWorkspace&) {}},
      {"an immutable target",
       [](const FaultWorkspace& w) { return SetImmutable(w.Target(1), true); },
       [](const FaultWorkspace& w) { SetImmutable(w.Target(1), false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Sandbox run(sandbox_.path());
    const FaultWorkspace workspace(run / "app", run / "local", run / "share", ThreeFiles());
    workspace.Lay();
    const FileState before = StateOf(workspace.Target(1));
    if (!c.make(workspace)) {
      ADD_FAILURE() << "cannot make the fault here";
      continue;
    }
    const std::unique_ptr<FileServices> files = CreateNativeFileServices();
    YesHost host(workspace.Executable());
    FormShow(host, *files);
    c.undo(workspace);
    EXPECT_EQ(host.messages, std::vector<std::string>{ReplaceWarning("big.dat")});
    EXPECT_TRUE(StateOf(workspace.Target(0)) == StateOf(workspace.Source(0)));
    EXPECT_EQ(ReadFile(workspace.Target(2)), "last, old");
    EXPECT_EQ(workspace.Temporaries(), std::vector<std::string>{});
    if (before.exists && std::filesystem::is_regular_file(workspace.Target(1))) {
      EXPECT_TRUE(StateOf(workspace.Target(1)) == before);
    } else {
      EXPECT_EQ(ReadFile(workspace.Target(1) + "/inside"), "kept");
    }
  }
}

// A folder that takes no new file: every target in it is kept, the first one warned about.
TEST_F(ReplaceFaultTest, FolderThatTakesNoNewFile) {
  const std::vector<ListedFile> files = ThreeFiles();
  const std::string local = sandbox_ / "local";
  {
    SCOPED_TRACE("immutable folder");
    const FaultWorkspace workspace = MakeWorkspace(local, files);
    workspace.Lay();
    ASSERT_TRUE(SetImmutable(local, true));
    const std::unique_ptr<FileServices> native = CreateNativeFileServices();
    YesHost host(workspace.Executable());
    FormShow(host, *native);
    SetImmutable(local, false);
    EXPECT_EQ(host.messages, std::vector<std::string>{ReplaceWarning("first.txt")});
    workspace.ExpectReplacedUpTo(0);
  }
  std::filesystem::remove_all(local);
  {
    SCOPED_TRACE("read-only mount");
    SmallMount mount(local, "4m");
    if (!mount.mounted()) GTEST_SKIP() << "this machine does not let the test mount a tmpfs";
    const FaultWorkspace workspace = MakeWorkspace(local, files);
    workspace.Lay();
    ASSERT_TRUE(mount.MakeReadOnly());
    const std::unique_ptr<FileServices> native = CreateNativeFileServices();
    YesHost host(workspace.Executable());
    FormShow(host, *native);
    EXPECT_EQ(host.messages, std::vector<std::string>{ReplaceWarning("first.txt")});
    workspace.ExpectReplacedUpTo(0);
  }
}

}  // namespace
}  // namespace nur::testing
