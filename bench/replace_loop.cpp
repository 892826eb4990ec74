// The program's own safe replacement of files (copy beside the target, flush, put in place) in a
// plain loop, without the window or the update pass: what the copy rows cost the program when
// only its way of replacing a file is counted.
// Usage: replace_loop SOURCE_FOLDER TARGET_FOLDER NAMES_FILE   (one file name a line)
#include <cstdio>
#include <fstream>
#include <string>

#include "updater/file_services.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: replace_loop SOURCE_FOLDER TARGET_FOLDER NAMES_FILE\n");
    return 2;
  }
  const std::string source = std::string(argv[1]) + "/";
  const std::string target = std::string(argv[2]) + "/";
  std::ifstream names(argv[3]);
  const std::unique_ptr<nur::FileServices> files = nur::CreateNativeFileServices();
  for (std::string name; std::getline(names, name);) {
    if (files->ReplaceWithCopy(source + name, target + name, [] {}) !=
        nur::ReplaceResult::Replaced) {
      std::fprintf(stderr, "replace_loop: %s not replaced\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
