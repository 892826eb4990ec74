/*
 * Builds a sandbox from ListCase rows and checks it after a run. The constructor expands "{L}" and
 * "{S}" in each row into absolute folders and writes the update list. It also writes old targets
 * and newer or older sources with chosen modification times. ExpectOutcomes is called after the
 * program has run and compares each target's content and time with its expected outcome. Each
 * file's content embeds its own path, so a target that receives the wrong source's copy is caught.
 */
#include "workspace.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace nur::testing {
namespace {

// Targets are dated 10 seconds after the base time, and each source_age is compared with that. An
// age of 100 makes the source newer, 10 makes it as old as the target, and 0 makes it older.
constexpr int kTargetAge = 10;

// Replaces every occurrence of each token; for example "{L}/a.txt,{S}/" becomes
// "<sandbox>/local/a.txt,<sandbox>/share/".
std::string Expand(std::string line, const Sandbox& sandbox) {
  for (const auto& [token, folder] : {std::pair<std::string, std::string>{"{L}", "local"},
                                      std::pair<std::string, std::string>{"{S}", "share"}}) {
    for (std::size_t at; (at = line.find(token)) != std::string::npos;) {
      line.replace(at, token.size(), sandbox / folder);
    }
  }
  return line;
}

// Old and new contents differ and each names its path, so both a missed replacement and a swapped
// source show up as a content mismatch.
std::string OldContent(const std::string& target) { return "old copy of " + target + "\n"; }
std::string NewContent(const std::string& source) { return "new copy from " + source + "\n"; }

}  // namespace

// Only app, local and share are created. Subfolders such as local/no_folder are never made, so a
// target inside one cannot be created.
Workspace::Workspace(std::vector<ListCase> cases) : cases_(std::move(cases)) {
  MakeFolder(ProgramFolder());
  MakeFolder(sandbox_ / "local");
  MakeFolder(sandbox_ / "share");
  std::string list;
  for (const ListCase& c : cases_) {
    // Every line, the blank one included, ends in CRLF.
    list += Expand(c.line, sandbox_) + "\r\n";
    // Only an existing target is written; rows with no target or with target_exists false leave
    // nothing there.
    if (c.target != nullptr && c.target_exists) {
      WriteFile(sandbox_ / c.target, OldContent(c.target));
      SetModified(sandbox_ / c.target, kBaseTime + kTargetAge);
    }
    // A null source leaves the entry's source path missing on disk, as in "missing source" and
    // "target path only".
    if (c.source != nullptr) {
      WriteFile(sandbox_ / c.source, NewContent(c.source));
      SetModified(sandbox_ / c.source, kBaseTime + c.source_age);
    }
  }
  WriteFile(ListPath(), list);
}

void Workspace::ExpectOutcomes(const std::vector<Outcome>& outcomes) const {
  // The ASSERT stops only this function, and it lets through either no overrides or exactly one
  // per case.
  ASSERT_TRUE(outcomes.empty() || outcomes.size() == cases_.size());
  for (std::size_t i = 0; i < cases_.size(); ++i) {
    const ListCase& c = cases_[i];
    // A row with no target, such as the blank line, has no file to check.
    if (c.target == nullptr) continue;
    SCOPED_TRACE(c.what);
    const std::string target = sandbox_ / c.target;
    switch (outcomes.empty() ? c.outcome : outcomes[i]) {
      case Outcome::Replaced:
        EXPECT_EQ(ReadFile(target), NewContent(c.source));
        // A replacement must carry the source's modification time, not just its bytes.
        EXPECT_EQ(ModifiedTime(target).tv_sec, kBaseTime + c.source_age);
        break;
      case Outcome::Untouched:
        // Untouched for a target that never existed means it must still be missing.
        if (!c.target_exists) {
          EXPECT_FALSE(std::filesystem::exists(target));
          break;
        }
        EXPECT_EQ(ReadFile(target), OldContent(c.target));
        EXPECT_EQ(ModifiedTime(target).tv_sec, kBaseTime + kTargetAge);
        break;
      case Outcome::Absent: EXPECT_FALSE(std::filesystem::exists(target)); break;
    }
  }
  // Whatever the outcomes, no file reported by TemporaryFilesIn may remain in the local folder.
  EXPECT_TRUE(TemporaryFilesIn(sandbox_ / "local").empty());
}

// The first two rows name only the share folder, so their source keeps the target's file name;
// c.txt is missing and carries the create flag C.
std::vector<ListCase> ThreeOutdatedFiles() {
  using O = Outcome;
  return {
      {"a", "{L}/a.txt,{S}/", "local/a.txt", true, "share/a.txt", 100, O::Replaced},
      {"b", "{L}/b.txt,{S}/", "local/b.txt", true, "share/b.txt", 100, O::Replaced},
      {"c", "{L}/c.txt,{S}/,C", "local/c.txt", false, "share/c.txt", 100, O::Replaced},
  };
}

// The outcomes assume a yes to every question. The comment line's target exists with a newer
// source but stays Untouched because the line is skipped.
std::vector<ListCase> EveryKindOfEntry() {
  using O = Outcome;
  return {
      {"outdated", "{L}/old.txt,{S}/old.txt", "local/old.txt", true, "share/old.txt", 100,
       O::Replaced},
      {"as old as its source", "{L}/same.txt,{S}/same.txt", "local/same.txt", true,
       "share/same.txt", kTargetAge, O::Untouched},
      {"newer than its source", "{L}/newer.txt,{S}/newer.txt", "local/newer.txt", true,
       "share/newer.txt", 0, O::Untouched},
      {"missing, create flag c", "{L}/made_c.txt,{S}/made_c.txt,c", "local/made_c.txt", false,
       "share/made_c.txt", 100, O::Replaced},
      {"missing, create flag C, blanks around fields", "  {L}/made_C.txt , {S}/made_C.txt , C ",
       "local/made_C.txt", false, "share/made_C.txt", 100, O::Replaced},
      {"missing, no create flag", "{L}/not_made.txt,{S}/not_made.txt", "local/not_made.txt", false,
       "share/not_made.txt", 100, O::Absent},
      {"missing folder", "{L}/no_folder/made.txt,{S}/made.txt,C", "local/no_folder/made.txt", false,
       "share/made.txt", 100, O::Absent},
      {"comment", ";{L}/commented.txt,{S}/commented.txt", "local/commented.txt", true,
       "share/commented.txt", 100, O::Untouched},
      {"blank line", "", nullptr, false, nullptr, 0, O::Untouched},
      {"source folder with final separator", "{L}/slash.txt,{S}/", "local/slash.txt", true,
       "share/slash.txt", 100, O::Replaced},
      {"source folder without final separator", "{L}/no_slash.txt,{S}", "local/no_slash.txt", true,
       "share/no_slash.txt", 100, O::Replaced},
      {"source file of another name", "{L}/renamed.txt,{S}/other_name.txt", "local/renamed.txt",
       true, "share/other_name.txt", 100, O::Replaced},
      {"target path only", "{L}/lonely.txt", "local/lonely.txt", true, nullptr, 0, O::Untouched},
      {"missing source", "{L}/orphan.txt,{S}/gone.txt", "local/orphan.txt", true, nullptr, 0,
       O::Untouched},
  };
}

}  // namespace nur::testing
