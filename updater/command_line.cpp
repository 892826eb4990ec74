/*
 * Reads the updater's switches from the argument list and builds the texts printed for --version
 * and --help. ParseCommandLine trims each argument and tests it against each switch in turn
 * through IsSwitch, which upper-cases ASCII letters, so switch names are written here in capitals.
 * Anything unrecognised is passed over.
 */
#include "updater/command_line.h"

#include "updater/fields.h"
#include "updater/version.h"

namespace nur {
namespace {

constexpr std::string_view kLogSwitch = "-LOG=";

}  // namespace

bool IsSwitch(std::string_view argument, std::string_view name) {
  // Trimming here lets IsSwitch take an untrimmed argument; a name given in lower case could never
  // match.
  return UpperAscii(Trim(argument)) == name;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine command;
  for (const std::string& argument : arguments) {
    const std::string_view word = Trim(argument);
    if (IsSwitch(word, "-CREATEALL")) {
      command.create_all = true;
    } else if (IsSwitch(word, "-SILENT")) {
      command.silent = true;
    } else if (IsSwitch(word, "-?") || IsSwitch(word, "-H") || IsSwitch(word, "--HELP")) {
      command.help = true;
    } else if (IsSwitch(word, "--VERSION")) {
      command.version = true;
    } else if (UpperAscii(word.substr(0, kLogSwitch.size())) == kLogSwitch) {
      command.log_path = std::string(word.substr(kLogSwitch.size()));
    }
  }
  return command;
}

std::string VersionText() { return std::string("NUR Actualiza ") + kVersion + "\n"; }

std::string UsageText(const std::string& platform_note) {
  std::string text = VersionText() +
                     "\n"
                     "Uso: NURActualiza [-CREATEALL] [-SILENT] [-LOG=<archivo>]\n"
                     "\n"
                     "Revisa cada archivo de la lista NURActualiza.ini, que está junto al\n"
                     "programa, y ofrece reemplazar los que tengan una versión más nueva.\n"
                     "\n"
                     "  -CREATEALL       responde Sí a todas las preguntas\n"
                     "  -SILENT          sin ventana ni diálogos; sin -CREATEALL, la primera\n"
                     "                   pregunta termina la revisión como Cancelar\n"
                     "  -LOG=<archivo>   agrega el registro de la ejecución al archivo (UTF-8)\n"
                     "  -?, -h, --help   muestra esta ayuda\n"
                     "  --version        muestra la versión\n"
                     "\n"
                     "Códigos de salida:\n"
                     "  0  se llegó al final de la lista (o no tiene entradas)\n"
                     "  1  cancelado: se respondió Cancelar, o nadie podía responder\n"
                     "  2  una advertencia detuvo la revisión (copia fallida, archivo en uso)\n"
                     "  3  error: la lista no existe o no se puede leer, u otro error\n";
  // The note follows the usage text after one blank line; an empty note adds nothing.
  if (!platform_note.empty()) text += "\n" + platform_note;
  return text;
}

}  // namespace nur
