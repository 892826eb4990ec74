/*
 * Supplies the words and default choices for message dialogs: titles by message type, button
 * captions, the button chosen by default, and the answer given on escape.
 */
#include "updater/message_dialog.h"

#include <algorithm>

namespace nur {
namespace {

bool Has(const std::vector<DialogButton>& buttons, DialogButton button) {
  return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

}  // namespace

const char* DialogTitle(MessageType type) {
  switch (type) {
    case MessageType::Error:
      return "Error";
    case MessageType::Warning:
      return "Advertencia";
    case MessageType::Confirmation:
      return "Confirmación";
  }
  // Reached only for a value outside the listed enumerators.
  return "";
}

const char* ButtonCaption(DialogButton button) {
  switch (button) {
    case DialogButton::Ok:
      return "Aceptar";
    case DialogButton::Yes:
      return "&Sí";
    case DialogButton::No:
      return "&No";
    case DialogButton::Cancel:
      return "Cancelar";
    case DialogButton::YesToAll:
      return "Sí a &todo";
  }
  return "";
}

// Yes wins over Ok, and an empty list gives Ok. Otherwise the first button is used, so {No,
// Cancel} gives No.
DialogButton DefaultButton(const std::vector<DialogButton>& buttons) {
  if (Has(buttons, DialogButton::Yes)) return DialogButton::Yes;
  if (Has(buttons, DialogButton::Ok) || buttons.empty()) return DialogButton::Ok;
  return buttons.front();
}

// A single button answers escape. Any other list gives Cancel, even one without a Cancel button:
// {Yes, No} gives Cancel, and an empty list gives Cancel without calling front().
DialogButton EscapeAnswer(const std::vector<DialogButton>& buttons) {
  return buttons.size() == 1 ? buttons.front() : DialogButton::Cancel;
}

}  // namespace nur
