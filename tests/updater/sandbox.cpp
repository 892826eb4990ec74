/*
 * Implements the platform-independent test helpers: sandbox removal and joining, and reading,
 * writing and listing files. Each path arrives as a UTF-8 string and goes through FsPath, so names
 * with non-ASCII bytes refer to the same file on every platform.
 */
#include "sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "updater/paths.h"

namespace nur::testing {
namespace {

// Paths are UTF-8 strings in the program, whatever the platform's narrow encoding.
std::filesystem::path FsPath(const std::string& utf8) {
  // Building the path from a u8string makes the library read the bytes as UTF-8, not in the narrow
  // encoding.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

Sandbox::~Sandbox() {
  std::error_code ignored;
  // The error_code overload reports failures into `ignored` instead of throwing from the
  // destructor, so cleanup problems never end a test.
  std::filesystem::remove_all(FsPath(path_), ignored);
}

std::string Sandbox::operator/(const std::string& relative) const {
  // The relative part is joined with "/" before conversion, so "run.log" becomes path_ +
  // "\run.log" on Windows.
  return path_ + NativePath("/" + relative);
}

std::string NativePath(std::string path) {
  std::replace(path.begin(), path.end(), '/', PathSeparator(kNativePathSyntax));
  return path;
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(FsPath(path), std::ios::binary | std::ios::trunc);
  out << content;
  // An ASSERT in a void helper returns only from this helper, not from the calling test.
  ASSERT_TRUE(out.good()) << path;
}

void MakeFolder(const std::string& path) { std::filesystem::create_directories(FsPath(path)); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(FsPath(path), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<std::string> TemporaryFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(FsPath(folder))) {
    const std::u8string name = entry.path().filename().u8string();
    // Any name containing ".nur-tmp-" counts, wherever that text appears in the name.
    if (name.find(u8".nur-tmp-") != std::u8string::npos) {
      names.emplace_back(name.begin(), name.end());
    }
  }
  return names;
}

}  // namespace nur::testing
