#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <optional>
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

DWORD Attributes(const std::string& path) { return GetFileAttributesW(WideFromUtf8(path).c_str()); }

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

// Names beyond ASCII are read whole; a time after 2107 and a device are nothing.
TEST_F(FileServicesTest, ExamineReadsAnyNameAndTakesADeviceForNothing) {
  File("A\xC3\xB1o \xF0\x9F\x98\x80", kBaseTime);
  // A 32-bit time_t cannot hold a time after 2038: set this one through the system's own clock.
  WriteFile(Path("after-2107"), "after-2107");
  SetModifiedLocal(Path("after-2107"), 2112, 1, 1, 0, 0, 0);

  // clang-format off
  const struct {
    std::string path;
    Kind kind;
  } cases[] = {
      {Path("A\xC3\xB1o \xF0\x9F\x98\x80"), Kind::File},
      {Path("after-2107"), Kind::None},
      {"NUL", Kind::None},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(files_->Examine(c.path).kind, c.kind) << c.path;
}

TEST_F(FileServicesTest, ExamineSeesAFileThatAnotherProgramHoldsOpen) {
  const OpenFile held(File("held", kBaseTime), GENERIC_READ | GENERIC_WRITE, 0);
  EXPECT_EQ(files_->Examine(Path("held")).kind, Kind::File);
}

TEST_F(FileServicesTest, DatesAreLocalTimesInTheDosRange) {
  // clang-format off
  const struct {
    WORD year, month, day, hour, minute, second;
    std::optional<FileDate> date;
  } cases[] = {
      {1979, 12, 31, 23, 59, 59, std::nullopt},
      {1980, 1, 1, 0, 0, 0, 29221.0},
      {2107, 12, 31, 23, 59, 59, 75971.0 + 86398.0 / 86400.0},
      {2108, 1, 1, 0, 0, 0, std::nullopt},
  };
  // clang-format on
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
      EXPECT_EQ(std::string(e.what()).rfind("No se puede abrir '" + path + "': ", 0), 0u)
          << e.what();
    }
  }
}

// The system's message in the user's language, after the program's own Spanish words: here for
// a list that another program is writing, in the texts of Wine, where these tests run (a run in a
// Spanish session is registered beside the usual one).
TEST_F(FileServicesTest, SystemMessagesAreInTheUsersLanguage) {
  const std::map<WORD, std::string> sharing_violation = {
      {LANG_ENGLISH, "Sharing violation."},
      {LANG_SPANISH, "Violaci\xC3\xB3n de recurso compartido."},
  };
  if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr) {
    GTEST_SKIP() << "the texts are Wine's";
  }
  const auto message = sharing_violation.find(PRIMARYLANGID(GetUserDefaultUILanguage()));
  if (message == sharing_violation.end()) GTEST_SKIP() << "no known text in this language";
  WriteFile(Path("list"), "a");
  const OpenFile writer(Path("list"), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  try {
    files_->OpenForReading(Path("list"));
    ADD_FAILURE() << "no error";
  } catch (const std::system_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "No se puede abrir '" + Path("list") + "': " + message->second);
  }
}

// A source newer than its target, and the target as it stood before a replacement.
class ReplaceTest : public FileServicesTest {
 protected:
  static constexpr DWORD kShownAttributes =
      FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  static constexpr DWORD kSourceAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;

  void SetUp() override {
    WriteFile(Path("source"), "new content");
    SetModified(Path("source"), kBaseTime + 100, 123456700);
    SetAttributes(Path("source"), kSourceAttributes);
    WriteFile(Path("target"), "old content, longer than the new one");
    SetModified(Path("target"), kBaseTime);
    old_time_ = ModifiedTime(Path("target"));
  }

  ReplaceResult Replace(const std::string& source, const std::string& target) {
    return files_->ReplaceWithCopy(source, target, [] {});
  }

  void ExpectTargetUntouched() {
    EXPECT_EQ(ReadFile(Path("target")), "old content, longer than the new one");
    const timespec time = ModifiedTime(Path("target"));
    EXPECT_TRUE(time.tv_sec == old_time_.tv_sec && time.tv_nsec == old_time_.tv_nsec);
    EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());
  }

  timespec old_time_{};
};

