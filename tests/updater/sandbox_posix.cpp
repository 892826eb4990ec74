/*
 * POSIX versions of the sandbox constructor and of the helpers that set and read a file's
 * modification time with nanoseconds.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "sandbox.h"

namespace nur::testing {

Sandbox::Sandbox(const std::string& parent) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      (parent.empty() ? std::string(tmp && *tmp ? tmp : "/tmp") : parent) + "/nur-test-XXXXXX";
  // mkdtemp fills in the XXXXXX in place, so `pattern` then holds the folder it made.
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a sandbox folder";
  path_ = pattern;
}

void SetModified(const std::string& path, std::time_t seconds, long nanoseconds) {
  // Access and modification times both get the same value.
  const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

struct timespec ModifiedTime(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mtim;
}

}  // namespace nur::testing
