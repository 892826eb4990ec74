/*
 * Tests the text helpers used to split fields. Trim strips control bytes and blanks from both
 * ends, UpperAscii uppercases ASCII letters, FieldCount counts the fields a separator makes, and
 * ExtractField returns the trimmed field at a 1-based number. The parameterized cases pin down how
 * ExtractField numbers empty fields and that it returns empty text for numbers out of range.
 */
#include "updater/fields.h"

#include <gtest/gtest.h>

#include <string_view>

namespace nur {
namespace {

TEST(TrimTest, RemovesBytesUpTo32AtBothEndsOnly) {
  EXPECT_EQ(Trim(" \t\r\n\x01 a b\x1f "), "a b");
  // The explicit length keeps the NUL bytes, where a plain literal would end at the first one.
  EXPECT_EQ(Trim(std::string_view("\0x\0", 3)), "x");
  EXPECT_EQ(Trim("  \t "), "");
  // Bytes above 127 are text, whatever the signedness of char.
  EXPECT_EQ(Trim("\xA0x\xFF"), "\xA0x\xFF");
}

TEST(UpperAsciiTest, ChangesOnlyTheLettersAToZ) {
  EXPECT_EQ(UpperAscii("az-AZ 09 {`\xE1\xF1"), "AZ-AZ 09 {`\xE1\xF1");
}

TEST(FieldCountTest, CountsEverySeparator) {
  // A count is one more than the number of separators, so empty text still holds one field.
  EXPECT_EQ(FieldCount("", ','), 1);
  EXPECT_EQ(FieldCount("a,,b", ','), 3);
  // Three backslashes give four fields, the last one empty after the trailing separator.
  EXPECT_EQ(FieldCount("C:\\Prog\\Sub\\", '\\'), 4);
}

struct FieldCase {
  const char* text;
  int index;
  const char* expected;
};

class ExtractFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ExtractFieldTest, FindsTheNumberedField) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(ExtractField(c.index, c.text, ','), c.expected) << c.text << " #" << c.index;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractFieldTest,
    ::testing::Values(FieldCase{"C:\\Prog\\a.exe , D:\\Upd\\ , c", 1, "C:\\Prog\\a.exe"},
                      FieldCase{"C:\\Prog\\a.exe , D:\\Upd\\ , c", 2, "D:\\Upd\\"},
                      FieldCase{"C:\\Prog\\a.exe , D:\\Upd\\ , c", 3, "c"},
                      FieldCase{"a,,b", 2, "b"},        // empty fields after the first take no number
                      FieldCase{"a,,b", 3, ""},
                      FieldCase{"a,b,", 3, ""},
                      FieldCase{",a", 1, ""},           // the first field counts even when empty
                      FieldCase{",a", 2, "a"},
                      FieldCase{"a, ,b", 2, ""},        // a field of blanks keeps its number
                      FieldCase{"a, ,b", 3, "b"},
                      FieldCase{"abc", 1, "abc"},
                      FieldCase{"abc", 2, ""},
                      FieldCase{"abc", 0, ""},
                      FieldCase{"abc", -1, ""},
                      FieldCase{"", 1, ""},
                      FieldCase{"\t x \t", 1, "x"},
                      FieldCase{",,,", 1, ""},
                      FieldCase{",,,", 2, ""}));
// clang-format on

TEST(ExtractFieldTest, TakesTheLastFolderOfAFolderPart) {
  // The fields here are C:, Prog, Sub and a trailing empty one, so number 3 is the last folder
  // name.
  EXPECT_EQ(ExtractField(3, "C:\\Prog\\Sub\\", '\\'), "Sub");
  EXPECT_EQ(ExtractField(1, "C:\\", '\\'), "C:");
}

}  // namespace
}  // namespace nur
