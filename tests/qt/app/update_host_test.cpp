#include <gtest/gtest.h>

#include <QTest>

#include "dialog_script.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_update_host.h"

namespace {

using nur::DialogButton;
using nur::MessageType;

// A walk without pauses sets the label for every entry; the label shows the latest caption within
// a display frame, and at once wherever the user must be able to read it.
TEST(QtUpdateHostTest, LabelShowsTheLatestCaptionWithinAFrameAndAtOnceBeforeItIsRead) {
  TfmMain window([](TfmMain&) {});
  QtUpdateHost host(window, "/opt/app/NURActualiza", {});
  const QString initial = window.Label1->Caption();

  host.SetLabelCaption("a.dll");
  host.SetLabelCaption("b.dll");
  EXPECT_EQ(window.Label1->Caption(), initial);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.Label1->Caption() == "b.dll"; }, 1000));

  host.SetLabelCaption("c.dll");
  host.Pause(1);
  EXPECT_EQ(window.Label1->Caption(), "c.dll") << "shown before a pause";

  QString during_dialog;
  host.SetLabelCaption("d.dll");
  DialogScript script({[&](QtMessageDialog& dialog) {
    during_dialog = window.Label1->Caption();
    DialogScript::Click(DialogButton::Ok)(dialog);
  }});
  host.ShowMessage("?", MessageType::Warning, {DialogButton::Ok});
  EXPECT_EQ(during_dialog, "d.dll") << "shown before a dialog";

  host.SetLabelCaption("e.dll");
  host.Close();
  EXPECT_EQ(window.Label1->Caption(), "e.dll") << "shown at the end";
}

}  // namespace
