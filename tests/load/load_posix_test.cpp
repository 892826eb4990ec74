// Lists far beyond everyday sizes run to their end; each test prints the peak resident size of its
// process (every test runs in a process of its own under ctest).
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>

#include "fault_workspace.h"
#include "sandbox.h"
#include "updater/update_pass.h"

namespace nur::testing {
namespace {

// Counts what a host is asked to show, and where the bar ends.
class CountingHost final : public YesHost {
 public:
  using YesHost::YesHost;
  // Keeps only the last value each setter was given, so after the pass these hold where the bar
  // was set to end.
  void SetProgressMax(int value) override { max = value; }
  void SetProgressPosition(int value) override { position = value; }
  // -1 marks a setter the pass never called.
  int max = -1;
  int position = -1;
};

void PrintPeakResidentSize(const char* what) {
  struct rusage usage {};
  // ru_maxrss is the highest resident size the whole process has reached so far, printed here in
  // KiB.
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%s: peak resident size %ld KiB\n", what, usage.ru_maxrss);
}

TEST(LoadTest, HundredThousandEntries) {
  const Sandbox sandbox;
  std::string list;
  // Each line names a local file that does not exist beside a share folder, with CR LF endings,
  // giving 100000 entries.
  for (int i = 0; i < 100000; ++i) {
    list += sandbox.path() + "/local/missing" + std::to_string(i) + ".dat , " + sandbox.path() +
            "/share/ , c\r\n";
  }
  WriteFile(sandbox / "NURActualiza.ini", list);
  // Emptied once written, so the test no longer holds this copy of the list while the pass runs.
  list = {};
  // The program path; the pass reads the NURActualiza.ini written beside it.
  CountingHost host(sandbox / "NURActualiza");
  const std::unique_ptr<FileServices> files = CreateNativeFileServices();
  FormShow(host, *files);
  // Maximum and final position both equal the number of lines, so the bar covered every entry.
  EXPECT_EQ(host.max, 100000);
  EXPECT_EQ(host.position, 100000);
  EXPECT_TRUE(host.closed);
  PrintPeakResidentSize("100000 entries");
}

TEST(LoadTest, TenMegabyteLine) {
  const Sandbox sandbox;
  // A comment line, a 10 MB line ending in more than a thousand commas, then a short last line;
  // the pass must get through all of it and still close with the bar at 2.
  WriteFile(sandbox / "NURActualiza.ini", "; a huge line follows\r\n" + std::string(10 << 20, 'x') +
                                              "," + std::string(1000, ',') + "\r\nlast,line\r\n");
  CountingHost host(sandbox / "NURActualiza");
  const std::unique_ptr<FileServices> files = CreateNativeFileServices();
  FormShow(host, *files);
  EXPECT_EQ(host.position, 2);
  EXPECT_TRUE(host.closed);
  PrintPeakResidentSize("a line of 10 MB");
}

TEST(LoadTest, ThousandOutdatedFilesWithCreateAll) {
  const Sandbox sandbox;
  std::vector<ListedFile> listed;
  for (int i = 0; i < 1000; ++i) {
    listed.push_back({"f" + std::to_string(i) + ".txt", "old " + std::to_string(i),
                      "new version " + std::to_string(i)});
  }
  const FaultWorkspace workspace(sandbox / "app", sandbox / "local", sandbox / "share", listed);
  workspace.Lay();
  class CreateAllHost final : public YesHost {
   public:
    using YesHost::YesHost;
    // With -CREATEALL all 1000 outdated files must be replaced without a single confirmation being
    // asked.
    std::vector<std::string> Arguments() const override { return {"-CREATEALL"}; }
    DialogButton ShowMessage(const std::string& text, MessageType type,
                             const std::vector<DialogButton>& buttons) override {
      // Only confirmations are counted; the base still answers, so a question asked would not
      // stall the run, only fail the count below.
      if (type == MessageType::Confirmation) ++questions;
      return YesHost::ShowMessage(text, type, buttons);
    }
    int questions = 0;
  } host(workspace.Executable());
  const std::unique_ptr<FileServices> files = CreateNativeFileServices();
  FormShow(host, *files);
  EXPECT_EQ(host.questions, 0);
  EXPECT_EQ(host.messages, std::vector<std::string>{});
  // Every one of the 1000 targets must hold its new version.
  workspace.ExpectReplacedUpTo(listed.size());
  EXPECT_EQ(workspace.Temporaries(), std::vector<std::string>{});
  PrintPeakResidentSize("1000 outdated files");
}

}  // namespace
}  // namespace nur::testing
