#pragma once

#include <sys/stat.h>

#include <ctime>
#include <string>
#include <vector>

namespace nur::testing {

// A fresh folder for one test, removed with everything in it when the test ends.
class Sandbox {
 public:
  // Made in `parent`, or in the system's folder for temporary files.
  explicit Sandbox(const std::string& parent = "");
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const std::string& path() const { return path_; }
  // The absolute path of `relative` ("/" between its names) inside the sandbox, in the
  // platform's path syntax.
  std::string operator/(const std::string& relative) const;

 private:
  std::string path_;
};

// `path`, written with "/" between its names, in the platform's path syntax.
std::string NativePath(std::string path);

// An even second in 2020: every test time is this plus a few seconds.
inline constexpr std::time_t kBaseTime = 1600000000;

void WriteFile(const std::string& path, const std::string& content);
void SetModified(const std::string& path, std::time_t seconds, long nanoseconds = 0);
void MakeFolder(const std::string& path);
std::string ReadFile(const std::string& path);
struct timespec ModifiedTime(const std::string& path);
// Names in `folder` that look like the updater's temporary files.
std::vector<std::string> TemporaryFilesIn(const std::string& folder);

}  // namespace nur::testing
