#include "updater/update_list.h"

#include <cstring>

#include "updater/fields.h"
#include "updater/file_services.h"
#include "updater/list_encoding.h"

namespace nur {
namespace {

constexpr size_t kBlockSize = size_t{64} * 1024;
constexpr char kEndOfList = 26;

// The first CR, LF or byte 26 in [begin, end), or end. Memchr scans over a shrinking range
// rather than a byte loop: a list may have a hundred thousand lines, and each is read twice
// (counted, then walked).
const char* LineStop(const char* begin, const char* end) {
  const char* stop = end;
  for (const char byte : {'\n', '\r', kEndOfList}) {
    const void* found = std::memchr(begin, byte, static_cast<size_t>(stop - begin));
    if (found != nullptr) stop = static_cast<const char*>(found);
  }
  return stop;
}

}  // namespace

LineKind ClassifyLine(std::string_view line) {
  if (Trim(line).empty()) return LineKind::Blank;
  if (line.front() == ';') return LineKind::Comment;
  return LineKind::Entry;
}

ListReader::ListReader(ByteSource& source) : source_(source), buffer_(kBlockSize) {}

bool ListReader::Fill() {
  if (ended_) return false;
  pos_ = 0;
  end_ = source_.Read(buffer_.data(), buffer_.size());
  ended_ = end_ == 0;
  return !ended_;
}

bool ListReader::NextLine(std::string& line) {
  line.clear();
  bool has_line = false;  // a line exists once it has a byte or a line end
  while (pos_ < end_ || Fill()) {
    if (after_cr_) {
      after_cr_ = false;
      if (buffer_[pos_] == '\n') {
        ++pos_;
        continue;
      }
    }
    const char* begin = buffer_.data() + pos_;
    const char* end = buffer_.data() + end_;
    const char* stop = LineStop(begin, end);
    line.append(begin, stop);
    has_line = has_line || stop != begin;
    if (stop == end) {
      pos_ = end_;
    } else if (*stop == '\r' || *stop == '\n') {
      pos_ = static_cast<size_t>(stop - buffer_.data()) + 1;
      after_cr_ = *stop == '\r';
      return true;
    } else {  // byte 26: nothing after it is read
      pos_ = end_;
      ended_ = true;
      return has_line;
    }
  }
  return has_line;
}

bool ListReader::NextEntry(std::string& line) {
  while (NextLine(line)) {
    if (ClassifyLine(line) == LineKind::Entry) return true;
  }
  return false;
}

int CountEntries(FileServices& files, const std::string& list_path) {
  const std::unique_ptr<ByteSource> source = OpenList(files, list_path);
  ListReader reader(*source);
  std::string line;
  int count = 0;
  while (reader.NextEntry(line)) ++count;
  return count;
}

}  // namespace nur
