/*
 * Splits and cleans lines of the list as raw bytes. Trim drops control bytes and spaces at both
 * ends, UpperAscii folds a to z, and FieldCount and ExtractField count and pick fields delimited
 * by a separator.
 */
#include "updater/fields.h"

#include <algorithm>

namespace nur {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

int FieldCount(std::string_view text, char separator) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), separator));
}

std::string ExtractField(int index, std::string_view text, char separator) {
  if (index < 1) return {};
  int number = 0;
  size_t start = 0;
  for (;;) {
    const size_t stop = std::min(text.find(separator, start), text.size());
    const std::string_view piece = text.substr(start, stop - start);
    // With ',', "a,,b" gives "b" at index 2 because the empty piece takes no number; ",b" gives an
    // empty first field and "b" at index 2.
    if (number == 0 || !piece.empty()) {
      if (++number == index) return std::string(Trim(piece));
    }
    if (stop == text.size()) return {};
    start = stop + 1;
  }
}

}  // namespace nur
