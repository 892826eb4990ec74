#include <gtest/gtest.h>

#include "updater/text_decoding.h"

namespace nur {
namespace {

TEST(DecodeListLineTest, KeepsUtf8AndReadsAnythingElseAsCodePage1252) {
  // clang-format off
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"C:\\Prog\\a.exe,D:\\Upd\\,c", "C:\\Prog\\a.exe,D:\\Upd\\,c"},
      {"A\xC3\xB1o", "A\xC3\xB1o"},                          // UTF-8 "Año" stays
      {"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
      {"A\xF1o", "A\xC3\xB1o"},                              // code page 1252 "Año"
      {"\x80\x9F", "\xE2\x82\xAC\xC5\xB8"},                  // euro sign, Y with diaeresis
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // unassigned
      {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
      {"\xC3\xB1\xF1", "\xC3\x83\xC2\xB1\xC3\xB1"},          // one bad byte: the whole line
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                      // overlong form
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},      // surrogate
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},  // above U+10FFFF
      {"x\xC3", "x\xC3\x83"},                                // cut sequence at the end
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(DecodeListLine(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace nur
