// Runs the built program, copied beside an update list, as a user or a script would start it.
// Under the offscreen platform, or with no display at all, the program runs without a window:
// these runs need no one to answer.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>

#include "updater/text_decoding.h"
#include "workspace.h"

namespace nur::testing {
namespace {

// How the program finds (or does not find) a display.
enum class Screen { Offscreen, None };

struct ProgramRun {
  int exit_code = -1;
  QString output;  // standard output
  QString errors;  // standard error: the record, and what the toolkit says
  QString record;  // the record's lines alone, each ended by "\n"
};

// The record's lines among what the program wrote to standard error.
QString RecordLines(const QString& errors) {
  QString record;
  for (const QString& line : errors.split('\n', Qt::SkipEmptyParts)) {
    for (const char* start : {"Actualizado: ", "Creado: ", "Advertencia: ", "Error: ",
                              "Sin respuesta ", "Cancelado en: ", "Código de salida: "}) {
      if (line.startsWith(QString::fromUtf8(start))) record += line + '\n';
    }
  }
  return record;
}

// A run that waits for input nobody gives never ends: this bounds the wait so that such a run
// fails instead of hanging the suite.
constexpr int kHungProgramMilliseconds = 120000;

ProgramRun RunProgram(const Workspace& workspace, const QStringList& arguments,
                      Screen screen = Screen::Offscreen) {
  if (!std::filesystem::exists(workspace.ProgramPath())) {
    std::filesystem::copy_file(NUR_PROGRAM, workspace.ProgramPath());
  }
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (screen == Screen::Offscreen) {
    environment.insert("QT_QPA_PLATFORM", "offscreen");
  } else {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
      environment.remove(name);
    }
  }
  program.setProcessEnvironment(environment);
  // Started from elsewhere: the list is found beside the program, not in the current folder.
  program.setWorkingDirectory(QString::fromStdString(workspace.Path("share")));
  program.start(QString::fromStdString(workspace.ProgramPath()), arguments);
  EXPECT_TRUE(program.waitForStarted());
  EXPECT_TRUE(program.waitForFinished(kHungProgramMilliseconds)) << "the program waits";
  if (program.state() != QProcess::NotRunning) {
    program.kill();
    program.waitForFinished();
  }
  ProgramRun run;
  run.exit_code = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  run.output = QString::fromUtf8(program.readAllStandardOutput());
  run.errors = QString::fromUtf8(program.readAllStandardError());
  run.record = RecordLines(run.errors);
  return run;
}

TEST(BuiltProgramTest, CreateAllReplacesExactlyTheOutdatedFilesAndExits) {
  // clang-format off
  const struct {
    const char* what;
    QStringList arguments;
  } cases[] = {
      {"switch as typed", {"-CREATEALL"}},
      {"any case, blanks around, among other arguments", {"otro", " -CreateAll ", "/x"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Workspace workspace(EveryKindOfEntry());
    const ProgramRun run = RunProgram(workspace, c.arguments);
    EXPECT_EQ(run.exit_code, 0) << run.record.toStdString();
    workspace.ExpectOutcomes();
  }
}

TEST(BuiltProgramTest, ListWithoutEntriesEndsWithoutAsking) {
  Workspace workspace({
      {"comment", "; nothing to do", nullptr, false, nullptr, 0, Outcome::Untouched},
      {"blank", "   ", nullptr, false, nullptr, 0, Outcome::Untouched},
  });
  const ProgramRun run = RunProgram(workspace, {});
  EXPECT_EQ(run.exit_code, 0) << run.record.toStdString();
  EXPECT_EQ(run.record, "Código de salida: 0\n");
}

// Without anyone to answer, each way a run can end gives its exit code and its record, and
// nothing waits for input.
TEST(BuiltProgramTest, UnattendedRunsEndWithTheirExitCodeAndRecord) {
  enum class Setup { None, NoList, FolderInTheWay };
  // clang-format off
  const struct {
    const char* what;
    Setup setup;
    QStringList arguments;
    int exit_code;
    std::vector<Outcome> outcomes;
    QStringList record;  // "{L}" stands for the local folder
  } cases[] = {
      {"yes to all", Setup::None, {"-CREATEALL"}, 0,
       {Outcome::Replaced, Outcome::Replaced, Outcome::Replaced},
       {"Actualizado: {L}/a.txt", "Actualizado: {L}/b.txt", "Creado: {L}/c.txt",
        "Código de salida: 0"}},
      {"nobody to answer", Setup::None, {}, 1,
       {Outcome::Untouched, Outcome::Untouched, Outcome::Absent},
       {"Sin respuesta posible (sin ventana): Existe una Versión Más Nueva del Archivo "
        "'.../local/a.txt'. ¿ Desea Actualizarlo ?",
        "Cancelado en: {L}/a.txt", "Código de salida: 1"}},
      {"-SILENT changes nothing here", Setup::None, {"-silent", "-createall"}, 0,
       {Outcome::Replaced, Outcome::Replaced, Outcome::Replaced},
       {"Actualizado: {L}/a.txt", "Actualizado: {L}/b.txt", "Creado: {L}/c.txt",
        "Código de salida: 0"}},
      {"missing list", Setup::NoList, {"-CREATEALL"}, 3,
       {Outcome::Untouched, Outcome::Untouched, Outcome::Absent},
       {"Error: El Archivo de Configuración NURActualiza.ini no existe.", "Código de salida: 3"}},
      {"a target that cannot be replaced", Setup::FolderInTheWay, {"-CREATEALL"}, 2,
       {Outcome::Replaced, Outcome::Replaced, Outcome::Absent},
       {"Actualizado: {L}/a.txt", "Actualizado: {L}/b.txt",
        "Advertencia: No Se puede Actualizar el Archivo 'c.txt'. Verifique que No se Encuentre "
        "en Uso y Corra de Nuevo la Verificación de Nuevas Versiones.",
        "Código de salida: 2"}},
  };
  // clang-format on
  for (const Screen screen : {Screen::Offscreen, Screen::None}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (screen == Screen::None ? ", no display" : ""));
      Workspace workspace(ThreeOutdatedFiles());
      if (c.setup == Setup::NoList) std::filesystem::remove(workspace.ListPath());
      if (c.setup == Setup::FolderInTheWay) MakeFolder(workspace.Path("local/c.txt"));
      const ProgramRun run = RunProgram(workspace, c.arguments, screen);
      EXPECT_EQ(run.exit_code, c.exit_code) << run.errors.toStdString();
      QStringList expected = c.record;
      expected.replaceInStrings("{L}", QString::fromStdString(workspace.Path("local")));
      EXPECT_EQ(run.record, expected.join('\n') + '\n');
      if (screen == Screen::None) {
        // Nothing but the program's own words: with no display named, the toolkit is not started.
        QString errors = run.errors;
        errors.remove("NUR Actualiza: sin pantalla; sin ventana, como con -SILENT.\n");
        EXPECT_EQ(errors.toStdString(), run.record.toStdString());
      }
      if (c.setup == Setup::FolderInTheWay) {
        EXPECT_TRUE(std::filesystem::is_empty(workspace.Path("local/c.txt")));
        std::filesystem::remove(workspace.Path("local/c.txt"));
      }
      workspace.ExpectOutcomes(c.outcomes);
    }
  }
}

TEST(BuiltProgramTest, LogSwitchAppendsTheRecordRelativeToTheCurrentFolder) {
  Workspace workspace(ThreeOutdatedFiles());
  WriteFile(workspace.Path("share/run.log"), "una ejecución anterior\n");
  const ProgramRun run = RunProgram(workspace, {"-log=run.log", "-CREATEALL"});
  EXPECT_EQ(run.exit_code, 0) << run.record.toStdString();
  const QStringList lines = QString::fromStdString(ReadFile(workspace.Path("share/run.log")))
                                .split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 5) << lines.join('\n').toStdString();
  EXPECT_EQ(lines[0], "una ejecución anterior");
  const QStringList record = run.record.split('\n', Qt::SkipEmptyParts);
  for (int i = 1; i < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].endsWith(" " + record[i - 1])) << lines[i].toStdString();
  }
}

