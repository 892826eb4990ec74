/*
 * Tests PassRun, which reports the pass should start only the first time the window comes up, runs
 * the pass through Run with an error-box callback, and tracks close and end requests. A close
 * queued during the pass is held until Run returns and then reported to the caller. Result is
 * Cancelled when no pass ran. An exception from the pass is shown with a period added, and the
 * result becomes Error.
 */
#include "updater/window/pass_run.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace nur {
namespace {

TEST(PassRunTest, StartsTheFirstTimeTheWindowIsUpOnly) {
  PassRun run;
  EXPECT_TRUE(run.WindowUp());
  EXPECT_FALSE(run.WindowUp());
  EXPECT_FALSE(run.WindowUp());
}

TEST(PassRunTest, RequestToEndWhileThePassRunsIsKeptUntilItReturns) {
  PassRun run;
  bool closes_during_pass = true;
  const bool close_after = run.Run(
      [&] {
        EXPECT_TRUE(run.QueueClose());              // the pass's own close ...
        EXPECT_FALSE(run.QueueClose());             // ... queued once
        // Read during the pass this is false, because the queued close is not yet a close request.
        closes_during_pass = run.CloseRequested();  // it arrives while the pass still runs
        EXPECT_TRUE(run.EndRequested());
        return ExitCode::Completed;
      },
      [](const std::string&) { FAIL() << "no error box"; });
  EXPECT_FALSE(closes_during_pass);
  EXPECT_TRUE(close_after);
  // Run took the queued close to report it, so QueueClose succeeds once more.
  EXPECT_TRUE(run.QueueClose()) << "the close taken for the request is queued again";
  EXPECT_TRUE(run.CloseRequested());
}

TEST(PassRunTest, PassThatEndsQuietlyLeavesTheCloseToItsOwnRequest) {
  PassRun run;
  EXPECT_FALSE(run.Run([] { return ExitCode::Completed; }, [](const std::string&) {}));
  EXPECT_FALSE(run.EndRequested());
  EXPECT_TRUE(run.CloseRequested());
}

TEST(PassRunTest, ResultIsHowThePassEndedOrCancelledWhenItNeverRan) {
  EXPECT_EQ(PassRun().Result(), ExitCode::Cancelled);
  for (const ExitCode code : {ExitCode::Completed, ExitCode::Cancelled, ExitCode::Warning}) {
    PassRun run;
    run.Run([&] { return code; }, [](const std::string&) {});
    EXPECT_EQ(run.Result(), code);
  }
}

TEST(PassRunTest, ErrorEscapingThePassGoesToTheErrorBoxAndTheWindowStays) {
  PassRun run;
  std::vector<std::string> boxes;
  const bool close = run.Run([]() -> ExitCode { throw std::runtime_error("Permiso denegado"); },
                             [&](const std::string& text) { boxes.push_back(text); });
  EXPECT_EQ(boxes, std::vector<std::string>{"Permiso denegado."});
  EXPECT_FALSE(close);
  EXPECT_FALSE(run.EndRequested());
  EXPECT_EQ(run.Result(), ExitCode::Error);
}

}  // namespace
}  // namespace nur
