/*
 * Tests how TfmMain runs the handler given to its constructor once the window is shown. It checks
 * four things: the handler runs only once even when the window is activated again; Close from
 * inside the handler hides the window only after the handler returns; a close request during the
 * pass makes each later ShowMessage answer Cancel without showing a dialog; and an exception
 * escaping the handler shows an error box while the window stays open. A DialogScript answers each
 * dialog as it appears and records what it saw.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <stdexcept>

#include "platform/qt/qt_main_window.h"
#include "qt_dialog_script.h"

namespace nur::qt {

namespace {

using nur::DialogButton;
using nur::ExitCode;
using nur::MessageType;

// qWaitFor keeps processing events while it polls the condition and gives false after 20000 ms.
// This leaves room for the window system to expose and activate windows.
bool WaitUntil(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 20000); }

TEST(MainWindowPassTest, RunsOnceThoughTheWindowIsActivatedAgain) {
  int runs = 0;
  TfmMain window([&](TfmMain& sender) {
    ++runs;
    // A dialog takes the activation and hands it back when it closes.
    DialogScript script({DialogScript::Press(Qt::Key_Return)});
    sender.ShowMessage("?", MessageType::Confirmation, {DialogButton::Yes, DialogButton::No});
    return ExitCode::Completed;
  });
  window.show();
  // Waits for the single pass and its dialog to finish before provoking any further activation.
  ASSERT_TRUE(WaitUntil([&] { return runs == 1 && QApplication::activeModalWidget() == nullptr; }));

  window.activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return window.isActiveWindow(); }));
  // A second window takes the activation and then gives it back. If every activation started a
  // pass, runs would reach 2.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return other.isActiveWindow(); }));
  other.close();
  window.activateWindow();
  ASSERT_TRUE(WaitUntil([&] { return window.isActiveWindow(); }));
  // Lets any pass queued by the last activation run before runs is counted.
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

TEST(MainWindowPassTest, CloseTakesEffectOnceTheHandlerHasReturned) {
  bool visible_after_close = false;
  TfmMain window([&](TfmMain& sender) {
    sender.Close();
    QCoreApplication::processEvents();
    // Even after processing events inside the handler, the window is still visible here. This is
    // why the test expects true.
    visible_after_close = sender.isVisible();
    return ExitCode::Completed;
  });
  window.show();
  ASSERT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
  EXPECT_TRUE(visible_after_close);
}

TEST(MainWindowPassTest, RequestToEndDuringThePassCancelsEveryLaterDialog) {
  struct {
    bool visible_after_request = false;
    bool end_requested = false;
    // Both answers start as Ok, so reading Cancel proves ShowMessage itself answered.
    DialogButton first = DialogButton::Ok, second = DialogButton::Ok;
  } seen;
  // The one scripted click is never used: SeenDialogs stays empty because no dialog appears after
  // the end request.
  DialogScript script({DialogScript::Click(DialogButton::Yes)});
  TfmMain window([&](TfmMain& sender) {
    sender.close();  // as the window manager asks for it
    QCoreApplication::processEvents();
    seen.visible_after_request = sender.isVisible();
    seen.end_requested = sender.EndRequested();
    seen.first = sender.ShowMessage("?", MessageType::Confirmation,
                                    {DialogButton::Yes, DialogButton::Cancel});
    seen.second = sender.ShowMessage("!", MessageType::Warning, {DialogButton::Ok});
    return ExitCode::Cancelled;
  });
  window.show();
  ASSERT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
  EXPECT_TRUE(seen.visible_after_request);
  EXPECT_TRUE(seen.end_requested);
  EXPECT_EQ(seen.first, DialogButton::Cancel);
  EXPECT_EQ(seen.second, DialogButton::Cancel);
  EXPECT_TRUE(script.SeenDialogs().empty());
}

TEST(MainWindowPassTest, ErrorEscapingThePassShowsTheDefaultErrorBoxAndTheWindowStays) {
  const QString previous_name = QGuiApplication::applicationDisplayName();
  // The error box takes its title from the application display name. The previous name is restored
  // below so later tests see the usual name.
  QGuiApplication::setApplicationDisplayName("NUR Actualiza");
  DialogScript script({DialogScript::Press(Qt::Key_Return)});
  TfmMain window([&](TfmMain&) -> ExitCode {
    throw std::runtime_error("No se pudo leer la lista: Permiso denegado");
  });
  window.show();
  ASSERT_TRUE(WaitUntil([&] {
    return script.SeenDialogs().size() == 1 && QApplication::activeModalWidget() == nullptr;
  }));
  QCoreApplication::processEvents();
  QGuiApplication::setApplicationDisplayName(previous_name);

  const DialogScript::Seen& box = script.SeenDialogs()[0];
  EXPECT_EQ(box.title, "NUR Actualiza");
  // The box shows the exception's message with a full stop added.
  EXPECT_EQ(box.text, "No se pudo leer la lista: Permiso denegado.");
  EXPECT_EQ(box.captions, (std::vector<QString>{"Aceptar"}));
  EXPECT_TRUE(window.isVisible());

  // The error box leaves the window open, so this explicit close is what hides it.
  window.close();  // the user closes the program
  EXPECT_FALSE(window.isVisible());
}

}  // namespace

}  // namespace nur::qt
