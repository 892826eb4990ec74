#pragma once

#include <memory>
#include <string>

#include "updater/file_services.h"

namespace nur {

// The update list's bytes as the list reader takes them, whatever editor saved the list: a
// UTF-8 byte-order mark is dropped, and a list that starts with a UTF-16 mark (little- or
// big-endian) is decoded to UTF-8; any other list is passed on byte for byte. Read errors of
// `raw` pass through.
std::unique_ptr<ByteSource> ListText(std::unique_ptr<ByteSource> raw);

// Opens the list at `path` through ListText. Throws when it cannot be opened.
std::unique_ptr<ByteSource> OpenList(FileServices& files, const std::string& path);

}  // namespace nur