TEST(BuiltProgramTest, HelpAndVersionPrintAndWalkNothing) {
  for (const char* word : {"-?", "-h", "--help", "--version"}) {
    SCOPED_TRACE(word);
    Workspace workspace(ThreeOutdatedFiles());
    const ProgramRun run = RunProgram(workspace, {"-CREATEALL", word});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.output.startsWith("NUR Actualiza ")) << run.output.toStdString();
    EXPECT_EQ(run.output.contains("-LOG=<archivo>"), std::string(word) != "--version");
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    workspace.ExpectOutcomes({Outcome::Untouched, Outcome::Untouched, Outcome::Absent});
  }
}

// UTF-16 text with its mark, from UTF-8.
std::string Utf16WithMark(const std::string& utf8, bool little_endian) {
  std::string bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t unit : QString::fromStdString(utf8).toStdU16String()) {
    const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
    bytes += little_endian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

TEST(BuiltProgramTest, ListsAsEditorsSaveThemUpdateEveryEntry) {
  // clang-format off
  const struct {
    const char* what;
    std::string (*encode)(const std::string& crlf_list);
  } cases[] = {
      {"UTF-8 with a mark", [](const std::string& list) { return "\xEF\xBB\xBF" + list; }},
      {"UTF-16 LE", [](const std::string& list) { return Utf16WithMark(list, true); }},
      {"UTF-16 BE", [](const std::string& list) { return Utf16WithMark(list, false); }},
      {"LF line ends",
       [](const std::string& list) { return QString::fromStdString(list).remove('\r').toStdString(); }},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Workspace workspace(EveryKindOfEntry());
    WriteFile(workspace.ListPath(), c.encode(ReadFile(workspace.ListPath())));
    const ProgramRun run = RunProgram(workspace, {"-CREATEALL"});
    EXPECT_EQ(run.exit_code, 0) << run.record.toStdString();
    workspace.ExpectOutcomes();
  }
}

}  // namespace
}  // namespace nur::testing
