#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nur {

class ByteSource;
class FileServices;

enum class LineKind { Blank, Comment, Entry };
LineKind ClassifyLine(std::string_view line);

// Reads the list line by line: a line ends at CR LF, CR or LF (a path cannot hold a line
// break, and each editor ends lines its own way), the last line needs no end, and the first
// byte 26 ends the list.
class ListReader {
 public:
  explicit ListReader(ByteSource& source);

  // False at the end of the list.
  bool NextLine(std::string& line);
  // Passes over blank and comment lines; false at the end of the list.
  bool NextEntry(std::string& line);

 private:
  bool Fill();

  ByteSource& source_;
  std::vector<char> buffer_;
  size_t pos_ = 0;
  size_t end_ = 0;
  bool ended_ = false;     // physical end or byte 26 reached
  bool after_cr_ = false;  // an LF right here still belongs to the last line end
};

// The number of entry lines in the list (opened with OpenList). Throws when the list cannot be
// opened or read.
int CountEntries(FileServices& files, const std::string& list_path);

}  // namespace nur
