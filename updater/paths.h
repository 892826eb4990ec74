#pragma once

#include <string>
#include <string_view>

namespace nur {

// Windows paths end their folder part at "\" or ":"; POSIX paths at "/".
enum class PathSyntax { Windows, Posix };

#ifdef _WIN32
inline constexpr PathSyntax kNativePathSyntax = PathSyntax::Windows;
#else
inline constexpr PathSyntax kNativePathSyntax = PathSyntax::Posix;
#endif

// The separator put between a folder and a name.
char PathSeparator(PathSyntax syntax);

// Everything up to and including the last separator (empty when there is none).
std::string_view FolderPart(std::string_view path, PathSyntax syntax);
// Everything after the last separator.
std::string_view FileName(std::string_view path, PathSyntax syntax);

// The path as the user is shown it: "...", the last folder and the file name, each after a
// separator; the file name alone when the folder part has no usable last folder (no folder, a
// drive-relative name, a doubled separator as at the start of a network path).
std::string DisplayPath(std::string_view path, PathSyntax syntax);

}  // namespace nur
