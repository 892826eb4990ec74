/*
 * Runs one update pass over NURActualiza.ini beside the executable. Run first checks that the list
 * exists. It then counts the entries to size the progress bar and choose the per-file pause, and
 * reads the list again entry by entry. ProcessEntry skips an entry whose target or source cannot
 * be found. Otherwise it shows the path, compares dates and asks unless yes_to_all_ is set, and
 * Replace copies the file. The first Step holding a code stops the walk and becomes the exit code.
 * RunUpdatePass writes any escaping exception to the record before rethrowing it.
 */
#include "updater/update_pass.h"

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "updater/command_line.h"
#include "updater/fields.h"
#include "updater/list_encoding.h"
#include "updater/paths.h"
#include "updater/text_decoding.h"
#include "updater/update_list.h"

namespace nur {
namespace {

constexpr PathSyntax kSyntax = kNativePathSyntax;
constexpr int kStartAndEndPause = 250;

const char kMissingListText[] = "El Archivo de Configuración NURActualiza.ini no existe.";
const char kBreak[] = "\r\n\r\n";

// Short lists are slowed down so that each examined file can be read in the label.
int PerFilePause(int entry_count) {
  // 15 entries give 100 ms for each shown file; above 30 entries there is no pause.
  if (entry_count <= 10) return 150;
  if (entry_count <= 20) return 100;
  if (entry_count <= 30) return 30;
  return 0;
}

class Pass {
 public:
  Pass(UpdateHost& host, FileServices& files, RunRecord& record)
      : host_(host), files_(files), record_(record) {}

  ExitCode Run();

 private:
  // What an entry leaves the walk to do: go on, or stop with the run's exit code.
  using Step = std::optional<ExitCode>;
  static constexpr Step kNext = std::nullopt;

  Step ProcessEntry(const std::string& line);
  Step Replace(const std::string& source, const std::string& target, bool created);
  Step Warn(const std::string& text) {
    record_.Warning(text);
    host_.ShowMessage(text, MessageType::Warning, {DialogButton::Ok});
    return ExitCode::Warning;
  }

