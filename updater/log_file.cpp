/*
 * Holds the log helpers shared by both platforms: adding a log sink without stopping the run,
 * stamping a line with the local time, and wording a write failure.
 */
#include "updater/log_file.h"

#include <exception>

namespace nur {

void AddLogFile(RunRecord& record, const std::string& path) {
  try {
    record.AddSink(OpenLogFile(path));
  } catch (const std::exception& error) {
    record.Warning(error.what());
  }
}

std::string StampedLine(std::time_t time, const std::string& line) {
  char stamp[32] = "";
  // When localtime fails, the stamp stays empty and the line goes out unstamped.
  if (const std::tm* local = std::localtime(&time)) {
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", local);
  }
  return stamp + line;
}

std::string LogFailureText(const std::string& path) {
  return "No se puede escribir el registro '" + path + "'";
}

}  // namespace nur
