/*
 * Runs one table of paths through FolderPart, FileName and DisplayPath in both Windows and POSIX
 * syntax. Each row gives the folder, the name and the shortened form for display that the three
 * functions must produce. Only the chosen syntax's separators split a path: "/" in a Windows path
 * and "\" or ":" in a POSIX path stay part of the name.
 */
#include "updater/paths.h"

#include <gtest/gtest.h>

namespace nur {
namespace {

TEST(PathsTest, SplitsAndShortensPathsInEitherSyntax) {
  constexpr PathSyntax kWindows = PathSyntax::Windows;
  constexpr PathSyntax kPosix = PathSyntax::Posix;
  // In every row, folder plus name gives back the whole path, because the folder keeps its
  // trailing separator or a drive's colon, as in "C:file.exe". The display form is "..." with a
  // separator, the last folder name and the file name, or the name alone, as for "/file", a path
  // with a doubled separator, or a "\\server\share" path.
  const struct {
    PathSyntax syntax;
    const char* path;
    const char* folder;
    const char* name;
    const char* display;
  } cases[] = {
      {kWindows, "C:\\Prog\\Sub\\file.exe", "C:\\Prog\\Sub\\", "file.exe", "...\\Sub\\file.exe"},
      {kWindows, "C:\\file.exe", "C:\\", "file.exe", "...\\C:\\file.exe"},
      {kWindows, "file.exe", "", "file.exe", "file.exe"},
      {kWindows, "C:file.exe", "C:", "file.exe", "file.exe"},
      {kWindows, "Sub\\file.exe", "Sub\\", "file.exe", "...\\Sub\\file.exe"},
      {kWindows, "\\\\server\\share\\file.exe", "\\\\server\\share\\", "file.exe", "file.exe"},
      {kWindows, "C:\\Prog\\\\Sub\\file.exe", "C:\\Prog\\\\Sub\\", "file.exe", "file.exe"},
      {kWindows, "C:\\Prog\\Sub\\", "C:\\Prog\\Sub\\", "", "...\\Sub\\"},
      {kWindows, "C:\\a/b.exe", "C:\\", "a/b.exe", "...\\C:\\a/b.exe"},  // "/" is a name byte
      {kPosix, "/opt/prog/sub/file", "/opt/prog/sub/", "file", ".../sub/file"},
      {kPosix, "/file", "/", "file", "file"},
      {kPosix, "file", "", "file", "file"},
      {kPosix, "sub/file", "sub/", "file", ".../sub/file"},
      {kPosix, "//server/share/file", "//server/share/", "file", "file"},
      {kPosix, "/opt/prog//sub/file", "/opt/prog//sub/", "file", "file"},
      {kPosix, "/opt/a\\b:c", "/opt/", "a\\b:c", ".../opt/a\\b:c"},  // "\" and ":" too
  };
  for (const auto& c : cases) {
    // The path is streamed with each check so that a failing row can be told apart from the
    // others.
    EXPECT_EQ(FolderPart(c.path, c.syntax), c.folder) << c.path;
    EXPECT_EQ(FileName(c.path, c.syntax), c.name) << c.path;
    EXPECT_EQ(DisplayPath(c.path, c.syntax), c.display) << c.path;
  }
}

}  // namespace
}  // namespace nur