  UpdateHost& host_;
  FileServices& files_;
  RunRecord& record_;
  int per_file_pause_ = 0;
  bool yes_to_all_ = false;
};

ExitCode Pass::Run() {
  // FolderPart keeps the trailing separator, so the name appends directly.
  const std::string list_path =
      std::string(FolderPart(host_.ExecutablePath(), kSyntax)) + "NURActualiza.ini";
  if (!files_.Examine(list_path).IsFile()) {
    record_.Error(kMissingListText);
    host_.ShowMessage(kMissingListText, MessageType::Error, {DialogButton::Ok});
    // This early return must close the window itself; the Close at the end of Run is not reached.
    host_.Close();
    return ExitCode::Error;
  }

  // CountEntries opens its own source. The count includes entries that later turn out to be
  // skipped.
  const int entry_count = CountEntries(files_, list_path);
  host_.SetProgressMin(0);
  host_.SetProgressMax(entry_count);
  host_.SetProgressPosition(0);
  host_.ProcessPendingEvents();
  host_.Pause(kStartAndEndPause);
  per_file_pause_ = PerFilePause(entry_count);

  std::unique_ptr<ByteSource> list = OpenList(files_, list_path);
  ListReader reader(*list);
  // create_all from the command line suppresses every confirmation for the whole walk.
  yes_to_all_ = ParseCommandLine(host_.Arguments()).create_all;
  int entry_number = 0;
  std::string line;
  Step end = kNext;
  while (reader.NextEntry(line)) {
    ++entry_number;
    end = ProcessEntry(DecodeListLine(line));
    // The break comes before the progress update, so the stopping entry does not advance the bar.
    if (end) break;
    host_.SetProgressPosition(entry_number);
    host_.ProcessPendingEvents();
  }
  list.reset();

  host_.Pause(kStartAndEndPause);
  host_.Close();
  // An empty Step means the walk reached the end of the list.
  return end.value_or(ExitCode::Completed);
}

Pass::Step Pass::ProcessEntry(const std::string& line) {
  const std::string target = ExtractField(1, line, ',');
  const std::string source = ExtractField(2, line, ',');
  const std::string_view file_name = FileName(target, kSyntax);

  FileDate target_date;
  // A missing target is created only when the third field is "C" in any ASCII case and the
  // target's folder exists. Otherwise the entry is skipped silently.
  if (const PathInfo info = files_.Examine(target); info.IsFile()) {
    target_date = info.date;
  } else if (UpperAscii(ExtractField(3, line, ',')) == "C" &&
             files_.Examine(std::string(FolderPart(target, kSyntax))).IsFolder()) {
    target_date = kNoFileDate;  // to be created
  } else {
    return kNext;
  }

  // A source ending in a separator, or naming a folder, holds a file of the target's name.
  const char separator = PathSeparator(kSyntax);
  std::string resolved;
  PathInfo source_info;
  // On Windows, a source "D:\new\" with target "C:\app\a.dll" resolves to "D:\new\a.dll".
  if (!source.empty() && source.back() == separator) {
    resolved = source + std::string(file_name);
    source_info = files_.Examine(resolved);
  } else {
    source_info = files_.Examine(source);
    resolved = source;
    // A folder named without a trailing separator gets one before the file name.
    if (source_info.IsFolder()) {
      resolved += separator + std::string(file_name);
      source_info = files_.Examine(resolved);
    }
  }
  // A missing source skips the entry without showing a caption.
  if (!source_info.IsFile()) return kNext;

  const std::string display_path = DisplayPath(target, kSyntax);
  host_.SetLabelCaption(display_path);
  // The caption and pause happen before the date test, so every found file is shown even when it
  // is not newer.
  host_.Pause(per_file_pause_);
  host_.ProcessPendingEvents();

  // A source that is not newer than the target is skipped without a question.
  if (source_info.date <= target_date) return kNext;
  if (!yes_to_all_) {
    const DialogButton answer = host_.ShowMessage(
        "Existe una Versión Más Nueva del Archivo '" + display_path + "'. ¿ Desea Actualizarlo ?",
        MessageType::Confirmation,
        {DialogButton::Yes, DialogButton::No, DialogButton::Cancel, DialogButton::YesToAll});
    // Escape, the close box, and the silent host's answer all arrive as Cancel and end the whole
    // walk.
    if (answer == DialogButton::Cancel) {
      record_.Cancelled(target);
      return ExitCode::Cancelled;
    }
    if (answer == DialogButton::YesToAll) yes_to_all_ = true;
    // No skips only this entry.
    if (answer != DialogButton::Yes && answer != DialogButton::YesToAll) return kNext;
  }
  return Replace(resolved, target, target_date == kNoFileDate);
}

Pass::Step Pass::Replace(const std::string& source, const std::string& target, bool created) {
  const std::string file_name(FileName(target, kSyntax));
  // The callback keeps the window handling events while the copy runs.
  switch (files_.ReplaceWithCopy(source, target, [this] { host_.ProcessPendingEvents(); })) {
    case ReplaceResult::Replaced: record_.Updated(target, created); return kNext;
    case ReplaceResult::TargetNotReplaced:
      return Warn("No Se puede Actualizar el Archivo '" + file_name + "'." + kBreak +
                  "Verifique que No se Encuentre en Uso y Corra de Nuevo la Verificación de "
                  "Nuevas Versiones.");
    case ReplaceResult::CopyFailed:
      return Warn("No Se pudo Copiar el Archivo '" + file_name + "'." + kBreak +
                  "Se Conserva la Versión Anterior. Corra de Nuevo la Verificación de Nuevas "
                  "Versiones.");
  }
  // Reached only for a result outside the three enumerators.
  return ExitCode::Error;
}

}  // namespace

ExitCode FormShow(UpdateHost& host, FileServices& files, RunRecord& record) {
  return Pass(host, files, record).Run();
}

ExitCode FormShow(UpdateHost& host, FileServices& files) {
  // A record with no sinks, so every write goes nowhere.
  RunRecord unread;
  return FormShow(host, files, unread);
}

std::string DefaultErrorBoxText(const std::string& message) {
  // A dot is added only when the last byte is above '.': "Disk full" becomes "Disk full.", while
  // "Done." and "(x)" stay as they are.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

ExitCode RunUpdatePass(UpdateHost& host, RunRecord& record) {
  try {
    const std::unique_ptr<FileServices> files = CreateNativeFileServices();
    return FormShow(host, *files, record);
  } catch (const std::exception& error) {
    record.Error(DefaultErrorBoxText(error.what()));
    throw;
  }
}

}  // namespace nur
