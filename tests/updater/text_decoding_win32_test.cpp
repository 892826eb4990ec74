#include <gtest/gtest.h>
#include <windows.h>

#include "updater/text_decoding.h"
#include "updater/wide_text_win32.h"

namespace nur {
namespace {

TEST(DecodeListLineTest, KeepsUtf8AndReadsAnythingElseInTheAnsiCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "the cases are written for ANSI code page 1252";
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"", ""},
      {"C:\\Prog\\a.exe,D:\\Upd\\,c", "C:\\Prog\\a.exe,D:\\Upd\\,c"},
      {"A\xF1o", "A\xC3\xB1o"},                            // "Año"
      {"\x80\x9F", "\xE2\x82\xAC\xC5\xB8"},                // euro sign, Y with diaeresis
      {"A\xC3\xB1o", "A\xC3\xB1o"},                        // valid UTF-8 is kept
      {"A\xC3\xB1o \xF1", "A\xC3\x83\xC2\xB1o \xC3\xB1"},  // one stray byte: all code page
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeListLine(c.bytes), c.text) << c.bytes;
}

TEST(WideTextTest, Utf8AndUtf16HoldTheSameText) {
  const std::string utf8 = "C:\\A\xC3\xB1o\\\xF0\x9F\x98\x80.txt";  // beyond 16 bits as well
  EXPECT_EQ(WideFromUtf8(utf8), L"C:\\A\u00F1o\\\U0001F600.txt");
  EXPECT_EQ(Utf8FromWide(WideFromUtf8(utf8)), utf8);
  EXPECT_EQ(WideFromUtf8(""), L"");
}

}  // namespace
}  // namespace nur
