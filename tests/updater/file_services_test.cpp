// What the file services do alike on every platform.
#include "file_services_test.h"

#include <optional>

namespace nur {
namespace {

using testing::kBaseTime;
using testing::ReadFile;
using testing::TemporaryFilesIn;
using testing::WriteFile;

TEST_F(FileServicesTest, DatesCompareByTwoSecondSteps) {
  const FileDate base = files_->Examine(File("base", kBaseTime)).date;
  // The last instant of the step that Windows' 100 ns clock can hold.
  EXPECT_EQ(files_->Examine(File("same-step", kBaseTime + 1, 999999900)).date, base);
  EXPECT_GT(files_->Examine(File("next-step", kBaseTime + 2)).date, base);
  EXPECT_LT(files_->Examine(File("step-before", kBaseTime - 1)).date, base);
}

TEST_F(FileServicesTest, OpenForReadingReadsTheWholeFile) {
  const std::string content(200000, 'z');
  WriteFile(Path("list"), content);
  const auto source = files_->OpenForReading(Path("list"));
  std::string read;
  char buffer[65536];
  while (const size_t n = source->Read(buffer, sizeof buffer)) read.append(buffer, n);
  EXPECT_EQ(read, content);
}

// A second run replaces the file while the first is still writing its copy of it: neither takes
// the other's temporary file for a leftover, both succeed, and the target ends whole.
TEST_F(FileServicesTest, TwoRunsReplacingOneFileAtOnceBothSucceed) {
  const std::string content(16 * 1024 * 1024, 'n');
  WriteFile(Path("source"), content);
  WriteFile(Path("target"), "old");
  const std::unique_ptr<FileServices> second_run = CreateNativeFileServices();
  std::optional<ReplaceResult> second;
  const ReplaceResult first = files_->ReplaceWithCopy(Path("source"), Path("target"), [&] {
    if (!second) second = second_run->ReplaceWithCopy(Path("source"), Path("target"), [] {});
  });
  EXPECT_EQ(first, ReplaceResult::Replaced);
  EXPECT_EQ(second, ReplaceResult::Replaced);
  EXPECT_TRUE(ReadFile(Path("target")) == content);
  EXPECT_EQ(TemporaryFilesIn(sandbox_.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace nur
