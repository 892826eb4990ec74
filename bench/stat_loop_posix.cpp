// The limit the updater's metadata pass is measured against: a plain loop doing the same stat
// calls on the same paths (target and source of every entry), with nothing else.
// Usage: stat_loop PATHS_FILE   (one path a line)
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: stat_loop PATHS_FILE\n");
    return 2;
  }
  std::FILE* paths = std::fopen(argv[1], "r");
  if (!paths) {
    std::perror(argv[1]);
    return 2;
  }
  char line[4096];
  long found = 0;
  while (std::fgets(line, sizeof line, paths)) {
    line[std::strcspn(line, "\r\n")] = '\0';
    struct stat info;
    if (stat(line, &info) == 0 && S_ISREG(info.st_mode)) ++found;
  }
  std::fclose(paths);
  std::printf("%ld\n", found);
  return 0;
}
