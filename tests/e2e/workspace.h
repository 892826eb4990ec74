#pragma once

#include <string>
#include <vector>

#include "sandbox.h"

namespace nur::testing {

// What a run must leave at a target.
enum class Outcome {
  Replaced,   // the source's content and time
  Untouched,  // what was there before, content and time
  Absent,     // still no file
};

// One line of an update list and the files it is about. In `line`, "{L}" stands for the local
// folder and "{S}" for the share; target and source are paths inside the sandbox.
struct ListCase {
  const char* what;
  const char* line;
  const char* target;  // nullptr for a line that is no entry
  bool target_exists;  // written, 10 seconds after the base time, when true
  const char* source;  // nullptr when no source file is written
  int source_age;      // seconds after the base time
  Outcome outcome;     // with yes to every question
};

// A workspace in a sandbox: the program's folder `app/` holding the update list, a folder of
// local files `local/` and a share `share/` with the copies.
class Workspace {
 public:
  explicit Workspace(std::vector<ListCase> cases);

  std::string ProgramFolder() const { return sandbox_ / "app"; }
  std::string ProgramPath() const { return sandbox_ / "app/NURActualiza"; }
  std::string ListPath() const { return sandbox_ / "app/NURActualiza.ini"; }
  std::string Path(const std::string& relative) const { return sandbox_ / relative; }

  // Checks each case against its own outcome, or against `outcomes` (one per case) when given.
  void ExpectOutcomes(const std::vector<Outcome>& outcomes = {}) const;

  const std::vector<ListCase>& Cases() const { return cases_; }

 private:
  Sandbox sandbox_;
  std::vector<ListCase> cases_;
};

// Every kind of line an update list can hold, in one list.
std::vector<ListCase> EveryKindOfEntry();

// Two outdated files and one to create (a.txt, b.txt, c.txt): one question each.
std::vector<ListCase> ThreeOutdatedFiles();

}  // namespace nur::testing
