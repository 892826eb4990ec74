/*
 * Tests how update list files are read: ClassifyLine's choice between blank, comment and entry;
 * ListReader's split into lines and entries; ListText's handling of byte order marks and UTF-16;
 * and CountEntries over a real file. Data goes from a ByteSource, optionally through ListText,
 * into ListReader. PieceSource serves text in reads of a fixed size, and the cases run with pieces
 * of 1, 2, 3 and 1 << 20 bytes. That shows line ends, marks and UTF-16 units are handled the same
 * wherever a read happens to end.
 */
#include "updater/update_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "sandbox.h"
#include "updater/file_services.h"
#include "updater/list_encoding.h"

namespace nur {
namespace {

using testing::Sandbox;
using testing::WriteFile;

// Spaces and control bytes such as tab and 0x1F make a line blank. A comment needs ';' as its very
// first byte, so leading blanks or a UTF-8 mark before the ';' make the line an entry.
TEST(ClassifyLineTest, DecidesBlankThenCommentThenEntry) {
  // clang-format off
  const struct {
    const char* line;
    LineKind kind;
  } cases[] = {
      {"", LineKind::Blank},           {" \t\x1f", LineKind::Blank},
      {";", LineKind::Comment},        {"; a,b", LineKind::Comment},
      {"  ;a,b", LineKind::Entry},     {"\t;", LineKind::Entry},
      {"a", LineKind::Entry},          {"\xEF\xBB\xBF;a", LineKind::Entry},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(ClassifyLine(c.line), c.kind) << c.line;
}

// Serves a text in pieces of a fixed size, so line ends can fall across block boundaries.
class PieceSource : public ByteSource {
 public:
  PieceSource(std::string text, size_t piece) : text_(std::move(text)), piece_(piece) {}
  size_t Read(char* buffer, size_t size) override {
    // Each read gives the smallest of the buffer size, the piece size and what remains, so it
    // returns 0 once the text is used up.
    const size_t n = std::min({size, piece_, text_.size() - pos_});
    std::memcpy(buffer, text_.data() + pos_, n);
    pos_ += n;
    return n;
  }

 private:
  std::string text_;
  size_t piece_;
  size_t pos_ = 0;
};

// Collects every line the reader yields for `text` served in pieces of `piece` bytes.
std::vector<std::string> ReadLines(const std::string& text, size_t piece) {
  PieceSource source(text, piece);
  ListReader reader(source);
  std::vector<std::string> lines;
  std::string line;
  while (reader.NextLine(line)) lines.push_back(line);
  return lines;
}

using Lines = std::vector<std::string>;

// CR, LF and CRLF each end a line, LF followed by CR is two line ends, and a last line needs no
// end. Byte 26 ends the list and drops everything after it, even in mid-line. NUL bytes stay
// inside a line, which is why that case's length is given explicitly.
TEST(ListReaderTest, SplitsLinesWhateverTheBlockBoundaries) {
  // clang-format off
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r", {"a"}},
      {"\r", {""}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r\n", {"a", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\r\n\nb", {"a", "", "b"}},           // only one LF belongs to a CR's line end
      {"a\nb\nc\n", {"a", "b", "c"}},         // lone LFs end lines too
      {"a\n\rb", {"a", "", "b"}},             // LF then CR: two line ends
      {"\n", {""}},
      {"a\rb\x1a" "c\rd", {"a", "b"}},       // byte 26 ends the list mid-line
      {"a\r\x1a" "b", {"a"}},
      {"\x1a" "a\r", {}},
      {std::string("a\0b\r", 4), {std::string("a\0b", 3)}},
  };
  // clang-format on
  for (const auto& c : cases) {
    // 1 << 20 is larger than any case, so that run receives the whole text in one read.
    for (const size_t piece : {1, 2, 3, 1 << 20}) {
      EXPECT_EQ(ReadLines(c.text, piece), c.lines) << "piece " << piece;
    }
  }
}

// The lines of a list file's bytes, through the mark and encoding handling.
std::vector<std::string> ReadListText(const std::string& bytes, size_t piece) {
  // ListText takes ownership of the raw source and returns another source giving the text after
  // the mark and any UTF-16 are handled.
  const std::unique_ptr<ByteSource> text = ListText(std::make_unique<PieceSource>(bytes, piece));
  ListReader reader(*text);
  std::vector<std::string> lines;
  std::string line;
  while (reader.NextLine(line)) lines.push_back(line);
  return lines;
}

// UTF-16 text: each char16_t written in the byte order asked for, behind its mark.
std::string Utf16(std::u16string_view text, bool little_endian) {
  // The mark is written in the same byte order as the units that follow.
  std::string bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t unit : text) {
    // Each UTF-16 unit is split into its low and high byte, then written in the order asked for.
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    bytes += little_endian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

// A mark counts only when it is whole and at the very start; part of a mark, or one further in, is
// kept as text. UTF-16 comes out as UTF-8. An unpaired surrogate or an odd last byte becomes
// U+FFFD, whose UTF-8 bytes are EF BF BD, and byte 26 ends a UTF-16 list as it does plain text.
TEST(ListTextTest, ReadsWhatEditorsSaveWhateverTheBlockBoundaries) {
  const std::string n_tilde = "\xC3\xB1", replacement = "\xEF\xBF\xBD";
  // clang-format off
  const struct {
    const char* what;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"no mark", "a\r\nb", {"a", "b"}},
      {"empty", "", {}},
      {"UTF-8 mark", "\xEF\xBB\xBF" "a\r\nb", {"a", "b"}},
      {"UTF-8 mark alone", "\xEF\xBB\xBF", {}},
      {"part of a mark is text", "\xEF\xBB" "x", {"\xEF\xBB" "x"}},
      {"a mark later is text", "a\r\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},
      {"UTF-16 LE", Utf16(u"a\r\n\u00F1\nb", true), {"a", n_tilde, "b"}},
      {"UTF-16 BE", Utf16(u"a\r\n\u00F1\nb", false), {"a", n_tilde, "b"}},
      {"UTF-16 mark alone", Utf16(u"", true), {}},
      {"surrogate pair", Utf16(u"\U0001F600", true), {"\xF0\x9F\x98\x80"}},
      {"high surrogate last", Utf16(u"a\xD83D", true), {"a" + replacement}},
      {"high surrogate before text", Utf16(u"\xD83D" u"a", false), {replacement + "a"}},
      {"lone low surrogate", Utf16(u"\xDE00" u"a", true), {replacement + "a"}},
      {"odd last byte", Utf16(u"a", true) + "b", {"a" + replacement}},
      {"byte 26 ends a UTF-16 list", Utf16(u"a\r\n\x1A" "b", true), {"a"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    for (const size_t piece : {1, 2, 3, 1 << 20}) {
      EXPECT_EQ(ReadListText(c.bytes, piece), c.lines) << c.what << ", piece " << piece;
    }
  }
}

TEST(ListTextTest, DecodesAUtf16ListLongerThanItsBlocks) {
  // Each "é" becomes two UTF-8 bytes, so the expected first line is 200000 bytes long.
  const std::u16string line(100000, u'\u00E9');
  std::string expected;
  for (size_t i = 0; i < line.size(); ++i) expected += "\xC3\xA9";
  EXPECT_EQ(ReadListText(Utf16(line + u"\r\ny", true), 1 << 20), (Lines{expected, "y"}));
}

TEST(ListReaderTest, ReadsALineLongerThanItsBlocks) {
  // The line is 300000 bytes; the reader has to keep gathering it across reads until the CRLF.
  const std::string long_line(300000, 'x');
  EXPECT_EQ(ReadLines(long_line + "\r\ny", 1 << 20), (Lines{long_line, "y"}));
}

TEST(ListReaderTest, NextEntryPassesOverBlankAndCommentLines) {
  // Served in 5-byte pieces. "  ;x" is an entry because its ';' is not the first byte, and the
  // final ";y" is a comment, so the third NextEntry finds nothing.
  PieceSource source("; note\r\n\r\n  \r  ;x\ra,b\r;y", 5);
  ListReader reader(source);
  std::string line;
  ASSERT_TRUE(reader.NextEntry(line));
  EXPECT_EQ(line, "  ;x");
  ASSERT_TRUE(reader.NextEntry(line));
  EXPECT_EQ(line, "a,b");
  EXPECT_FALSE(reader.NextEntry(line));
}

TEST(ListReaderTest, PassesReadErrorsOn) {
  struct FailingSource : ByteSource {
    // Each read throws, and the reader must let that exception reach the caller.
    size_t Read(char*, size_t) override { throw std::runtime_error("read failed"); }
  } source;
  ListReader reader(source);
  std::string line;
  EXPECT_THROW(reader.NextLine(line), std::runtime_error);
}

// CountEntries opens the file through FileServices, so marks, UTF-16 and byte 26 are handled as in
// the tests above. The UTF-16 case has its length given because of its NUL bytes, and byte 26 in
// the last case leaves two entries.
TEST(CountEntriesTest, CountsEntryLinesOfAListFile) {
  // clang-format off
  const struct {
    std::string text;
    int count;
  } cases[] = {
      {"", 0},
      {"; only\r\n\r\n \t \r\n;comments\r\n", 0},
      {"a,b\r\nc,d", 2},                      // the last line needs no end
      {"  ;x,y\r\n", 1},
      {"a\nb\nc\n", 3},                       // LF-only ends
      {";a\nb\nc\n", 2},
      {"\xEF\xBB\xBF;a\r\nb", 1},              // the mark does not hide the comment
      {std::string("\xFF\xFE;\0a\0\r\0\n\0b\0", 12), 1},  // UTF-16
      {"a\r\nb\x1a c\r\nd\r\n", 2},
  };
  // clang-format on
  Sandbox sandbox;
  const auto files = CreateNativeFileServices();
  for (const auto& c : cases) {
    // Each case rewrites the same file before it is counted.
    const std::string list = sandbox / "list.ini";
    WriteFile(list, c.text);
    EXPECT_EQ(CountEntries(*files, list), c.count) << c.text;
  }
}

}  // namespace
}  // namespace nur
