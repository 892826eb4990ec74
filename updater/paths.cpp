#include "updater/paths.h"

#include "updater/fields.h"

namespace nur {
namespace {

bool EndsFolderPart(char c, PathSyntax syntax) {
  return syntax == PathSyntax::Windows ? c == '\\' || c == ':' : c == '/';
}

// A plain loop: find_last_of looks every byte up in its set of characters, a cost the walk would
// pay several times for each of possibly a hundred thousand entries.
size_t FileNameStart(std::string_view path, PathSyntax syntax) {
  size_t start = path.size();
  while (start > 0 && !EndsFolderPart(path[start - 1], syntax)) --start;
  return start;
}

}  // namespace

char PathSeparator(PathSyntax syntax) { return syntax == PathSyntax::Windows ? '\\' : '/'; }

std::string_view FolderPart(std::string_view path, PathSyntax syntax) {
  return path.substr(0, FileNameStart(path, syntax));
}

std::string_view FileName(std::string_view path, PathSyntax syntax) {
  return path.substr(FileNameStart(path, syntax));
}

std::string DisplayPath(std::string_view path, PathSyntax syntax) {
  const char separator = PathSeparator(syntax);
  const std::string_view folder = FolderPart(path, syntax);
  const std::string last_folder =
      ExtractField(FieldCount(folder, separator) - 1, folder, separator);
  const std::string_view name = FileName(path, syntax);
  if (last_folder.empty()) return std::string(name);
  return "..." + std::string(1, separator) + last_folder + separator + std::string(name);
}

}  // namespace nur
