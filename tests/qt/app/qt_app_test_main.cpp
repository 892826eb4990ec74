#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
  // The tests draw and read pixels; they never need a real display. Their screen is 1024 x 768,
  // the smallest desktops have and the size of the virtual displays the other tests use: the
  // dialogs' width depends on it.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" NUR_TEST_SCREEN);
  QApplication application(argc, argv);
  // Each test closes its own main window; that must not end the application under the tests.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
