/*
 * Sends each run event, as one labelled line, to every sink. The event methods prefix a Spanish
 * label, flatten free text with OneLine, and pass the line to Write. Write drops each sink that
 * throws. Once the walk over the sinks is done, it warns about each failure on the sinks that are
 * left.
 */
#include "updater/run_record.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace nur {
namespace {

// A dialog's text on one line: each run of line breaks becomes one space.
std::string OneLine(const std::string& text) {
  std::string line;
  bool in_break = false;
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      in_break = true;
      continue;
    }
    // A run of breaks adds one space before the next character: "a\r\n\r\nb" gives "a b". Trailing
    // breaks add nothing, and leading breaks give one leading space.
    if (in_break) line += ' ';
    in_break = false;
    line += c;
  }
  return line;
}

class StandardError final : public RecordSink {
 public:
  void WriteLine(const std::string& line) override {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
  }
};

}  // namespace

std::unique_ptr<RecordSink> StandardErrorSink() { return std::make_unique<StandardError>(); }

void RunRecord::AddSink(std::unique_ptr<RecordSink> sink) { sinks_.push_back(std::move(sink)); }

void RunRecord::Write(const std::string& line) {
  std::vector<std::string> failures;
  for (auto sink = sinks_.begin(); sink != sinks_.end();) {
    try {
      (*sink)->WriteLine(line);
      // Advanced only on success, because erase already returns the next sink.
      ++sink;
    } catch (const std::exception& error) {
      failures.push_back(error.what());
      sink = sinks_.erase(sink);
    }
  }
  // Written after the walk, through Write again, so it reaches only the surviving sinks. A sink
  // that fails here is dropped the same way.
  for (const std::string& failure : failures) Warning(failure);
}

void RunRecord::Updated(const std::string& target, bool created) {
  Write((created ? "Creado: " : "Actualizado: ") + target);
}

void RunRecord::Cancelled(const std::string& target) { Write("Cancelado en: " + target); }

void RunRecord::Unanswered(const std::string& question) {
  Write("Sin respuesta posible (sin ventana): " + OneLine(question));
}

void RunRecord::Warning(const std::string& text) { Write("Advertencia: " + OneLine(text)); }

void RunRecord::Error(const std::string& text) { Write("Error: " + OneLine(text)); }

void RunRecord::Finished(ExitCode code) {
  // The enum's numeric value: Warning is written as "2".
  Write("Código de salida: " + std::to_string(static_cast<int>(code)));
}

}  // namespace nur
