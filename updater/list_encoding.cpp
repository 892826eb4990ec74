/*
 * Wraps a byte source so that the list reader gets either UTF-8 or the bytes unchanged. The first
 * Read calls Start, which fills head_ until it holds at least three bytes or the source ends, then
 * picks the encoding from a leading mark. ReadRaw hands out the rest of head_ before reading the
 * wrapped source again, and both paths draw on it. Plain bytes go straight out; UTF-16 goes
 * through DecodeMore and Decode, which fill decoded_ for Read to copy out piece by piece.
 */
#include "updater/list_encoding.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "updater/text_decoding.h"

namespace nur {
namespace {

constexpr size_t kBlockSize = size_t{64} * 1024;
constexpr char32_t kReplacement = 0xFFFD;

enum class Encoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

class ListTextSource final : public ByteSource {
 public:
  explicit ListTextSource(std::unique_ptr<ByteSource> raw) : raw_(std::move(raw)) {}

  size_t Read(char* buffer, size_t size) override {
    // The mark is looked for on the first Read, so constructing the wrapper reads nothing from the
    // source.
    if (!started_) Start();
    if (encoding_ == Encoding::Bytes) return ReadRaw(buffer, size);
    // A loop, because one block can decode to nothing. For example, a block of a single byte
    // leaves whole at 0, and that byte is carried over.
    while (decoded_pos_ == decoded_.size()) {
      if (!DecodeMore()) return 0;
    }
    const size_t n = std::min(size, decoded_.size() - decoded_pos_);
    std::memcpy(buffer, decoded_.data() + decoded_pos_, n);
    decoded_pos_ += n;
    return n;
  }

 private:
  // Reads the first block, which may start with a mark; what follows the mark is served first.
  void Start() {
    started_ = true;
    constexpr size_t kLongestMark = 3;
    head_.resize(kBlockSize);
    size_t got = 0;
    // The wrapped source may return fewer bytes than asked, so reads repeat until three bytes are
    // in hand or it ends. A source giving one byte per read takes three reads.
    while (got < kLongestMark) {
      const size_t n = raw_->Read(head_.data() + got, head_.size() - got);
      if (n == 0) break;
      got += n;
    }
    head_.resize(got);
    const auto starts_with = [&](std::string_view mark) {
      return std::string_view(head_).substr(0, mark.size()) == mark;
    };
    // The UTF-8 mark only moves head_pos_ past it; the encoding stays Bytes, so the rest passes
    // byte for byte.
    if (starts_with("\xEF\xBB\xBF")) {
      head_pos_ = 3;
    } else if (starts_with("\xFF\xFE")) {
      encoding_ = Encoding::Utf16LittleEndian;
      head_pos_ = 2;
    } else if (starts_with("\xFE\xFF")) {
      encoding_ = Encoding::Utf16BigEndian;
      head_pos_ = 2;
    }
  }

  size_t ReadRaw(char* buffer, size_t size) {
    // Bytes read into head_ while looking for the mark are served first, so none of them are lost.
    if (head_pos_ < head_.size()) {
      const size_t n = std::min(size, head_.size() - head_pos_);
      std::memcpy(buffer, head_.data() + head_pos_, n);
      head_pos_ += n;
      return n;
    }
    return raw_->Read(buffer, size);
  }

  // Decodes the next block of UTF-16 into `decoded_`; false once everything is decoded. A unit
  // split across blocks and a surrogate pair split across blocks are carried over; a surrogate
  // without its partner, or a lone last byte, becomes U+FFFD.
  bool DecodeMore() {
    if (finished_) return false;
    decoded_.clear();
    decoded_pos_ = 0;
    units_.resize(kBlockSize);
    // New bytes go behind a carried odd byte, which DecodeMore has already moved to units_[0].
    const size_t got = ReadRaw(units_.data() + carried_bytes_, units_.size() - carried_bytes_);
    if (got == 0) {
      finished_ = true;
      // At the end, a waiting high surrogate or an odd last byte yields a single U+FFFD, even when
      // both are present.
      if (high_surrogate_ != 0 || carried_bytes_ != 0) AppendUtf8(decoded_, kReplacement);
      return !decoded_.empty();
    }
    const size_t bytes = carried_bytes_ + got;
    // For example, 1 carried byte plus 4 read makes 5 bytes: whole is 4, two units are decoded,
    // and the fifth byte is carried over.
    const size_t whole = bytes - bytes % 2;
    for (size_t i = 0; i < whole; i += 2) {
      const auto first = static_cast<unsigned char>(units_[i]);
      const auto second = static_cast<unsigned char>(units_[i + 1]);
      // In little-endian the first byte is the low one. The bytes 41 00 give 0x0041 there, but
      // 0x4100 in big-endian.
      const char32_t unit = encoding_ == Encoding::Utf16LittleEndian
                                ? char32_t(first | second << 8)
                                : char32_t(second | first << 8);
      Decode(unit);
    }
    carried_bytes_ = bytes - whole;
    if (carried_bytes_ != 0) units_[0] = units_[whole];
    return true;
  }

  void Decode(char32_t unit) {
    if (high_surrogate_ != 0) {
      const char32_t high = high_surrogate_;
      high_surrogate_ = 0;
      if (IsLowSurrogate(unit)) {
        // For example, 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        AppendUtf8(decoded_, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        return;
      }
      // The high surrogate had no partner, so it becomes U+FFFD. The current unit then falls
      // through and is decoded on its own rather than dropped.
      AppendUtf8(decoded_, kReplacement);
    }
    if (IsHighSurrogate(unit)) {
      high_surrogate_ = unit;
    } else {
      // A low surrogate with no high one before it is replaced as well.
      AppendUtf8(decoded_, IsLowSurrogate(unit) ? kReplacement : unit);
    }
  }

  std::unique_ptr<ByteSource> raw_;
  bool started_ = false;
  Encoding encoding_ = Encoding::Bytes;
  std::string head_;  // the first block, read to find a mark
  size_t head_pos_ = 0;
  std::vector<char> units_;  // UTF-16 bytes read, a carried byte first
  size_t carried_bytes_ = 0;
  char32_t high_surrogate_ = 0;  // waiting for its low surrogate
  std::string decoded_;
  size_t decoded_pos_ = 0;
  bool finished_ = false;
};

}  // namespace

std::unique_ptr<ByteSource> ListText(std::unique_ptr<ByteSource> raw) {
  return std::make_unique<ListTextSource>(std::move(raw));
}

std::unique_ptr<ByteSource> OpenList(FileServices& files, const std::string& path) {
  return ListText(files.OpenForReading(path));
}

}  // namespace nur
