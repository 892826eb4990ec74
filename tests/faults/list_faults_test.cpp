// An update list that is missing, is a folder, or cannot be read: the pass shows what it must and
// touches no listed file.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "fault_workspace.h"
#include "sandbox.h"
#include "updater/update_pass.h"

namespace nur::testing {
namespace {

// The list read through the real file layer until `good_bytes` of it have been read in the
// opening numbered `failing_open`; then every read fails with an I/O error.
class FailingListFiles final : public FileServices {
 public:
  FailingListFiles(int failing_open, size_t good_bytes)
      : failing_open_(failing_open), good_bytes_(good_bytes) {}
  PathInfo Examine(const std::string& path) override { return real_->Examine(path); }
  ReplaceResult ReplaceWithCopy(const std::string& source, const std::string& target,
                                const std::function<void()>& between_steps) override {
    return real_->ReplaceWithCopy(source, target, between_steps);
  }
  std::unique_ptr<ByteSource> OpenForReading(const std::string& path) override {
    std::unique_ptr<ByteSource> real = real_->OpenForReading(path);
    if (++opens_ != failing_open_) return real;
    return std::make_unique<FailingSource>(std::move(real), good_bytes_);
  }

 private:
  class FailingSource final : public ByteSource {
   public:
    FailingSource(std::unique_ptr<ByteSource> real, size_t good)
        : real_(std::move(real)), good_(good) {}
    size_t Read(char* buffer, size_t size) override {
      if (good_ == 0) {
        throw std::system_error(EIO, std::generic_category(),
                                "No se puede leer 'NURActualiza.ini'");
      }
      const size_t got = real_->Read(buffer, std::min(size, good_));
      good_ -= got;
      return got;
    }

   private:
    std::unique_ptr<ByteSource> real_;
    size_t good_;
  };

  std::unique_ptr<FileServices> real_ = CreateNativeFileServices();
  int failing_open_;
  size_t good_bytes_;
  int opens_ = 0;
};

std::vector<ListedFile> TwoFiles() {
  return {{"one.txt", "one, old", "one, new"}, {"two.txt", "two, old", "two, new"}};
}

TEST(ListFaultTest, MissingListOrAFolderInItsPlace) {
  const char* const cases[] = {"no list", "a folder named like the list"};
  for (const char* what : cases) {
    SCOPED_TRACE(what);
    const Sandbox sandbox;
    const FaultWorkspace workspace(sandbox / "app", sandbox / "local", sandbox / "share",
                                   TwoFiles());
    workspace.Lay();
    std::filesystem::remove(sandbox / "app/NURActualiza.ini");
    if (what == cases[1]) MakeFolder(sandbox / "app/NURActualiza.ini");
    const std::unique_ptr<FileServices> files = CreateNativeFileServices();
    YesHost host(workspace.Executable());
    FormShow(host, *files);
    EXPECT_EQ(host.messages,
              std::vector<std::string>{"El Archivo de Configuración NURActualiza.ini no existe."});
    EXPECT_TRUE(host.closed);
    workspace.ExpectReplacedUpTo(0);
  }
}

// The read error reaches the default error box; the window is not asked to close; files replaced
// before the error stay replaced, later ones are untouched.
TEST(ListFaultTest, ListThatCannotBeRead) {
  const std::string first_lines = "; every file of the local folder\r\n";
  const struct {
    const char* what;
    int failing_open;
    bool first_entry_read;
    size_t replaced;
  } cases[] = {
      {"while counting", 1, false, 0},
      {"at the start of the walk", 2, false, 0},
      {"after the first entry", 2, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Sandbox sandbox;
    const FaultWorkspace workspace(sandbox / "app", sandbox / "local", sandbox / "share",
                                   TwoFiles());
    workspace.Lay();
    const std::string list = ReadFile(sandbox / "app/NURActualiza.ini");
    const size_t good = c.first_entry_read ? list.find("\r\n", first_lines.size()) + 2 : 0;
    FailingListFiles files(c.failing_open, good);
    YesHost host(workspace.Executable());
    try {
      FormShow(host, files);
      ADD_FAILURE() << "the read error was swallowed";
    } catch (const std::exception& error) {
      EXPECT_EQ(DefaultErrorBoxText(error.what()),
                "No se puede leer 'NURActualiza.ini': Input/output error.");
    }
    EXPECT_FALSE(host.closed);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    workspace.ExpectReplacedUpTo(c.replaced);
    EXPECT_EQ(workspace.Temporaries(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace nur::testing
