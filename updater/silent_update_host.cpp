/*
 * Runs the update pass with no window. Every display, pump, pause and close call does nothing.
 * ShowMessage answers each confirmation with Cancel after recording it as unanswered, and any
 * other message with its first button, or Ok when there is none. RunSilently turns an escaping
 * exception into Error.
 */
#include "updater/silent_update_host.h"

#include <exception>
#include <utility>

#include "updater/update_pass.h"

namespace nur {

SilentUpdateHost::SilentUpdateHost(std::string executable_path, std::vector<std::string> arguments,
                                   RunRecord& record)
    : executable_path_(std::move(executable_path)),
      arguments_(std::move(arguments)),
      record_(record) {}

DialogButton SilentUpdateHost::ShowMessage(const std::string& text, MessageType type,
                                           const std::vector<DialogButton>& buttons) {
  if (type == MessageType::Confirmation) {
    record_.Unanswered(text);
    return DialogButton::Cancel;
  }
  return buttons.empty() ? DialogButton::Ok : buttons.front();
}

ExitCode RunSilently(std::string executable_path, std::vector<std::string> arguments,
                     RunRecord& record) {
  SilentUpdateHost host(std::move(executable_path), std::move(arguments), record);
  try {
    return RunUpdatePass(host, record);
  } catch (const std::exception&) {
    // RunUpdatePass writes the error to the record before rethrowing it.
    return ExitCode::Error;  // already in the record
  }
}

}  // namespace nur
