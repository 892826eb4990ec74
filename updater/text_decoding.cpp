/*
 * Checks and writes UTF-8 for the list's lines. IsValidUtf8 steps through s one sequence at a time
 * and fails at the first malformed one. DecodeListLine keeps a valid line unchanged and hands any
 * other line to the platform's DecodeLegacyText.
 */
#include "updater/text_decoding.h"

#include <cstdint>

namespace nur {
namespace {

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0 when it is not one
// (overlong forms, surrogates and code points above U+10FFFF included).
size_t Utf8SequenceLength(std::string_view s) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length;
  // Narrowing the second byte is what rejects bad forms. E0 needs A0..BF (no overlong 3-byte
  // form), ED needs 80..9F (no surrogates: ED A0 80 would be U+D800), F0 needs 90..BF (no overlong
  // 4-byte form), and F4 needs 80..8F (nothing above U+10FFFF). Leads C0, C1 and F5 and above fall
  // to the else branch.
  uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size test comes first, so a sequence cut off at the end returns 0 without reading past s.
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view s) {
  while (!s.empty()) {
    const size_t length = Utf8SequenceLength(s);
    // An empty string is valid: the loop never runs.
    if (length == 0) return false;
    s.remove_prefix(length);
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    // U+00E9: 0xC0|(0xE9>>6) = C3 and 0x80|(0xE9&0x3F) = A9.
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

std::string DecodeListLine(std::string_view bytes) {
  // A pure ASCII line is valid UTF-8, so it is never passed to legacy decoding.
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return DecodeLegacyText(bytes);
}

}  // namespace nur