// A replaced file keeps its attributes; a new one takes the source's, also under a name near the
// length limit, where the temporary name beside it must be cut to fit.
TEST_F(ReplaceTest, AReplacedFileKeepsItsAttributesAndANewOneTakesTheSources) {
  // clang-format off
  const struct {
    std::string name;
    std::optional<DWORD> existing;  // the attributes of the file replaced, if any
    DWORD attributes;
  } cases[] = {
      {"target", FILE_ATTRIBUTE_NORMAL, 0},
      {"hidden", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM,
       FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
      {"new-file", std::nullopt, kSourceAttributes},
      {std::string(240, 'n'), std::nullopt, kSourceAttributes},
  };
  // clang-format on
  for (const auto& c : cases) {
    const std::string target = Path(c.name);
    if (c.existing) {
      WriteFile(target, "old");
      SetAttributes(target, *c.existing);
    }

    EXPECT_EQ(Replace(Path("source"), target), ReplaceResult::Replaced) << c.name;
    EXPECT_EQ(ReadFile(target), "new content");
    EXPECT_EQ(ModifiedTime(target).tv_sec, kBaseTime + 100);
    EXPECT_EQ(ModifiedTime(target).tv_nsec, 123456700);
    EXPECT_EQ(Attributes(target) & kShownAttributes, c.attributes) << c.name;
    EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());
  }
}

// A link at the target's path gives way to a new file; nothing is written where it points.
TEST_F(ReplaceTest, ALinkAtTheTargetPathGivesWayToANewFile) {
  MakeFolder(Path("elsewhere"));
  WriteFile(Path("elsewhere\\linked"), "kept");
  if (!CreateSymbolicLinkW(WideFromUtf8(Path("link")).c_str(),
                           WideFromUtf8(Path("elsewhere\\linked")).c_str(),
                           SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
    GTEST_SKIP() << "no symbolic links here";
  }
  EXPECT_EQ(Replace(Path("source"), Path("link")), ReplaceResult::Replaced);
  EXPECT_EQ(Attributes(Path("link")) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
  EXPECT_EQ(ReadFile(Path("link")), "new content");
  EXPECT_EQ(ReadFile(Path("elsewhere\\linked")), "kept");
  EXPECT_TRUE(TemporaryFilesIn(sandbox_.path()).empty());
}

// In use without delete sharing, or read-only (as a delete would fail).
TEST_F(ReplaceTest, ATargetThatCannotGoIsNotReplaced) {
  {
    const OpenFile in_use(Path("target"), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_EQ(Replace(Path("source"), Path("target")), ReplaceResult::TargetNotReplaced);
  }
  ExpectTargetUntouched();

  SetAttributes(Path("target"), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(Replace(Path("source"), Path("target")), ReplaceResult::TargetNotReplaced);
  EXPECT_EQ(Attributes(Path("target")) & kShownAttributes, DWORD{FILE_ATTRIBUTE_READONLY});
  SetAttributes(Path("target"), FILE_ATTRIBUTE_NORMAL);
  ExpectTargetUntouched();

  // Once the other program lets go, the same replacement goes through.
  EXPECT_EQ(Replace(Path("source"), Path("target")), ReplaceResult::Replaced);
}

// A source that is missing or that another program holds without read sharing.
TEST_F(ReplaceTest, ASourceThatCannotBeReadIsAFailedCopy) {
  EXPECT_EQ(Replace(Path("missing"), Path("target")), ReplaceResult::CopyFailed);
  ExpectTargetUntouched();

  const OpenFile holder(Path("source"), GENERIC_READ, 0);
  EXPECT_EQ(Replace(Path("source"), Path("target")), ReplaceResult::CopyFailed);
  ExpectTargetUntouched();
}

// What an interrupted run left beside its targets: each replacement removes its own target's
// leftovers, read-only ones too, and nothing that only looks like one, nor the temporary file
// that a live run holds open.
TEST_F(ReplaceTest, RemovesOnlyTheLeftoversOfTheTargetItReplaces) {
  WriteFile(Path("other"), "other");
  // clang-format off
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {".target.nur-tmp-1234-0", true},   // a leftover of the target
      {".target.nur-tmp-88-12", true},    // another one, read-only below
      {".other.nur-tmp-1234-0", false},   // a leftover of a file not replaced
      {".target.nur-tmp-1234", false},    // no count
      {".target.nur-tmp-1234-", false},   // an empty count
      {".target.nur-tmp-12-3x", false},   // not a number
      {"x.target.nur-tmp-1-0", false},    // another prefix
      {".target.nur-tmp-77-0", false},    // being written by a live run
  };
  // clang-format on
  for (const auto& c : cases) WriteFile(Path(c.name), "stray");
  SetAttributes(Path(".target.nur-tmp-88-12"), FILE_ATTRIBUTE_READONLY);
  MakeFolder(Path(".target.nur-tmp-5-5"));  // a folder is never a leftover
  {
    const OpenFile live(Path(".target.nur-tmp-77-0"), GENERIC_WRITE, FILE_SHARE_DELETE);
    ASSERT_EQ(Replace(Path("source"), Path("target")), ReplaceResult::Replaced);
  }
  for (const auto& c : cases) {
    EXPECT_EQ(Attributes(Path(c.name)) == INVALID_FILE_ATTRIBUTES, c.removed) << c.name;
  }
  EXPECT_NE(Attributes(Path(".target.nur-tmp-5-5")), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace nur
