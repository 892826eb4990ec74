#include "updater/window/message_dialog.h"

#include <algorithm>
#include <string_view>

namespace nur {
namespace {

bool Has(const std::vector<DialogButton>& buttons, DialogButton button) {
  return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Where a word wider than a line is cut to follow `lead` on its line: after its last separator
// that fits, else after its last character that fits; 0 when nothing fits beside the lead. An
// empty lead takes at least one character, so that every line takes something.
std::size_t CutPoint(const std::string& lead, const std::string& word, int max_width,
                     const MeasureText& measure) {
  std::size_t fits = 0;
  std::size_t after_separator = 0;
  for (std::size_t end = 1; end <= word.size(); ++end) {
    if (end < word.size() && IsContinuationByte(word[end])) continue;  // inside a character
    if ((fits != 0 || !lead.empty()) && measure(lead + word.substr(0, end)) > max_width) break;
    fits = end;
    if (IsSeparator(word[end - 1])) after_separator = end;
  }
  return after_separator != 0 ? after_separator : fits;
}

// The line's words, split at spaces; a question that fits on a line counts as one word, so that
// it is never torn from its "¿" and "?".
std::vector<std::string> Words(const std::string& line, int max_width, const MeasureText& measure) {
  std::vector<std::string> words;
  for (std::size_t start = 0;;) {
    const std::size_t space = line.find(' ', start);
    words.push_back(line.substr(start, space - start));
    if (space == std::string::npos) break;
    start = space + 1;
  }
  std::vector<std::string> joined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (StartsWith(words[i], "¿")) {
      std::string question = words[i];
      std::size_t last = i;
      while (!EndsWith(question, "?") && last + 1 < words.size()) question += ' ' + words[++last];
      if (EndsWith(question, "?") && measure(question) <= max_width) {
        joined.push_back(std::move(question));
        i = last;
        continue;
      }
    }
    joined.push_back(words[i]);
  }
  return joined;
}

// One line of the text (no breaks in it) appended to `wrapped`, broken where it is too wide.
void WrapLine(const std::string& line, int max_width, const MeasureText& measure,
              std::string& wrapped) {
  if (measure(line) <= max_width) {
    wrapped += line;
    return;
  }
  std::string current;
  bool started = false;
  for (std::string word : Words(line, max_width, measure)) {
    if (started) {
      std::string longer = current;
      longer += ' ';
      longer += word;
      if (measure(longer) <= max_width) {
        current = std::move(longer);
        continue;
      }
      // A word too wide for any line is broken anyway: it begins beside the words before it.
      const std::string lead = current + ' ';
      const std::size_t cut =
          measure(word) > max_width ? CutPoint(lead, word, max_width, measure) : 0;
      wrapped += cut != 0 ? lead + word.substr(0, cut) : current;
      wrapped += "\r\n";
      word.erase(0, cut);
    }
    while (measure(word) > max_width) {
      const std::size_t cut = CutPoint({}, word, max_width, measure);
      if (cut == word.size()) break;  // one character wider than a line
      wrapped += word.substr(0, cut) + "\r\n";
      word.erase(0, cut);
    }
    current = std::move(word);
    started = true;
  }
  wrapped += current;
}

}  // namespace

const char* DialogTitle(MessageType type) {
  switch (type) {
    case MessageType::Error: return "Error";
    case MessageType::Warning: return "Advertencia";
    case MessageType::Confirmation: return "Confirmación";
  }
  return "";
}

const char* ButtonCaption(DialogButton button) {
  switch (button) {
    case DialogButton::Ok: return "Aceptar";
    case DialogButton::Yes: return "&Sí";
    case DialogButton::No: return "&No";
    case DialogButton::Cancel: return "Cancelar";
    case DialogButton::YesToAll: return "Sí a &todo";
  }
  return "";
}

DialogButton DefaultButton(const std::vector<DialogButton>& buttons) {
  if (Has(buttons, DialogButton::Yes)) return DialogButton::Yes;
  if (Has(buttons, DialogButton::Ok) || buttons.empty()) return DialogButton::Ok;
  return buttons.front();
}

DialogButton EscapeAnswer(const std::vector<DialogButton>& buttons) {
  return buttons.size() == 1 ? buttons.front() : DialogButton::Cancel;
}

int MaxDialogWidth(int work_area_width) { return work_area_width * 2 / 3; }

std::string WrapMessage(const std::string& text, int max_width, const MeasureText& measure) {
  std::string wrapped;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    std::size_t line_end = end == std::string::npos ? text.size() : end;
    if (line_end > start && text[line_end - 1] == '\r') --line_end;
    WrapLine(text.substr(start, line_end - start), max_width, measure, wrapped);
    if (end == std::string::npos) break;
    wrapped.append(text, line_end, end + 1 - line_end);  // the text's own break, as it is
    start = end + 1;
  }
  return wrapped;
}

}  // namespace nur
