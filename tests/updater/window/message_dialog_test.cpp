/*
 * Checks WrapMessage against a table of cases, each giving a text, a width and the expected
 * result, using a width function that counts one unit per UTF-8 character. The cases cover lines
 * that fit, breaks at spaces, the text's own CRLF breaks, paths broken after separators,
 * multi-byte characters and a zero width.
 */
#include "updater/window/message_dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace nur {
namespace {

// One unit per character, as a fixed-pitch font would measure.
int Characters(const std::string& line) {
  int count = 0;
  // A byte counts only when it is not a UTF-8 continuation byte (top bits 10), so "ñ", two bytes,
  // counts 1 and "ñña" counts 3.
  for (char c : line) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

TEST(WrapMessageTest, BreaksOnlyLinesTooWideAndKeepsEveryCharacter) {
  const struct {
    const char* what;
    std::string text;
    int max_width;
    std::string wrapped;
  } cases[] = {
      {"text that fits stays as it is", "Uno\r\n\r\nDos tres", 8, "Uno\r\n\r\nDos tres"},
      {"at spaces", "uno dos tres cuatro cinco seis", 10,
       "uno dos\r\ntres\r\ncuatro\r\ncinco seis"},
      {"each of the text's own lines on its own", "uno dos tres\r\n\r\ncuatro", 8,
       "uno dos\r\ntres\r\n\r\ncuatro"},
      {"a question that fits on a line stays whole", "Existe '/a/b'. ¿ Desea Actualizarlo ?", 24,
       "Existe '/a/b'.\r\n¿ Desea Actualizarlo ?"},
      {"a question wider than a line breaks at spaces", "¿ Desea Actualizarlo ?", 14,
       "¿ Desea\r\nActualizarlo ?"},
      {"a path after its separators, a name between characters, from beside the words before",
       "Archivo '/home/ana/datos/informe.txt'.", 12,
       "Archivo '/\r\nhome/ana/\r\ndatos/\r\ninforme.txt'\r\n."},
      {"a word that fits on a line of its own is not broken", "Archivo '/home/ana/'.", 13,
       "Archivo\r\n'/home/ana/'."},
      {"a Windows path", "C:\\Datos\\Programa.exe", 12, "C:\\Datos\\\r\nPrograma.exe"},
      {"never inside a character", "ñññññña", 4, "ññññ\r\nñña"},
      {"a line too narrow for one character still takes one", "ab", 0, "a\r\nb"},
  };
  for (const auto& c : cases) {
    // Each case's description goes into the failure message, so a failing row is named.
    EXPECT_EQ(WrapMessage(c.text, c.max_width, Characters), c.wrapped) << c.what;
  }
}

}  // namespace
}  // namespace nur
