#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "sandbox.h"
#include "updater/file_services.h"

namespace nur {

// The platform's file services over a fresh sandbox folder.
class FileServicesTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return sandbox_ / name; }
  // A file holding its own name, last written at the given time.
  std::string File(const std::string& name, std::time_t seconds, long nanoseconds = 0) const {
    testing::WriteFile(Path(name), name);
    testing::SetModified(Path(name), seconds, nanoseconds);
    return Path(name);
  }

  testing::Sandbox sandbox_;
  std::unique_ptr<FileServices> files_ = CreateNativeFileServices();
};

}  // namespace nur
