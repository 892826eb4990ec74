// Runs the built program, copied beside an update list, as a user would start it.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>

#include "workspace.h"

namespace nur::testing {
namespace {

struct ProgramRun {
  int exit_code = -1;
  QString output;
};

// Each call copies the program into the workspace; with default options std::filesystem::copy_file
// throws if the copy already exists, so a workspace takes one run.
ProgramRun RunProgram(const Workspace& workspace, const QStringList& arguments) {
  std::filesystem::copy_file(NUR_PROGRAM, workspace.ProgramPath());
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(environment);
  // Merged channels put standard error into output, so failure messages show what the program
  // reported.
  program.setProcessChannelMode(QProcess::MergedChannels);
  // Started from elsewhere: the list is found beside the program, not in the current folder.
  program.setWorkingDirectory(QString::fromStdString(workspace.Path("share")));
  program.start(QString::fromStdString(workspace.ProgramPath()), arguments);
  EXPECT_TRUE(program.waitForStarted());
  // A timeout of -1 waits without bound; a program waiting for an answer hangs the test.
  program.waitForFinished(-1);
  ProgramRun run;
  // A crash or kill yields -1 rather than whatever exitCode holds.
  run.exit_code = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  run.output = QString::fromLocal8Bit(program.readAll());
  return run;
}

TEST(BuiltProgramTest, CreateAllReplacesExactlyTheOutdatedFilesAndExits) {
  const struct {
    const char* what;
    QStringList arguments;
  } cases[] = {
      {"switch as typed", {"-CREATEALL"}},
      {"any case, blanks around, among other arguments", {"otro", " -CreateAll ", "/x"}},
  };
  // A fresh Workspace per case keeps each run's file changes and program copy apart.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Workspace workspace(EveryKindOfEntry());
    const ProgramRun run = RunProgram(workspace, c.arguments);
    EXPECT_EQ(run.exit_code, 0) << run.output.toStdString();
    workspace.ExpectOutcomes();
  }
}

TEST(BuiltProgramTest, ListWithoutEntriesEndsWithoutAsking) {
  Workspace workspace({
      {"comment", "; nothing to do", nullptr, false, nullptr, 0, Outcome::Untouched},
      {"blank", "   ", nullptr, false, nullptr, 0, Outcome::Untouched},
  });
  // No arguments at all: no -CREATEALL, yet an entry-free list must still end with 0.
  const ProgramRun run = RunProgram(workspace, {});
  EXPECT_EQ(run.exit_code, 0) << run.output.toStdString();
}

}  // namespace
}  // namespace nur::testing
