// The real main window running the real update pass over real files, its dialogs answered
// through the keyboard, the mouse and the close box.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "platform/qt/qt_update_host.h"
#include "qt_dialog_script.h"
#include "workspace.h"

namespace nur::testing {
namespace {

using nur::DialogButton;
using nur::ExitCode;
using nur::RunRecord;
using A = qt::DialogScript;
using O = Outcome;

// Runs the program's window until it closes itself.
void RunWindow(qt::TfmMain& window) {
  // Shows the window and waits up to 60 seconds for it to stop being visible, so a run that never
  // closes the window fails here instead of hanging the test; the ASSERT returns only from this
  // helper, so the calling test goes on to its checks.
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 60000));
}

// Each case's answers are used in order, one per dialog, and the outcomes are for a.txt, b.txt and
// c.txt. For example, "Enter, Enter, Escape": Return takes the default Yes for a and b, and Escape
// cancels at c. So c, which never existed, stays Absent, the bar stops at 2 and the result is
// Cancelled.
TEST(UpdateRunTest, EachAnswerDecidesItsFile) {
  // clang-format off
  const struct {
    const char* what;
    std::vector<A::Action> answers;
    std::vector<Outcome> outcomes;
    int position;  // of the bar at the end
    ExitCode code;
  } cases[] = {
      {"Yes, No, Yes", {A::Click(DialogButton::Yes), A::Click(DialogButton::No),
                        A::Click(DialogButton::Yes)},
       {O::Replaced, O::Untouched, O::Replaced}, 3, ExitCode::Completed},
      {"Enter, Enter, Escape", {A::Press(Qt::Key_Return), A::Press(Qt::Key_Return),
                                A::Press(Qt::Key_Escape)},
       {O::Replaced, O::Replaced, O::Absent}, 2, ExitCode::Cancelled},
      {"Cancel", {A::Click(DialogButton::Cancel)}, {O::Untouched, O::Untouched, O::Absent}, 0,
       ExitCode::Cancelled},
      {"close box", {A::Click(DialogButton::No), A::CloseBox()},
       {O::Untouched, O::Untouched, O::Absent}, 1, ExitCode::Cancelled},
      {"No, Yes to All", {A::Click(DialogButton::No), A::Click(DialogButton::YesToAll)},
       {O::Untouched, O::Replaced, O::Replaced}, 3, ExitCode::Completed},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh workspace per case, so files replaced by one case never change what the next case
    // starts from.
    Workspace workspace(ThreeOutdatedFiles());
    qt::DialogScript script(c.answers);
    RunRecord record;
    // The record and the handler are built anew for each case, so no state carries over between
    // runs.
    qt::TfmMain window(qt::UpdatePassHandler(workspace.ProgramPath(), {}, record));
    RunWindow(window);
    workspace.ExpectOutcomes(c.outcomes);
    // Exactly as many dialogs as answers: every scripted answer was used and no further question
    // appeared after the last one.
    EXPECT_EQ(script.SeenDialogs().size(), c.answers.size());
    EXPECT_EQ(window.ProgressCyl1->Control().Position(), c.position);
    EXPECT_EQ(window.Result(), c.code);
  }
}

TEST(UpdateRunTest, AsksAboutEachOutdatedFileByItsShortPath) {
  Workspace workspace(EveryKindOfEntry());
  qt::DialogScript script({});  // every question answered with Escape: the first one stops
  RunRecord record;
  // "-createall-not" is passed to the handler as an argument.
  qt::TfmMain window(qt::UpdatePassHandler(workspace.ProgramPath(), {"-createall-not"}, record));
  RunWindow(window);

  ASSERT_EQ(script.SeenDialogs().size(), 1u);
  const qt::DialogScript::Seen& question = script.SeenDialogs()[0];
  EXPECT_EQ(question.title, "Confirmación");
  EXPECT_EQ(question.text,
            "Existe una Versión Más Nueva del Archivo '.../local/old.txt'. ¿ Desea Actualizarlo ?");
  EXPECT_EQ(question.captions, (std::vector<QString>{"&Sí", "&No", "Cancelar", "Sí a &todo"}));
  EXPECT_EQ(question.default_caption, "&Sí");
  EXPECT_TRUE(question.centred);
  EXPECT_EQ(window.Label1->Caption(), ".../local/old.txt");
  // EveryKindOfEntry has 14 lines; without the comment line and the blank line that leaves 12.
  EXPECT_EQ(window.ProgressCyl1->Control().Max(), 12);  // every line but the comment and blank
  EXPECT_EQ(window.ProgressCyl1->Control().Position(), 0);
}

TEST(UpdateRunTest, YesToEveryQuestionGivesWhatTheSwitchGives) {
  Workspace workspace(EveryKindOfEntry());
  // Six questions, one for each entry expected to be Replaced: old, made_c, made_C, slash,
  // no_slash and renamed.
  qt::DialogScript script(std::vector<A::Action>(6, A::Press(Qt::Key_Return)));
  RunRecord record;
  qt::TfmMain window(qt::UpdatePassHandler(workspace.ProgramPath(), {}, record));
  RunWindow(window);
  EXPECT_EQ(script.SeenDialogs().size(), 6u);
  // With no argument, each case is checked against its own outcome, the one expected when every
  // question is answered yes.
  workspace.ExpectOutcomes();
  EXPECT_EQ(window.Label1->Caption(), ".../local/renamed.txt");  // the last file examined
  // The bar ends at its maximum of 12, so every counted line was stepped over.
  EXPECT_EQ(window.ProgressCyl1->Control().Position(), 12);
}

TEST(UpdateRunTest, MissingListIsReportedOverTheStoredLayout) {
  Workspace workspace(ThreeOutdatedFiles());
  std::filesystem::remove(workspace.ListPath());
  int position_behind_the_message = -1;
  RunRecord record;
  // The window is built before the script here, because the script's action reads the window's
  // progress bar by reference.
  qt::TfmMain window(qt::UpdatePassHandler(workspace.ProgramPath(), {"-CREATEALL"}, record));
  // The action records where the bar stands while the error message is still open, then answers it
  // with Return.
  qt::DialogScript script({[&](qt::QtMessageDialog& dialog) {
    position_behind_the_message = window.ProgressCyl1->Control().Position();
    A::Press(Qt::Key_Return)(dialog);
  }});
  RunWindow(window);

  ASSERT_EQ(script.SeenDialogs().size(), 1u);
  EXPECT_EQ(script.SeenDialogs()[0].title, "Error");
  EXPECT_EQ(script.SeenDialogs()[0].text,
            "El Archivo de Configuración NURActualiza.ini no existe.");
  EXPECT_EQ(script.SeenDialogs()[0].captions, (std::vector<QString>{"Aceptar"}));
  EXPECT_EQ(position_behind_the_message, 50);
  EXPECT_EQ(window.Result(), ExitCode::Error);
  // c.txt never existed, so it stays Absent; a and b keep their old versions because the pass
  // stopped on the missing list.
  workspace.ExpectOutcomes({O::Untouched, O::Untouched, O::Absent});
}

}  // namespace
}  // namespace nur::testing
