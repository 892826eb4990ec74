#include "updater/paths.h"

#include "updater/update_list.h"

namespace nur {
namespace {

size_t FileNameStart(std::string_view path, PathSyntax syntax) {
  const size_t last = path.find_last_of(syntax == PathSyntax::Windows ? "\\:" : "/");
  return last == std::string_view::npos ? 0 : last + 1;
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
