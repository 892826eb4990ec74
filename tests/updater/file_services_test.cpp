// What the file services do alike on every platform.
#include "file_services_test.h"

#include <optional>
#include <string>
#include <vector>

namespace nur {
namespace {

using testing::kBaseTime;
using testing::MakeFolder;
using testing::ModifiedTime;
using testing::ReadFile;
using testing::SetModified;
using testing::TemporaryFilesIn;
using testing::WriteFile;

using Kind = PathInfo::Kind;

TEST_F(FileServicesTest, ExamineTellsFilesFromFoldersAndFromNothing) {
  File("file", kBaseTime);
  File("before-1980", 0);
  MakeFolder(Path("folder"));

  const struct {
    std::string path;
    Kind kind;
  } cases[] = {
      {Path("file"), Kind::File},      {Path("folder"), Kind::Folder},
      {Path("folder/"), Kind::Folder}, {Path("before-1980"), Kind::None},
      {Path("missing"), Kind::None},   {"", Kind::None},
  };
  for (const auto& c : cases) EXPECT_EQ(files_->Examine(c.path).kind, c.kind) << c.path;
}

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

// A replacement copies the source's content and last-write time, over a longer file, over a
// large one, or where there was none.
TEST_F(FileServicesTest, ReplaceCopiesContentAndTime) {
  const struct {
    std::string target;
    std::string content;
    bool existing;
  } cases[] = {
      {"longer", "", true},
      {"large", std::string(3 * 1024 * 1024 + 7, 'q'), true},
      {"new-file", "created", false},
  };
  for (const auto& c : cases) {
    if (c.existing) {
      WriteFile(Path(c.target), "old content, longer than the new one");
      SetModified(Path(c.target), kBaseTime);
    }
    WriteFile(Path("source"), c.content);
    SetModified(Path("source"), kBaseTime + 100, 123456700);  // held by Windows' 100 ns clock too

    EXPECT_EQ(files_->ReplaceWithCopy(Path("source"), Path(c.target), [] {}),
              ReplaceResult::Replaced)
        << c.target;
    EXPECT_EQ(ReadFile(Path(c.target)), c.content);
    EXPECT_EQ(ModifiedTime(Path(c.target)).tv_sec, kBaseTime + 100);
    EXPECT_EQ(ModifiedTime(Path(c.target)).tv_nsec, 123456700);
    EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());
  }
}

TEST_F(FileServicesTest, AFolderAtTheTargetPathStays) {
  WriteFile(Path("source"), "new content");
  for (const bool empty : {true, false}) {
    const std::string folder = empty ? "empty-folder" : "full-folder";
    MakeFolder(Path(folder));
    if (!empty) WriteFile(Path(folder + "/inside"), "kept");
    EXPECT_EQ(files_->ReplaceWithCopy(Path("source"), Path(folder), [] {}),
              ReplaceResult::TargetNotReplaced)
        << folder;
    EXPECT_EQ(files_->Examine(Path(folder)).kind, Kind::Folder);
    if (!empty) {
      EXPECT_EQ(ReadFile(Path(folder + "/inside")), "kept");
    }
    EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());
  }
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
