/*
 * Tests ParseCommandLine, which turns an argument list into switch flags and an optional log path,
 * and the usage and version texts printed for the help and version switches.
 */
#include "updater/command_line.h"

#include <gtest/gtest.h>

namespace nur {
namespace {

// Each argument is trimmed of blanks and compared whole, in any case, and unrelated arguments are
// ignored. With -LOG=, the last one wins, and an empty path is kept apart from no path at all.
// "-help" is not a help switch, while "-?", "-h" and "--help" are.
TEST(CommandLineTest, FindsEachSwitchInAnyCaseAnywhere) {
  // clang-format off
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    bool create_all, silent, help, version;
    std::optional<std::string> log_path;
  } cases[] = {
      {"none", {}, false, false, false, false, {}},
      {"as documented", {"-CREATEALL", "-SILENT", "-LOG=run.log"},
       true, true, false, false, "run.log"},
      {"any case, blanks, among others", {"x", " -createAll\t", "/y", "-Silent", "-log=C:\\a b.txt"},
       true, true, false, false, "C:\\a b.txt"},
      {"the last log wins", {"-LOG=a", "-Log=b"}, false, false, false, false, "b"},
      {"an empty log path is kept", {"-LOG="}, false, false, false, false, ""},
      {"near misses", {"-CREATEALLX", "CREATEALL", "-SILENTLY", "-LOG", "--log=x", "-help"},
       false, false, false, false, {}},
      {"help", {"-?"}, false, false, true, false, {}},
      {"help, short", {"-h"}, false, false, true, false, {}},
      {"help, long", {"--help"}, false, false, true, false, {}},
      {"version", {"--version"}, false, false, false, true, {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    // SCOPED_TRACE labels each failure with its case's description.
    SCOPED_TRACE(c.what);
    const CommandLine command = ParseCommandLine(c.arguments);
    EXPECT_EQ(command.create_all, c.create_all);
    EXPECT_EQ(command.silent, c.silent);
    EXPECT_EQ(command.help, c.help);
    EXPECT_EQ(command.version, c.version);
    EXPECT_EQ(command.log_path, c.log_path);
  }
}

TEST(CommandLineTest, UsageNamesEverySwitchAndExitCode) {
  // The usage text takes a platform note and must name every switch, the ini file and exit codes 0
  // to 3, each written with two spaces on both sides.
  const std::string usage = UsageText("Nota de la plataforma.\n");
  for (const char* word :
       {"-CREATEALL", "-SILENT", "-LOG=", "--help", "--version", "NURActualiza.ini", "  0  ",
        "  1  ", "  2  ", "  3  ", "Nota de la plataforma."}) {
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  }
  // rfind at position 0 returns 0 only if the usage text begins with the version text.
  EXPECT_EQ(usage.rfind(VersionText(), 0), 0u);
}

}  // namespace
}  // namespace nur
