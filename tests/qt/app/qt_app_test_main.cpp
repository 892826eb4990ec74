#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
  // The tests draw and read pixels; they never need a real display. A run may give the
  // offscreen platform a screen of its own.
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  // Each test closes its own main window; that must not end the application under the tests.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
