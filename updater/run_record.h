#pragma once

#include <memory>
#include <string>
#include <vector>

namespace nur {

// How a run ended, as the program's exit code: what a script or a scheduler acts on.
enum class ExitCode {
  Completed = 0,  // the walk reached the end of the list (answers No included), or nothing to do
  Cancelled = 1,  // Cancel was answered, or a question could not be asked
  Warning = 2,    // a warning stopped the walk: a copy failed or a target could not be replaced
  Error = 3,      // the list is missing or unreadable, or anything else unexpected
};

// Where the lines of a run's record go: standard error, a log file, a test's list.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // Writes one line (without its end). Throws a std::exception when the line cannot be written.
  virtual void WriteLine(const std::string& line) = 0;
};

// A sink that writes each line to standard error, where a terminal or a script's log sees it.
std::unique_ptr<RecordSink> StandardErrorSink();

// What a run did, one line per event, for whoever has to know afterwards what changed: every
// replaced or created file, every warning and error shown, every question left unanswered, and
// how the run ended. A sink that fails is dropped with a warning on the others; the record never
// stops an update.
class RunRecord {
 public:
  void AddSink(std::unique_ptr<RecordSink> sink);

  void Updated(const std::string& target, bool created);
  void Cancelled(const std::string& target);     // the walk stopped at this file's question
  void Unanswered(const std::string& question);  // nobody could answer it
  void Warning(const std::string& text);
  void Error(const std::string& text);
  void Finished(ExitCode code);

 private:
  void Write(const std::string& line);

  std::vector<std::unique_ptr<RecordSink>> sinks_;
};

}  // namespace nur
