#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nur {

// The program's switches. Each is recognised in any case, with blanks around it, wherever it
// stands among the arguments; anything else is passed over.
struct CommandLine {
  bool create_all = false;              // -CREATEALL: every question answered with yes
  bool silent = false;                  // -SILENT: no window, no dialog
  std::optional<std::string> log_path;  // -LOG=<path>: the record appended to a file
  bool help = false;                    // -?, -h, --help
  bool version = false;                 // --version
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// True when `argument` is the switch `name` (given in capitals) in any case, blanks around.
bool IsSwitch(std::string_view argument, std::string_view name);

// What --help prints. `platform_note` is a paragraph on what the platform adds, or empty.
std::string UsageText(const std::string& platform_note);
// What --version prints.
std::string VersionText();

}  // namespace nur
