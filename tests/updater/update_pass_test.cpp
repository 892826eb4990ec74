/*
 * Drives FormShow, the whole update pass, with real files in a sandbox. ScriptedHost stands in for
 * the window: it logs every call and answers dialogs from a queue. Workspace joins the sandbox,
 * that host, the native file services and a RunRecord whose lines land in RecordedLines. Its
 * Outdated helper writes an old file under app/, a copy ten seconds newer under share/, and
 * returns the matching list line. Tests then compare the call log, the recorded lines and file
 * contents. FailingFiles and SecondReadFails wrap the native services to make a copy or a list
 * read fail when a test asks.
 */
#include "updater/update_pass.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <system_error>

#include "sandbox.h"
#include "updater/silent_update_host.h"

namespace nur {
namespace {

using testing::kBaseTime;
using testing::MakeFolder;
using testing::NativePath;
using testing::ReadFile;
using testing::Sandbox;
using testing::SetModified;
using testing::WriteFile;
using Calls = std::vector<std::string>;

std::string ButtonName(DialogButton button) {
  switch (button) {
    case DialogButton::Ok: return "Ok";
    case DialogButton::Yes: return "Yes";
    case DialogButton::No: return "No";
    case DialogButton::Cancel: return "Cancel";
    case DialogButton::YesToAll: return "YesToAll";
  }
  // Reached only for a value outside the listed ones.
  return "?";
}

std::string TypeName(MessageType type) {
  switch (type) {
    case MessageType::Error: return "error";
    case MessageType::Warning: return "warning";
    case MessageType::Confirmation: return "confirmation";
  }
  return "?";
}

// Records every call the pass makes, in order, and answers dialogs from a script.
class ScriptedHost : public UpdateHost {
 public:
  // Workspace sets this to sandbox/NURActualiza, next to the NURActualiza.ini it writes.
  std::string ExecutablePath() const override { return executable; }
  std::vector<std::string> Arguments() const override { return arguments; }

  void SetLabelCaption(const std::string& caption) override { calls.push_back("label " + caption); }
  void SetProgressMin(int value) override { calls.push_back("min " + std::to_string(value)); }
  void SetProgressMax(int value) override { calls.push_back("max " + std::to_string(value)); }
  void SetProgressPosition(int value) override {
    calls.push_back("position " + std::to_string(value));
  }
  void ProcessPendingEvents() override { calls.push_back("pump"); }
  void Pause(int milliseconds) override {
    calls.push_back("pause " + std::to_string(milliseconds));
  }
  void Close() override { calls.push_back("close"); }

  DialogButton ShowMessage(const std::string& text, MessageType type,
                           const std::vector<DialogButton>& buttons) override {
    std::string call = TypeName(type);
    for (const DialogButton button : buttons) call += " " + ButtonName(button);
    calls.push_back(call + ": " + text);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected dialog: " << text;
      return DialogButton::Cancel;
    }
    const DialogButton answer = answers.front();
    answers.pop_front();
    return answer;
  }

  // The calls that begin with `prefix`.
  Calls Only(const std::string& prefix) const {
    Calls found;
    for (const std::string& call : calls) {
      // rfind at position 0 only matches at the start, so this keeps the calls that begin with
      // `prefix`.
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    }
    return found;
  }

  std::string executable;
  std::vector<std::string> arguments;
  std::deque<DialogButton> answers;
  Calls calls;
};

// A run record whose lines a test reads.
class RecordedLines {
 public:
  RunRecord Record() {
    // The sink holds a reference to `lines`, so this RecordedLines must outlive every record it
    // hands out.
    struct Sink : RecordSink {
      explicit Sink(Calls& lines) : lines(lines) {}
      void WriteLine(const std::string& line) override { lines.push_back(line); }
      Calls& lines;
    };
    RunRecord record;
    record.AddSink(std::make_unique<Sink>(lines));
    return record;
  }
  Calls lines;
};

// The question asked for each outdated file. Confirmation adds the prefix that ScriptedHost logs
// in front of it.
std::string Question(const std::string& display_path) {
  return "Existe una Versión Más Nueva del Archivo '" + display_path + "'. ¿ Desea Actualizarlo ?";
}

std::string Confirmation(const std::string& display_path) {
  return "confirmation Yes No Cancel YesToAll: " + Question(display_path);
}

// A program folder with its update list, local files under app/ and newer copies under share/.
class Workspace {
 public:
  Workspace() { host.executable = sandbox / "NURActualiza"; }

