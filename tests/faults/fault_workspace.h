#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "updater/update_host.h"

namespace nur::testing {

// Answers every question with Yes and keeps the messages shown, in order.
class YesHost : public UpdateHost {
 public:
  explicit YesHost(std::string executable) : executable_(std::move(executable)) {}
  std::string ExecutablePath() const override { return executable_; }
  std::vector<std::string> Arguments() const override { return {}; }
  void SetLabelCaption(const std::string&) override {}
  void SetProgressMin(int) override {}
  void SetProgressMax(int) override {}
  void SetProgressPosition(int) override {}
  void ProcessPendingEvents() override {}
  void Pause(int) override {}
  DialogButton ShowMessage(const std::string& text, MessageType type,
                           const std::vector<DialogButton>&) override {
    if (type == MessageType::Confirmation) return DialogButton::Yes;
    messages.push_back(text);
    return DialogButton::Ok;
  }
  void Close() override { closed = true; }

  std::vector<std::string> messages;  // every message except the questions
  bool closed = false;

 private:
  std::string executable_;
};

// One file of the list: its old version at the target, its new one at the source.
struct ListedFile {
  std::string name;
  std::string old_content;
  std::string new_content;
};

// A file's bytes and last-write time, as a check of "nothing lost" compares them.
struct FileState {
  bool exists = false;
  std::string content;
  struct timespec modified {};
  bool operator==(const FileState& other) const;
  bool Is(const std::string& expected_content, time_t expected_time) const;
};
FileState StateOf(const std::string& path);

inline constexpr time_t kOldTime = 1600000000;  // every old target's time
inline constexpr time_t kNewTime = 1600000100;  // every source's time

// The program folder `program` holds the list; the targets lie in `local`, the sources in
// `share` (all absolute). Each file named by the list has an old version and a newer copy.
class FaultWorkspace {
 public:
  FaultWorkspace(std::string program, std::string local, std::string share,
                 std::vector<ListedFile> files);

  // Writes the targets' old versions, the sources and the list (with the create flag).
  void Lay() const;
  // Puts every target back to its old version.
  void LayTargets() const;
  std::string Executable() const { return program_ + "/NURActualiza"; }
  std::string Target(size_t i) const { return local_ + "/" + files_[i].name; }
  std::string Source(size_t i) const { return share_ + "/" + files_[i].name; }

  // Every target is exactly its old or its new version (content and time) and every source as
  // laid; returns how many targets hold the new version. Reports any mix as a test failure.
  size_t ExpectNothingLost() const;
  // Targets before `first_old` hold the new version, the rest the old one.
  void ExpectReplacedUpTo(size_t first_old) const;
  std::vector<std::string> Temporaries() const;

  const std::vector<ListedFile>& Files() const { return files_; }

 private:
  std::string program_, local_, share_;
  std::vector<ListedFile> files_;
};

// A tmpfs of the given size at `folder`, detached when the test ends.
class SmallMount {
 public:
  SmallMount(const std::string& folder, const std::string& size);
  ~SmallMount();
  SmallMount(const SmallMount&) = delete;
  SmallMount& operator=(const SmallMount&) = delete;
  bool mounted() const { return mounted_; }
  bool MakeReadOnly();

 private:
  std::string folder_;
  bool mounted_ = false;
};

// The copy warning and the replace warning for a file name.
std::string CopyWarning(const std::string& name);
std::string ReplaceWarning(const std::string& name);

}  // namespace nur::testing
