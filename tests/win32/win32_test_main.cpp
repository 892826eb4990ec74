#include <gtest/gtest.h>

#include "platform/win32/win32_com.h"

// The main window decodes its logo with the system's imaging component, which needs COM.
int main(int argc, char** argv) {
  const nur::win32::ComApartment com;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
