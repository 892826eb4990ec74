#include "platform/qt/qt_update_host.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/qt/qt_main_window.h"
#include "qt_dialog_script.h"

namespace nur::qt {

namespace {

using nur::DialogButton;
using nur::MessageType;

// A walk without pauses sets the label for every entry; the label shows the latest caption within
// a display frame, and at once wherever the user must be able to read it.
TEST(QtUpdateHostTest, LabelShowsTheLatestCaptionWithinAFrameAndAtOnceBeforeItIsRead) {
  TfmMain window([](TfmMain&) { return nur::ExitCode::Completed; });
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

// The bar moves for every entry of a walk without pauses; it shows the latest position within a
// display frame, and at once wherever the order of the pass's writes or its end shows.
TEST(QtUpdateHostTest, BarShowsTheLatestPositionWithinAFrameAndAtOnceWhereItMatters) {
  TfmMain window([](TfmMain&) { return nur::ExitCode::Completed; });
  const pcyl::TProgressCyl& bar = window.ProgressCyl1->Control();
  {
    QtUpdateHost host(window, "/opt/app/NURActualiza", {});
    host.SetProgressMin(0);
    host.SetProgressMax(10);
    host.SetProgressPosition(1);
    host.SetProgressPosition(2);
    EXPECT_EQ(bar.Position(), 10) << "the stored position, held to the new range";
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.Position() == 2; }, 1000));

    int during_dialog = -1;
    host.SetProgressPosition(3);
    DialogScript script({[&](QtMessageDialog& dialog) {
      during_dialog = bar.Position();
      DialogScript::Click(DialogButton::Ok)(dialog);
    }});
    host.ShowMessage("?", MessageType::Warning, {DialogButton::Ok});
    EXPECT_EQ(during_dialog, 3) << "shown before a dialog";

    host.SetProgressPosition(15);
    host.SetProgressMax(20);
    EXPECT_EQ(bar.Position(), 10) << "taken, and held to the range, before the range grows";

    host.SetProgressPosition(4);
    host.Close();
    EXPECT_EQ(bar.Position(), 4) << "shown at the end";

    host.SetProgressPosition(5);
  }
  EXPECT_EQ(bar.Position(), 5) << "shown when an error ends the pass";
}

}  // namespace

}  // namespace nur::qt