  std::string operator/(const std::string& relative) const { return sandbox / relative; }

  std::string Put(const std::string& relative, const std::string& content, std::time_t time) {
    // The parent folder is made first, so Put works for files in folders that do not exist yet.
    MakeFolder(std::filesystem::path(sandbox / relative).parent_path().string());
    WriteFile(sandbox / relative, content);
    SetModified(sandbox / relative, time);
    return sandbox / relative;
  }
  // app/<name> with a newer copy in share/, and its list line.
  std::string Outdated(const std::string& name) {
    Put("app/" + name, "old " + name, kBaseTime);
    Put("share/" + name, "new " + name, kBaseTime + 10);
    // Returns "target,folder\r\n"; the share folder ends in a separator, and the file is found in
    // it by name.
    return (*this / ("app/" + name)) + "," + (*this / "share/") + "\r\n";
  }
  std::string Content(const std::string& relative) const { return ReadFile(sandbox / relative); }

  void WriteList(const std::string& text) { WriteFile(sandbox / "NURActualiza.ini", text); }
  ExitCode Run() { return Run(*files); }
  // This overload lets a test pass FailingFiles instead of the native services.
  ExitCode Run(FileServices& with) { return FormShow(host, with, record); }

  Sandbox sandbox;
  ScriptedHost host;
  std::unique_ptr<FileServices> files = CreateNativeFileServices();
  // Declared before `record`, so the lines the record's sink refers to are constructed first and
  // destroyed last.
  RecordedLines recorded;
  RunRecord record = recorded.Record();
};

TEST(UpdatePassTest, SmallRunCallsTheWindowInOrder) {
  Workspace ws;
  ws.Put("app/same.dat", "same", kBaseTime);
  ws.Put("share/same.dat", "same", kBaseTime);
  ws.WriteList("; the programs\r\n\r\n" + ws.Outdated("prog.exe") + (ws / "app/same.dat") + " , " +
               (ws / "share") + "\r\n" + (ws / "app/missing.txt") + "," + (ws / "share/") + "\r\n");
  ws.host.answers = {DialogButton::Yes};
  ws.Run();

  // clang-format off
  EXPECT_EQ(ws.host.calls, (Calls{"min 0", "max 3", "position 0", "pump", "pause 250",
                                  "label " + NativePath(".../app/prog.exe"), "pause 150",
                                  "pump", Confirmation(NativePath(".../app/prog.exe")),
                                  "pump",  // from within the copy
                                  "position 1", "pump", "label " + NativePath(".../app/same.dat"),
                                  "pause 150", "pump", "position 2",
                                  "pump", "position 3", "pump", "pause 250", "close"}));
  // clang-format on
  EXPECT_EQ(ws.Content("app/prog.exe"), "new prog.exe");
  // A target that does not exist is not created without the "c" flag.
  EXPECT_FALSE(std::filesystem::exists(ws / "app/missing.txt"));
}

// The per-entry pause depends on the number of entries: up to 10 gives 150 ms, 11 to 20 gives 100,
// 21 to 30 gives 30, and more gives 0. It is still called as "pause 0" for each entry. Unchanged
// files are neither asked about nor replaced.
TEST(UpdatePassTest, PerFilePauseFollowsTheEntryCount) {
  const struct {
    int entries;
    int pause;
  } cases[] = {{0, 0}, {10, 150}, {11, 100}, {20, 100}, {21, 30}, {30, 30}, {31, 0}};
  for (const auto& c : cases) {
    Workspace ws;
    ws.Put("app/f", "f", kBaseTime);
    ws.Put("share/f", "f", kBaseTime);
    std::string list = ";comment\r\n\r\n";
    for (int i = 0; i < c.entries; ++i) list += (ws / "app/f") + "," + (ws / "share/") + "\r\n";
    ws.WriteList(list);
    ws.Run();

    // One 250 ms pause first, then one per entry, then another 250 ms before closing.
    Calls pauses{"pause 250"};
    pauses.insert(pauses.end(), c.entries, "pause " + std::to_string(c.pause));
    pauses.push_back("pause 250");
    EXPECT_EQ(ws.host.Only("pause"), pauses) << c.entries << " entries";
    EXPECT_EQ(ws.host.Only("max"), Calls{"max " + std::to_string(c.entries)});
    EXPECT_EQ(ws.host.Only("position").back(), "position " + std::to_string(c.entries));
    EXPECT_TRUE(ws.host.Only("confirmation").empty());
    EXPECT_EQ(ws.host.calls.back(), "close");
  }
}

// The switch is matched case-insensitively, after trimming blanks and control bytes around the
// argument, and in any position among the arguments. Only a single leading "-" counts, and nothing
// may follow "CREATEALL".
TEST(UpdatePassTest, CreateAllSwitchAnswersEveryQuestionWithYes) {
  // clang-format off
  const struct {
    std::vector<std::string> arguments;
    bool switched_on;
  } cases[] = {
      {{}, false},
      {{"-CREATEALL"}, true},
      {{"-createall"}, true},
      {{"-CreateAll"}, true},
      {{"  -CREATEALL  "}, true},  // given in double quotes with blanks around it
      {{"\t-createall\r"}, true},
      {{"other", "-CREATEALL"}, true},
      {{"/CREATEALL"}, false},
      {{"--CREATEALL"}, false},
      {{"-CREATEALL2"}, false},
      {{"-CREATE ALL"}, false},
  };
  // clang-format on
  for (const auto& c : cases) {
    Workspace ws;
    ws.host.arguments = c.arguments;
    ws.WriteList(ws.Outdated("a.exe"));
    // Without the switch, the single question is answered No, so the old file stays.
    if (!c.switched_on) ws.host.answers = {DialogButton::No};
    ws.Run();

    const std::string label = c.arguments.empty() ? "" : c.arguments.back();
    EXPECT_EQ(ws.host.Only("confirmation").size(), c.switched_on ? 0u : 1u) << label;
    EXPECT_EQ(ws.Content("app/a.exe"), c.switched_on ? "new a.exe" : "old a.exe") << label;
  }
}

// Times are compared in steps of two seconds. With the target at the even kBaseTime, a source at
// +1.999999999 s is in the same step and is not asked about, while +2 s is. An older source is
// never asked about, but every case still shows the label.
TEST(UpdatePassTest, AsksOnlyWhenTheSourceIsInALaterTwoSecondStep) {
  // clang-format off
  const struct {
    std::time_t target_seconds;
    std::time_t source_seconds;
    long source_nanoseconds;
    bool asked;
  } cases[] = {
      {kBaseTime, kBaseTime, 0, false},
      {kBaseTime, kBaseTime - 100, 0, false},
      {kBaseTime, kBaseTime + 1, 999999999, false},  // same 2-second step
      {kBaseTime, kBaseTime + 2, 0, true},
      {kBaseTime, kBaseTime + 100, 0, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    Workspace ws;
    ws.Put("app/f", "old", c.target_seconds);
    ws.Put("share/f", "new", c.source_seconds);
    // Put sets whole seconds only, so the nanoseconds are set here afterwards.
    SetModified(ws / "share/f", c.source_seconds, c.source_nanoseconds);
    ws.WriteList((ws / "app/f") + "," + (ws / "share/"));
    ws.host.answers = {DialogButton::Yes};
    ws.Run();

    const std::string label = std::to_string(c.source_seconds - c.target_seconds);
    EXPECT_EQ(ws.host.Only("label"), Calls{"label " + NativePath(".../app/f")}) << label;
    EXPECT_EQ(ws.host.Only("confirmation").size(), c.asked ? 1u : 0u) << label;
    EXPECT_EQ(ws.Content("app/f"), c.asked ? "new" : "old") << label;
  }
}

// The flag field after the source is "c" in either case, with blanks trimmed, and later fields are
// ignored. An empty field in between is passed over, so ",,c" still counts. The target's folder
// has to exist already. The position reaches 1 whether or not the file is created.
TEST(UpdatePassTest, CreatesAMissingTargetOnlyWithTheFlagAndAnExistingFolder) {
  // clang-format off
  const struct {
    const char* flag_fields;
    bool folder_exists;
    bool created;
  } cases[] = {
      {",c", true, true},        {",C", true, true},     {" , c ", true, true},
      {",c,extra", true, true},  {",c", false, false},   {"", true, false},
      {",x", true, false},       {",cc", true, false},   {",,c", true, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    Workspace ws;
    ws.Put("share/new.dll", "new", kBaseTime);
    if (c.folder_exists) MakeFolder(ws / "app");
    ws.WriteList((ws / "app/new.dll") + "," + (ws / "share/") + c.flag_fields);
    ws.host.answers = {DialogButton::Yes};
    ws.Run();

    const std::string label = std::string(c.flag_fields) + (c.folder_exists ? "" : " no folder");
    if (c.created) {
      EXPECT_EQ(ws.host.Only("confirmation"), Calls{Confirmation(NativePath(".../app/new.dll"))})
          << label;
      EXPECT_EQ(ws.Content("app/new.dll"), "new") << label;
    } else {
      EXPECT_TRUE(ws.host.Only("label").empty()) << label;
      EXPECT_FALSE(std::filesystem::exists(ws / "app/new.dll")) << label;
    }
    EXPECT_EQ(ws.host.Only("position"), (Calls{"position 0", "position 1"})) << label;
  }
}

TEST(UpdatePassTest, ResolvesTheSourceToAFile) {
  // clang-format off
  const struct {
    // "@" is replaced below by the sandbox path.
    std::string source_fields;  // after the target path; "@" stands for the workspace
    // A folder, with or without a trailing separator, means the file of the target's name inside
    // it; a file path names the source directly. An empty folder, a missing file or no source
    // field copies nothing and shows no label, yet the entry still advances the position.
    std::optional<std::string> copied;
  } cases[] = {
      {",@/share/", "from share"},
      {",@/share", "from share"},
      {", @/share/other.bin ", "from other"},  // a file of another name
      {",,@/share", "from share"},             // an empty field takes no number
      {",@/empty/", std::nullopt},
      {",@/empty", std::nullopt},
      {",@/share/missing.bin", std::nullopt},
      {",", std::nullopt},
      {"", std::nullopt},
  };
  // clang-format on
  for (const auto& c : cases) {
    Workspace ws;
    ws.Put("app/f.bin", "old", kBaseTime);
    ws.Put("share/f.bin", "from share", kBaseTime + 10);
    ws.Put("share/other.bin", "from other", kBaseTime + 10);
    MakeFolder(ws / "empty");
    std::string fields = c.source_fields;
    if (const size_t at = fields.find('@'); at != std::string::npos) {
      // Only the first "@" is replaced.
      fields.replace(at, 1, ws.sandbox.path());
    }
    ws.WriteList((ws / "app/f.bin") + fields);
    ws.host.answers = {DialogButton::Yes};
    ws.Run();

    EXPECT_EQ(ws.Content("app/f.bin"), c.copied.value_or("old")) << c.source_fields;
    EXPECT_EQ(ws.host.Only("label").size(), c.copied ? 1u : 0u) << c.source_fields;
    EXPECT_EQ(ws.host.Only("position").back(), "position 1") << c.source_fields;
  }
}

// Four No answers are followed by Cancel on the fifth file. The position stays at 4, and the
// record gets only the "Cancelado en" line with the full target path. The window then pauses 250
// ms and closes, and no file has been replaced.
TEST(UpdatePassTest, CancelStopsBeforeTheEntryAdvances) {
  Workspace ws;
  std::string list;
  for (int i = 1; i <= 8; ++i) list += ws.Outdated("f" + std::to_string(i));
  ws.WriteList(list);
  ws.host.answers = {DialogButton::No, DialogButton::No, DialogButton::No, DialogButton::No,
                     DialogButton::Cancel};
  EXPECT_EQ(ws.Run(), ExitCode::Cancelled);

  EXPECT_EQ(ws.recorded.lines, Calls{"Cancelado en: " + (ws / "app/f5")});
  EXPECT_EQ(ws.host.Only("position").back(), "position 4");
  EXPECT_EQ(Calls(ws.host.calls.end() - 4, ws.host.calls.end()),
            (Calls{"pump", Confirmation(NativePath(".../app/f5")), "pause 250", "close"}));
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(ws.Content("app/f" + std::to_string(i)), "old f" + std::to_string(i));
  }
}

// Only the first outdated file is asked about. YesToAll then replaces b and c without a question,
// skips the unchanged file, and the position still counts all four entries.
TEST(UpdatePassTest, YesToAllReplacesThisAndEveryLaterOutdatedFile) {
  Workspace ws;
  ws.Put("app/same", "same", kBaseTime);
  ws.Put("share/same", "same", kBaseTime);
  ws.WriteList(ws.Outdated("a") + ws.Outdated("b") + (ws / "app/same") + "," + (ws / "share/") +
               "\r\n" + ws.Outdated("c"));
  ws.host.answers = {DialogButton::YesToAll};
  EXPECT_EQ(ws.Run(), ExitCode::Completed);

  EXPECT_EQ(ws.recorded.lines,
            (Calls{"Actualizado: " + (ws / "app/a"), "Actualizado: " + (ws / "app/b"),
                   "Actualizado: " + (ws / "app/c")}));
  EXPECT_EQ(ws.host.Only("confirmation"), Calls{Confirmation(NativePath(".../app/a"))});
  for (const char* name : {"a", "b", "c"}) {
    EXPECT_EQ(ws.Content(std::string("app/") + name), std::string("new ") + name);
  }
  EXPECT_EQ(ws.Content("app/same"), "same");
  EXPECT_EQ(ws.host.Only("position").back(), "position 4");
}

// The folder at the target path counts as no file, so ",c" leads to a question. Replacing it then
// fails: an Ok warning is shown, and the recorded copy of it has its CRLFs turned into spaces. The
// position never leaves 0 and the later entry is never reached. The run ends with the warning code
// and the folder's contents are kept.
TEST(UpdatePassTest, ATargetThatCannotBeReplacedStopsTheWalk) {
  Workspace ws;
  MakeFolder(ws / "app/tool.exe");  // a folder where the file should be: no file, so created
  WriteFile(ws / "app/tool.exe/inside", "kept");
  ws.Put("share/tool.exe", "new", kBaseTime);
  ws.WriteList((ws / "app/tool.exe") + "," + (ws / "share/") + ",c\r\n" + ws.Outdated("later"));
  ws.host.answers = {DialogButton::Yes, DialogButton::Ok};
  EXPECT_EQ(ws.Run(), ExitCode::Warning);

  EXPECT_EQ(ws.recorded.lines,
            Calls{"Advertencia: No Se puede Actualizar el Archivo 'tool.exe'. Verifique que No se "
                  "Encuentre en Uso y Corra de Nuevo la Verificación de Nuevas Versiones."});
  EXPECT_EQ(Calls(ws.host.calls.end() - 5, ws.host.calls.end()),
            (Calls{Confirmation(NativePath(".../app/tool.exe")), "pump",
                   "warning Ok: No Se puede Actualizar el Archivo 'tool.exe'.\r\n\r\nVerifique que "
                   "No se Encuentre en Uso y Corra de Nuevo la Verificación de Nuevas Versiones.",
                   "pause 250", "close"}));
  EXPECT_EQ(ws.host.Only("label"), Calls{"label " + NativePath(".../app/tool.exe")});
  EXPECT_EQ(ws.host.Only("position"), Calls{"position 0"});
  EXPECT_EQ(ReadFile(ws / "app/tool.exe/inside"), "kept");
  EXPECT_EQ(ws.Content("app/later"), "old later");
}

// The real file system, except where a test makes it fail.
class FailingFiles : public FileServices {
 public:
  PathInfo Examine(const std::string& path) override { return real_->Examine(path); }
  std::unique_ptr<ByteSource> OpenForReading(const std::string& path) override;
  ReplaceResult ReplaceWithCopy(const std::string& source, const std::string& target,
                                const std::function<void()>& between_steps) override {
    // With `copy_fails` set, the real copy is skipped entirely and the failure result is returned
    // at once.
    return copy_fails ? ReplaceResult::CopyFailed
                      : real_->ReplaceWithCopy(source, target, between_steps);
  }

  bool copy_fails = false;
  // Opens are counted from 1 across every call on this object.
  int failing_open = 0;  // the open (from 1) whose second read fails; 0 for none

 private:
  std::unique_ptr<FileServices> real_ = CreateNativeFileServices();
  int opens_ = 0;
};

class SecondReadFails : public ByteSource {
 public:
  SecondReadFails(std::unique_ptr<ByteSource> real, std::string path)
      : real_(std::move(real)), path_(std::move(path)) {}
  size_t Read(char* buffer, size_t size) override {
    // The first read goes through to the real source; only the second throws a system_error that
    // names the path.
    if (++reads_ == 2)
      throw std::system_error(EIO, std::generic_category(), "No se puede leer '" + path_ + "'");
    return real_->Read(buffer, size);
  }

 private:
  std::unique_ptr<ByteSource> real_;
  std::string path_;
  int reads_ = 0;
};

std::unique_ptr<ByteSource> FailingFiles::OpenForReading(const std::string& path) {
  auto source = real_->OpenForReading(path);
  // Only the open whose number matches `failing_open` is wrapped; every other open gets the real
  // source.
  if (++opens_ != failing_open) return source;
  return std::make_unique<SecondReadFails>(std::move(source), path);
}

TEST(UpdatePassTest, AFailedCopyKeepsTheOldFileAndStopsTheWalk) {
  Workspace ws;
  ws.WriteList(ws.Outdated("lib.so") + ws.Outdated("later"));
  FailingFiles files;
  files.copy_fails = true;
  ws.host.answers = {DialogButton::Yes, DialogButton::Ok};
  EXPECT_EQ(ws.Run(files), ExitCode::Warning);

  EXPECT_EQ(Calls(ws.host.calls.end() - 3, ws.host.calls.end()),
            (Calls{"warning Ok: No Se pudo Copiar el Archivo 'lib.so'.\r\n\r\nSe Conserva la "
                   "Versión Anterior. Corra de Nuevo la Verificación de Nuevas Versiones.",
                   "pause 250", "close"}));
  // The single question is asked and answered Yes. The failed copy then brings an Ok warning, and
  // the walk ends with the position still at 0, so the second file is never asked about.
  EXPECT_EQ(ws.host.Only("position"), Calls{"position 0"});
  EXPECT_EQ(ws.host.Only("confirmation").size(), 1u);
}

TEST(UpdatePassTest, AMissingListIsReportedAndNothingElseHappens) {
  Workspace ws;
  ws.Outdated("a");
  // A folder with the list's name counts as a missing list. The pass shows one error dialog and
  // closes, and makes no progress calls at all.
  MakeFolder(ws / "NURActualiza.ini");  // a folder of that name is no list either
  ws.host.answers = {DialogButton::Ok};
  EXPECT_EQ(ws.Run(), ExitCode::Error);

  EXPECT_EQ(ws.host.calls,
            (Calls{"error Ok: El Archivo de Configuración NURActualiza.ini no existe.", "close"}));
  EXPECT_EQ(ws.recorded.lines,
            Calls{"Error: El Archivo de Configuración NURActualiza.ini no existe."});
  EXPECT_EQ(ws.Content("app/a"), "old a");
}

TEST(UpdatePassTest, AListThatCannotBeReadEscapesWithoutClosingTheWindow) {
  // Open 1 is made while the entries are counted, before "max" is set; open 2 is made during the
  // walk. The read error leaves FormShow as an exception whose text includes the list path, and
  // the window is not closed.
  for (const int failing_open : {1, 2}) {  // while counting, while walking
    Workspace ws;
    ws.WriteList(ws.Outdated("a"));
    FailingFiles files;
    files.failing_open = failing_open;
    ws.host.answers = {DialogButton::Yes};
    try {
      FormShow(ws.host, files);
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(ws / "NURActualiza.ini"), std::string::npos);
    }
    EXPECT_TRUE(ws.host.Only("close").empty());
    EXPECT_EQ(ws.host.Only("max").size(), failing_open == 1 ? 0u : 1u);
    // Files replaced before the failure stay replaced.
    EXPECT_EQ(ws.Content("app/a"), failing_open == 1 ? "old a" : "new a");
  }
}

TEST(UpdatePassTest, ListLinesAreDecodedBeforeUse) {
  // UTF-8, and the legacy code page (1252 here, and Windows' ANSI code page under test).
  for (const std::string name : {"A\xC3\xB1o.txt", "A\xF1o.txt"}) {
    Workspace ws;
    ws.Put("share/A\xC3\xB1o.txt", "new", kBaseTime);
    MakeFolder(ws / "app");
    ws.WriteList((ws / "app/") + name + "," + (ws / "share/") + ",c");
    ws.host.answers = {DialogButton::Yes};
    EXPECT_EQ(ws.Run(), ExitCode::Completed);

    EXPECT_EQ(ws.recorded.lines, Calls{"Creado: " + (ws / "app/A\xC3\xB1o.txt")});
    EXPECT_EQ(ws.host.Only("label"), Calls{"label " + NativePath(".../app/A\xC3\xB1o.txt")});
    EXPECT_EQ(ws.Content("app/A\xC3\xB1o.txt"), "new");
  }
}

// SilentUpdateHost has no window to answer a question. The first question is recorded with the
// "Sin respuesta posible" prefix and ends the run as cancelled, so neither file changes;
// "-createall" avoids questions entirely.
TEST(SilentRunTest, TheFirstQuestionEndsTheWalkUnlessTheSwitchAnswersIt) {
  // clang-format off
  const struct {
    std::vector<std::string> arguments;
    ExitCode code;
    const char* content;  // of both files afterwards
  } cases[] = {
      {{}, ExitCode::Cancelled, "old"},
      {{"-createall"}, ExitCode::Completed, "new"},
  };
  // clang-format on
  for (const auto& c : cases) {
    Workspace ws;
    ws.WriteList(ws.Outdated("a") + ws.Outdated("b"));
    // The host writes to the Workspace's record, so its lines land in `recorded` alongside those
    // of the pass.
    SilentUpdateHost host(ws.host.executable, c.arguments, ws.record);
    EXPECT_EQ(FormShow(host, *ws.files, ws.record), c.code);
    for (const char* name : {"a", "b"}) {
      EXPECT_EQ(ws.Content(std::string("app/") + name), c.content + std::string(" ") + name);
    }
    if (c.code == ExitCode::Cancelled) {
      EXPECT_EQ(ws.recorded.lines,
                (Calls{"Sin respuesta posible (sin ventana): " + Question(NativePath(".../app/a")),
                       "Cancelado en: " + (ws / "app/a")}));
    } else {
      EXPECT_EQ(ws.recorded.lines,
                (Calls{"Actualizado: " + (ws / "app/a"), "Actualizado: " + (ws / "app/b")}));
    }
  }
}

// A full stop is added only when the last byte, taken unsigned, sorts after '.'. '?' (0x3F) and
// '/' (0x2F) get one, while '-' (0x2D) and '.' itself do not. The last byte of "ñ" is 0xB1, so it
// gets one too. Empty text stays empty.
TEST(DefaultErrorBoxTextTest, AppendsAFullStopAfterBytesThatSortAfterIt) {
  // clang-format off
  const struct {
    const char* message;
    const char* text;
  } cases[] = {
      {"No se puede leer 'x': Input/output error", "No se puede leer 'x': Input/output error."},
      {"Done.", "Done."},
      {"Why?", "Why?."},
      {"end-", "end-"},
      {"path/", "path/."},
      {"Año ñ", "Año ñ."},
      {"", ""},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(DefaultErrorBoxText(c.message), c.text) << c.message;
}

}  // namespace
}  // namespace nur
