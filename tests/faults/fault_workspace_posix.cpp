/*
 * Lays out the fault tests' files and checks afterwards that no target was left half-written. Lay
 * writes the folders, the sources, the old targets and the update list, and it must come before
 * the first run. LayTargets resets only the targets between runs and keeps the sources and the
 * list. The checks read each file with lstat and compare its whole content and nanosecond
 * modification time against the laid versions. SmallMount puts a size-limited tmpfs at a folder,
 * and the two warning builders give the exact message texts.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>

#include "fault_workspace.h"
#include "sandbox.h"

namespace nur::testing {

// Nanoseconds are compared as well as seconds, so a time set only to the second does not match one
// carrying a fraction.
bool FileState::operator==(const FileState& other) const {
  return exists == other.exists && content == other.content &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

FileState StateOf(const std::string& path) {
  struct stat info {};
  // lstat, not stat: a symbolic link or any non-regular file at the path counts as no file and
  // yields the default state with exists false.
  if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  // Read in one call: the kill test reads many large files.
  std::string content(static_cast<size_t>(info.st_size), '\0');
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // An open failure gives -1 and a short read gives fewer bytes; either one fails the EXPECT
  // below.
  const ssize_t got = fd < 0 ? -1 : read(fd, content.data(), content.size());
  if (fd >= 0) close(fd);
  EXPECT_EQ(got, info.st_size) << path;
  return {true, std::move(content), info.st_mtim};
}

bool FileState::Is(const std::string& expected_content, time_t expected_time) const {
  // The expected second must match and the nanoseconds must be zero.
  return exists && content == expected_content && modified.tv_sec == expected_time &&
         modified.tv_nsec == 0;
}

FaultWorkspace::FaultWorkspace(std::string program, std::string local, std::string share,
                               std::vector<ListedFile> files)
    : program_(std::move(program)),
      local_(std::move(local)),
      share_(std::move(share)),
      files_(std::move(files)) {}

void FaultWorkspace::LayTargets() const {
  MakeFolder(local_);
  for (size_t i = 0; i < files_.size(); ++i) {
    WriteFile(Target(i), files_[i].old_content);
    SetModified(Target(i), kOldTime);
  }
}

void FaultWorkspace::Lay() const {
  // The local folder is made by LayTargets, which the kill test also calls on its own between
  // runs.
  for (const std::string& folder : {program_, share_}) MakeFolder(folder);
  LayTargets();
  // The list starts with a comment line, so the pass must skip it.
  std::string list = "; every file of the local folder\r\n";
  for (size_t i = 0; i < files_.size(); ++i) {
    WriteFile(Source(i), files_[i].new_content);
    SetModified(Source(i), kNewTime);
    // Each entry names the share folder with a final separator, so the source keeps the target's
    // name. It carries the create flag c, and blanks sit around the commas.
    list += Target(i) + " , " + share_ + "/ , c\r\n";
  }
  WriteFile(program_ + "/NURActualiza.ini", list);
}

size_t FaultWorkspace::ExpectNothingLost() const {
  size_t replaced = 0;
  for (size_t i = 0; i < files_.size(); ++i) {
    const FileState target = StateOf(Target(i));
    const bool is_new = target.Is(files_[i].new_content, kNewTime);
    EXPECT_TRUE(is_new || target.Is(files_[i].old_content, kOldTime))
        << Target(i) << ": " << target.content.size() << " bytes, time " << target.modified.tv_sec;
    if (is_new) ++replaced;
    // A source must also come through unchanged in both content and time.
    EXPECT_TRUE(StateOf(Source(i)).Is(files_[i].new_content, kNewTime)) << Source(i) << " changed";
  }
  return replaced;
}

void FaultWorkspace::ExpectReplacedUpTo(size_t first_old) const {
  for (size_t i = 0; i < files_.size(); ++i) {
    // Targets with an index below first_old must be new and the rest old; first_old 0 means none
    // were replaced.
    const bool replaced = i < first_old;
    const ListedFile& file = files_[i];
    EXPECT_TRUE(replaced ? StateOf(Target(i)).Is(file.new_content, kNewTime)
                         : StateOf(Target(i)).Is(file.old_content, kOldTime))
        << Target(i) << " should hold its " << (replaced ? "new" : "old") << " version";
  }
}

std::vector<std::string> FaultWorkspace::Temporaries() const { return TemporaryFilesIn(local_); }

SmallMount::SmallMount(const std::string& folder, const std::string& size) : folder_(folder) {
  MakeFolder(folder);
  // Mounting fails without the needed privileges, which leaves mounted_ false; the kill test then
  // uses the plain sandbox path.
  mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

SmallMount::~SmallMount() {
  // MNT_DETACH unmounts even while files on the tmpfs are still open.
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
}

bool SmallMount::MakeReadOnly() {
  // Remounts the same tmpfs read-only; the files already on it stay readable.
  return mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

std::string CopyWarning(const std::string& name) {
  return "No Se pudo Copiar el Archivo '" + name +
         "'.\r\n\r\nSe Conserva la Versión Anterior. Corra de Nuevo la Verificación de Nuevas "
         "Versiones.";
}

std::string ReplaceWarning(const std::string& name) {
  return "No Se puede Actualizar el Archivo '" + name +
         "'.\r\n\r\nVerifique que No se Encuentre en Uso y Corra de Nuevo la Verificación de "
         "Nuevas Versiones.";
}

}  // namespace nur::testing
