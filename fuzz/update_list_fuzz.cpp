// Arbitrary bytes as an update list: the line reader, the field routines, the decoding, the display
// path and the whole pass over a file system made up from the names the list holds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "updater/fields.h"
#include "updater/list_encoding.h"
#include "updater/paths.h"
#include "updater/text_decoding.h"
#include "updater/update_list.h"
#include "updater/update_pass.h"

namespace nur {
namespace {

// Aborts the run so that libFuzzer keeps the input; a broken property is a crash like any other.
void Require(bool condition) {
  if (!condition) std::abort();
}

// Its own loose check, independent of the program's strict one.
bool LooksLikeUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80         ? 1
                          : (lead >> 5) == 6  ? 2
                          : (lead >> 4) == 14 ? 3
                          : (lead >> 3) == 30 ? 4
                                              : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Hands out the bytes in pieces of a size taken from the input, so that line ends, CR LF pairs and
// byte 26 fall on every possible boundary of the reader's buffer.
class PieceSource final : public ByteSource {
 public:
  PieceSource(std::string_view bytes, size_t piece) : bytes_(bytes), piece_(piece) {}
  size_t Read(char* buffer, size_t size) override {
    const size_t count = std::min({size, piece_, bytes_.size()});
    std::copy_n(bytes_.data(), count, buffer);
    bytes_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view bytes_;
  size_t piece_;
};

constexpr char kExecutable[] = "/app/NURActualiza";
constexpr char kList[] = "/app/NURActualiza.ini";

size_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

// A file system decided by the names asked for: each path is a file, a folder or nothing, files
// carry a date, and replacing succeeds or fails in either way, all from a hash of the path.
class MadeUpFiles final : public FileServices {
 public:
  MadeUpFiles(std::string_view list, size_t piece) : list_(list), piece_(piece) {}

  PathInfo Examine(const std::string& path) override {
    if (path == kList) return {PathInfo::Kind::File, 40000.0};
    if (path.empty()) return {};
    const size_t hash = Hash(path);
    switch (hash % 3) {
      case 0: return {};
      case 1: return {PathInfo::Kind::Folder};
      default: return {PathInfo::Kind::File, 30000.0 + static_cast<double>(hash % 7)};
    }
  }

  std::unique_ptr<ByteSource> OpenForReading(const std::string& path) override {
    Require(path == kList);
    return std::make_unique<PieceSource>(list_, piece_);
  }

  ReplaceResult ReplaceWithCopy(const std::string& source, const std::string& target,
                                const std::function<void()>&) override {
    Require(!source.empty() && !target.empty());
    return static_cast<ReplaceResult>(Hash(source + target) % 3);
  }

 private:
  std::string_view list_;
  size_t piece_;
};

// Answers every dialog from a hash of its text and checks what the pass asks of the window.
class MadeUpHost final : public UpdateHost {
 public:
  explicit MadeUpHost(bool create_all) : create_all_(create_all) {}

  std::string ExecutablePath() const override { return kExecutable; }
  std::vector<std::string> Arguments() const override {
    if (create_all_) return {" -createall "};
    return {};
  }
  void SetLabelCaption(const std::string& caption) override { Require(LooksLikeUtf8(caption)); }
  void SetProgressMin(int value) override { Require(value == 0); }
  void SetProgressMax(int value) override {
    Require(value >= 0);
    max_ = value;
  }
  void SetProgressPosition(int value) override { Require(value >= 0 && value <= max_); }
  void ProcessPendingEvents() override {}
  void Pause(int milliseconds) override { Require(milliseconds >= 0 && milliseconds <= 250); }
  DialogButton ShowMessage(const std::string& text, MessageType,
                           const std::vector<DialogButton>& buttons) override {
    Require(LooksLikeUtf8(text) && !buttons.empty());
    return buttons[Hash(text) % buttons.size()];
  }
  void Close() override {}

 private:
  bool create_all_;
  int max_ = 0;
};

void CheckFields(std::string_view line) {
  const int count = FieldCount(line, ',');
  Require(count >= 1 && static_cast<size_t>(count) <= line.size() + 1);
  // Every index that can matter, without going over all fields of a line of thousands of ",".
  for (const int index : {-1, 0, 1, 2, 3, 4, count - 1, count, count + 1}) {
    const std::string field = ExtractField(index, line, ',');
    Require(field == Trim(field));
    Require(field.size() <= line.size());
  }
  const std::string decoded = DecodeListLine(line);
  Require(LooksLikeUtf8(decoded));
  for (const PathSyntax syntax : {PathSyntax::Windows, PathSyntax::Posix}) {
    const std::string shown = DisplayPath(decoded, syntax);
    Require(shown.size() <= decoded.size() + 4);
    Require(FolderPart(decoded, syntax).size() + FileName(decoded, syntax).size() ==
            decoded.size());
  }
}

}  // namespace
}  // namespace nur

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace nur;
  if (size < 1) return 0;
  // The first byte chooses how the list is handed out and whether "-CREATEALL" is given.
  const size_t piece = 1 + (data[0] & 0x7F) * 97;
  const bool create_all = (data[0] & 0x80) != 0;
  const std::string_view list(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::unique_ptr<ByteSource> text = ListText(std::make_unique<PieceSource>(list, piece));
  ListReader reader(*text);
  std::string line;
  while (reader.NextLine(line)) {
    Require(line.find_first_of("\r\n\x1a") == std::string::npos);
    CheckFields(line);
  }

  MadeUpFiles files(list, piece);
  MadeUpHost host(create_all);
  FormShow(host, files);
  return 0;
}
