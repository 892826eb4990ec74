#include <windows.h>

#include <gtest/gtest.h>

#include <system_error>

#include "file_services_test.h"
#include "sandbox.h"
#include "updater/file_services.h"
#include "updater/wide_text_win32.h"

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

// A handle of another program, closed when the test is done with it.
class OpenFile {
 public:
  OpenFile(const std::string& path, DWORD access, DWORD sharing)
      : handle_(CreateFileW(WideFromUtf8(path).c_str(), access, sharing, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {
    EXPECT_NE(handle_, INVALID_HANDLE_VALUE) << path;
  }
  ~OpenFile() { CloseHandle(handle_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

DWORD Attributes(const std::string& path) {
  return GetFileAttributesW(WideFromUtf8(path).c_str());
}

void SetAttributes(const std::string& path, DWORD attributes) {
  ASSERT_TRUE(SetFileAttributesW(WideFromUtf8(path).c_str(), attributes)) << path;
}

// Sets the last-write time to a local time, as the user's clock shows it.
void SetModifiedLocal(const std::string& path, WORD year, WORD month, WORD day, WORD hour,
                      WORD minute, WORD second) {
  const SYSTEMTIME local{year, month, 0, day, hour, minute, second, 0};
  SYSTEMTIME utc;
  FILETIME time;
  ASSERT_TRUE(TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) &&
              SystemTimeToFileTime(&utc, &time));
  const OpenFile file(path, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ);
  ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &time));
}

TEST_F(FileServicesTest, ExamineTellsFilesFromFoldersAndFromNothing) {
  File("file", kBaseTime);
  File("A\xC3\xB1o \xF0\x9F\x98\x80", kBaseTime);
  File("before-1980", 0);
  // A 32-bit time_t cannot hold a time after 2038: set this one through the system's own clock.
  WriteFile(Path("after-2107"), "after-2107");
  SetModifiedLocal(Path("after-2107"), 2112, 1, 1, 0, 0, 0);
  MakeFolder(Path("folder"));

  const struct {
    std::string path;
    Kind kind;
  } cases[] = {
      {Path("file"), Kind::File},           {Path("A\xC3\xB1o \xF0\x9F\x98\x80"), Kind::File},
      {Path("folder"), Kind::Folder},       {Path("folder\\"), Kind::Folder},
      {Path("before-1980"), Kind::None},    {Path("after-2107"), Kind::None},
      {Path("missing"), Kind::None},        {"NUL", Kind::None},  // a device is no file
      {"", Kind::None},
  };
  for (const auto& c : cases) EXPECT_EQ(files_->Examine(c.path).kind, c.kind) << c.path;
}

TEST_F(FileServicesTest, ExamineSeesAFileThatAnotherProgramHoldsOpen) {
  const OpenFile held(File("held", kBaseTime), GENERIC_READ | GENERIC_WRITE, 0);
  EXPECT_EQ(files_->Examine(Path("held")).kind, Kind::File);
}

TEST_F(FileServicesTest, DatesAreLocalTimesInTheDosRange) {
  const struct {
    WORD year, month, day, hour, minute, second;
    std::optional<FileDate> date;
  } cases[] = {
      {1979, 12, 31, 23, 59, 59, std::nullopt},
      {1980, 1, 1, 0, 0, 0, 29221.0},
      {2107, 12, 31, 23, 59, 59, 75971.0 + 86398.0 / 86400.0},
      {2108, 1, 1, 0, 0, 0, std::nullopt},
  };
  WriteFile(Path("file"), "x");
  for (const auto& c : cases) {
    SetModifiedLocal(Path("file"), c.year, c.month, c.day, c.hour, c.minute, c.second);
    const PathInfo info = files_->Examine(Path("file"));
    EXPECT_EQ(info.IsFile() ? std::optional<FileDate>(info.date) : std::nullopt, c.date) << c.year;
  }
}

// A list that is missing, or that another program is writing, cannot be opened.
TEST_F(FileServicesTest, OpenErrorsNameTheFile) {
  WriteFile(Path("being-written"), "a");
  const OpenFile writer(Path("being-written"), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  for (const std::string& path : {Path("missing"), Path("being-written")}) {
    try {
      files_->OpenForReading(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const std::system_error& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Cannot open '" + path + "': ", 0), 0u) << e.what();
    }
  }
}

// A source newer than its target, and the target as it stood before a replacement.
class ReplaceTest : public FileServicesTest {
 protected:
  void SetUp() override {
    WriteFile(Path("source"), "new content");
    SetModified(Path("source"), kBaseTime + 100, 123456700);
    SetAttributes(Path("source"), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    WriteFile(Path("target"), "old content, longer than the new one");
    SetModified(Path("target"), kBaseTime);
    old_time_ = ModifiedTime(Path("target"));
  }

  void ExpectTargetUntouched() {
    EXPECT_EQ(ReadFile(Path("target")), "old content, longer than the new one");
    const timespec time = ModifiedTime(Path("target"));
    EXPECT_TRUE(time.tv_sec == old_time_.tv_sec && time.tv_nsec == old_time_.tv_nsec);
    EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());
  }

  timespec old_time_{};
};

TEST_F(ReplaceTest, CopiesContentTimeAndAttributes) {
  const struct {
    std::string name;
    std::string content;
  } cases[] = {
      {"target", ""},  // replaces a longer file
      {"target-large", std::string(3 * 1024 * 1024 + 7, 'q')},
      {"new-file", "created"},
      {std::string(240, 'n'), "a name near the length limit"},
  };
  for (const auto& c : cases) {
    const std::string target = Path(c.name);
    SetAttributes(Path("source"), FILE_ATTRIBUTE_NORMAL);
    WriteFile(Path("source"), c.content);
    SetModified(Path("source"), kBaseTime + 100, 123456700);
    SetAttributes(Path("source"), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);

    EXPECT_EQ(files_->ReplaceWithCopy(Path("source"), target), ReplaceResult::Replaced);
    EXPECT_EQ(ReadFile(target), c.content);
    EXPECT_EQ(ModifiedTime(target).tv_sec, kBaseTime + 100);
    EXPECT_EQ(ModifiedTime(target).tv_nsec, 123456700);
    EXPECT_EQ(Attributes(target) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                    FILE_ATTRIBUTE_SYSTEM),
              DWORD{FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN});
    EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());
    SetAttributes(target, FILE_ATTRIBUTE_NORMAL);  // the next case replaces it again
  }
}

// In use without delete sharing (as a delete would fail), or a folder.
TEST_F(ReplaceTest, ATargetThatCannotGoIsNotReplaced) {
  {
    const OpenFile in_use(Path("target"), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_EQ(files_->ReplaceWithCopy(Path("source"), Path("target")),
              ReplaceResult::TargetNotReplaced);
  }
  ExpectTargetUntouched();

  MakeFolder(Path("folder"));
  WriteFile(Path("folder\\inside"), "kept");
  EXPECT_EQ(files_->ReplaceWithCopy(Path("source"), Path("folder")),
            ReplaceResult::TargetNotReplaced);
  EXPECT_EQ(ReadFile(Path("folder\\inside")), "kept");
  EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());

  // Once the other program lets go, the same replacement goes through.
  EXPECT_EQ(files_->ReplaceWithCopy(Path("source"), Path("target")), ReplaceResult::Replaced);
}

// A source that is missing or that another program holds without read sharing.
TEST_F(ReplaceTest, ASourceThatCannotBeReadIsAFailedCopy) {
  EXPECT_EQ(files_->ReplaceWithCopy(Path("missing"), Path("target")), ReplaceResult::CopyFailed);
  ExpectTargetUntouched();

  const OpenFile holder(Path("source"), GENERIC_READ, 0);
  EXPECT_EQ(files_->ReplaceWithCopy(Path("source"), Path("target")), ReplaceResult::CopyFailed);
  ExpectTargetUntouched();
}

}  // namespace
}  // namespace nur
