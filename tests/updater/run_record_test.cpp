/*
 * Checks that RunRecord turns each event into one line in the program's Spanish wording and passes
 * that line to each sink it holds. It also checks that AddLogFile appends timestamped lines to a
 * file. ListSink collects lines into a vector the test owns and can be made to throw, which shows
 * that a failing sink is dropped while the others get a warning. The log-file tests read the file
 * back and compare each timestamp's shape, not its value.
 */
#include "updater/run_record.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>

#include "sandbox.h"
#include "updater/log_file.h"

namespace nur {
namespace {

using Lines = std::vector<std::string>;
using testing::ReadFile;
using testing::Sandbox;

struct ListSink : RecordSink {
  explicit ListSink(Lines& lines) : lines(lines) {}
  void WriteLine(const std::string& line) override {
    // The text of this exception becomes the warning the remaining sinks receive, after
    // "Advertencia: ".
    if (fail) throw std::runtime_error("No se puede escribir el registro 'x': Disco lleno");
    lines.push_back(line);
  }
  // A reference to the test's own vector, so the lines stay readable after the sink has been moved
  // into the record.
  Lines& lines;
  bool fail = false;
};

TEST(RunRecordTest, OneLinePerEventInTheProgramsWords) {
  Lines lines;
  RunRecord record;
  record.AddSink(std::make_unique<ListSink>(lines));
  record.Updated("/srv/app/a.bin", false);
  record.Updated("/srv/app/new.txt", true);
  // The expected lines show each run of CR and LF inside a message turned into one space:
  // "'b'.\r\n\r\nSe" becomes "'b'. Se".
  record.Warning("No Se pudo Copiar el Archivo 'b'.\r\n\r\nSe Conserva la Versión Anterior.");
  record.Error("El Archivo de Configuración NURActualiza.ini no existe.");
  record.Unanswered(
      "Existe una Versión Más Nueva del Archivo '.../app/c'.\n¿ Desea Actualizarlo ?");
  record.Cancelled("/srv/app/c");
  // A cancelled run is written as exit code 1; the log-file test shows a completed run as 0.
  record.Finished(ExitCode::Cancelled);
  EXPECT_EQ(lines, (Lines{
                       "Actualizado: /srv/app/a.bin",
                       "Creado: /srv/app/new.txt",
                       "Advertencia: No Se pudo Copiar el Archivo 'b'. Se Conserva la Versión "
                       "Anterior.",
                       "Error: El Archivo de Configuración NURActualiza.ini no existe.",
                       "Sin respuesta posible (sin ventana): Existe una Versión Más Nueva del "
                       "Archivo '.../app/c'. ¿ Desea Actualizarlo ?",
                       "Cancelado en: /srv/app/c",
                       "Código de salida: 1",
                   }));
}

TEST(RunRecordTest, ASinkThatFailsIsDroppedWithAWarningOnTheOthers) {
  Lines kept, failing_lines;
  RunRecord record;
  auto failing = std::make_unique<ListSink>(failing_lines);
  // The raw reference is taken before ownership moves, so the test can still switch the sink to
  // failing later.
  ListSink& failing_sink = *failing;
  record.AddSink(std::move(failing));
  record.AddSink(std::make_unique<ListSink>(kept));
  record.Updated("/a", false);
  // From here on the first sink throws. The "/b" line still reaches the kept sink, followed by the
  // warning, and "/c" goes only to the kept sink because the failing one has been dropped.
  failing_sink.fail = true;
  record.Updated("/b", false);
  record.Updated("/c", false);
  EXPECT_EQ(failing_lines, Lines{"Actualizado: /a"});
  EXPECT_EQ(kept, (Lines{"Actualizado: /a", "Actualizado: /b",
                         "Advertencia: No se puede escribir el registro 'x': Disco lleno",
                         "Actualizado: /c"}));
}

TEST(LogFileTest, AppendsStampedLinesAndKeepsWhatWasThere) {
  Sandbox sandbox;
  const std::string path = sandbox / "run.log";
  // This earlier content has to survive, which shows the log is appended to and not overwritten.
  testing::WriteFile(path, "earlier\n");
  {
    RunRecord record;
    AddLogFile(record, path);
    // The UTF-8 bytes of "ñ" must come back unchanged in the file.
    record.Updated("/srv/app/\xC3\xB1.txt", false);
    record.Finished(ExitCode::Completed);
  }
  const std::string text = ReadFile(path);
  ASSERT_EQ(text.rfind("earlier\n", 0), 0u) << text;
  // "YYYY-MM-DD hh:mm:ss " before each line.
  const std::string stamp_shape = "0000-00-00 00:00:00 ";
  size_t line_start = std::string("earlier\n").size();
  for (const std::string expected : {"Actualizado: /srv/app/\xC3\xB1.txt", "Código de salida: 0"}) {
    const size_t line_end = text.find('\n', line_start);
    ASSERT_NE(line_end, std::string::npos) << text;
    std::string line = text.substr(line_start, line_end - line_start);
    // A trailing CR is dropped, so both LF and CRLF line ends pass.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ASSERT_GT(line.size(), stamp_shape.size()) << line;
    for (size_t i = 0; i < stamp_shape.size(); ++i) {
      EXPECT_EQ(stamp_shape[i] == '0', std::isdigit(static_cast<unsigned char>(line[i])) != 0)
          << line;
    }
    EXPECT_EQ(line.substr(stamp_shape.size()), expected);
    line_start = line_end + 1;
  }
  // The two expected lines must be all the file holds after the earlier text.
  EXPECT_EQ(line_start, text.size());
}

TEST(LogFileTest, ALogThatCannotBeOpenedIsAWarningOnly) {
  Sandbox sandbox;
  Lines lines;
  RunRecord record;
  record.AddSink(std::make_unique<ListSink>(lines));
  // The folder does not exist, so the log cannot be opened. The record carries on, and only a
  // warning reaches the existing sink. Only the warning's start, with the quoted path, is
  // compared.
  AddLogFile(record, sandbox / "no-such-folder/run.log");
  record.Finished(ExitCode::Completed);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("Advertencia: No se puede escribir el registro '" +
                               (sandbox / "no-such-folder/run.log") + "'",
                           0),
            0u)
      << lines[0];
  EXPECT_EQ(lines[1], "Código de salida: 0");
}

}  // namespace
}  // namespace nur
