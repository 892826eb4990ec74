#pragma once

#include <ctime>
#include <memory>
#include <string>

#include "updater/run_record.h"

namespace nur {

// A record sink that appends each line, UTF-8, behind the local date and time, to the file at
// `path` (relative to the current folder), creating it when missing. Several runs may append
// to one log at once: each line is written in one piece. Throws a std::exception when the file
// cannot be opened; the sink throws when a line cannot be written.
std::unique_ptr<RecordSink> OpenLogFile(const std::string& path);

// Adds the log file at `path` to the record; a log that cannot be opened is a warning in the
// record, never a reason to stop.
void AddLogFile(RunRecord& record, const std::string& path);

// A log line: "2026-12-16 08:30:05 " in local time, then the record's line.
std::string StampedLine(std::time_t time, const std::string& line);

// The words put before the system's reason when a log cannot be written.
std::string LogFailureText(const std::string& path);

}  // namespace nur
