// What the file services do alike on every platform.
#include "file_services_test.h"

namespace nur {
namespace {

using testing::kBaseTime;
using testing::WriteFile;

TEST_F(FileServicesTest, DatesCompareByTwoSecondSteps) {
  const FileDate base = files_->Examine(File("base", kBaseTime)).date;
  // The last instant of the step that Windows' 100 ns clock can hold.
  EXPECT_EQ(files_->Examine(File("same-step", kBaseTime + 1, 999999900)).date, base);
  EXPECT_GT(files_->Examine(File("next-step", kBaseTime + 2)).date, base);
  EXPECT_LT(files_->Examine(File("step-before", kBaseTime - 1)).date, base);
}

TEST_F(FileServicesTest, OpenForReadingReadsTheWholeFile) {
  const std::string content(200000, 'z');
  WriteFile(Path("list"), content);
  const auto source = files_->OpenForReading(Path("list"));
  std::string read;
  char buffer[65536];
  while (const size_t n = source->Read(buffer, sizeof buffer)) read.append(buffer, n);
  EXPECT_EQ(read, content);
}

}  // namespace
}  // namespace nur
