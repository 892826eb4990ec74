#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "updater/file_date.h"

namespace nur {

// An open file read from its start. Errors are thrown as std::exceptions whose message names
// the file and the system's reason.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `size` bytes into `buffer`; returns how many, 0 only at the end of the file.
  virtual size_t Read(char* buffer, size_t size) = 0;
};

// What stands at a path, found with one look-up.
struct PathInfo {
  enum class Kind { None, File, Folder };
  Kind kind = Kind::None;
  FileDate date = kNoFileDate;  // the file's date when kind is File

  bool IsFile() const { return kind == Kind::File; }
  bool IsFolder() const { return kind == Kind::Folder; }
};

enum class ReplaceResult {
  Replaced,
  TargetNotReplaced,  // the target cannot give way to the copy; it is as it was
  CopyFailed,         // the copy could not be made; the target is as it was
};

// The file system as the updater sees it; tests put a fake in front of the real one.
class FileServices {
 public:
  virtual ~FileServices() = default;

  // A file is a regular file (or a link to one) whose last-write time has a file date; anything
  // else that is not a folder counts as nothing. An empty path is nothing.
  virtual PathInfo Examine(const std::string& path) = 0;

  // Throws when the file cannot be opened.
  virtual std::unique_ptr<ByteSource> OpenForReading(const std::string& path) = 0;

  // Puts a copy of `source` (content and last-write time) at `target`, whether or not a file is
  // there, without ever leaving `target` half-written: the copy is completed beside the target
  // first and then takes its place in one step. A file at `target` keeps its owner and
  // permissions (its attributes on Windows); a new one takes the source's. A link at `target`
  // is itself replaced: nothing is written where it points. `between_steps` is called after
  // every megabyte copied and while the copy is flushed to disk, so that a caller can keep its
  // window answering during a long copy.
  virtual ReplaceResult ReplaceWithCopy(const std::string& source, const std::string& target,
                                        const std::function<void()>& between_steps) = 0;
};

std::unique_ptr<FileServices> CreateNativeFileServices();

}  // namespace nur
