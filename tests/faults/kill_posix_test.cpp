// The pass killed with SIGKILL at random moments of a run that replaces many large files: every
// target is its whole old or whole new version, and a temporary file a kill leaves behind is
// removed by the next run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "fault_workspace.h"
#include "sandbox.h"

namespace nur::testing {
namespace {

pid_t StartDriver(const std::string& program) {
  const pid_t pid = fork();
  if (pid == 0) {
    execl(NUR_PASS_DRIVER, NUR_PASS_DRIVER, program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

std::vector<ListedFile> ManyLargeFiles() {
  std::vector<ListedFile> files;
  for (int i = 0; i < 16; ++i) {
    const char mark = static_cast<char>('a' + i);
    // New versions of two copy chunks, so that a kill can also fall between chunks.
    files.push_back({"file" + std::to_string(i) + ".bin", std::string(64 << 10, mark),
                     std::string(2 << 20, static_cast<char>(mark - 32))});
  }
  return files;
}

TEST(KillTest, EveryTargetIsWholeAfterAKillAndStraysAreCleanedByTheNextRun) {
  const Sandbox sandbox;
  // In memory where the machine allows it: what a kill leaves does not depend on the disk, and
  // each run's flushes to a disk would make the many runs slow.
  const SmallMount memory(sandbox / "mem", "512m");
  const std::string root = memory.mounted() ? sandbox / "mem" : sandbox.path();
  const FaultWorkspace workspace(root + "/app", root + "/local", root + "/share", ManyLargeFiles());
  using Clock = std::chrono::steady_clock;
  // How long a whole run takes here, so that the kills fall all over it.
  workspace.Lay();
  const Clock::time_point start = Clock::now();
  ASSERT_EQ(WaitFor(StartDriver(workspace.Executable())), 0);
  const auto whole_run =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  EXPECT_EQ(workspace.ExpectNothingLost(), workspace.Files().size());

  std::mt19937 random(20240601);
  std::uniform_int_distribution<long> moment(0, whole_run.count());
  int strays_left = 0;
  for (int kill_number = 0; kill_number < 40; ++kill_number) {
    SCOPED_TRACE("kill " + std::to_string(kill_number));
    workspace.LayTargets();
    const pid_t pid = StartDriver(workspace.Executable());
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    kill(pid, SIGKILL);
    WaitFor(pid);
    workspace.ExpectNothingLost();
    if (workspace.Temporaries().empty()) continue;
    ++strays_left;
    // The next run replaces the rest and takes the stray temporaries away.
    EXPECT_EQ(WaitFor(StartDriver(workspace.Executable())), 0);
    EXPECT_EQ(workspace.ExpectNothingLost(), workspace.Files().size());
    EXPECT_EQ(workspace.Temporaries(), std::vector<std::string>{});
  }
  RecordProperty("kills_that_left_a_temporary", strays_left);
  std::printf("%d of 40 kills left a temporary file, each removed by the next run\n", strays_left);
}

}  // namespace
}  // namespace nur::testing
