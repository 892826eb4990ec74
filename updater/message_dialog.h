#pragma once

#include <vector>

#include "updater/update_host.h"

namespace nur {

// What the program's message dialog says and how it answers, on every front end. Texts are
// UTF-8; "&" marks the mnemonic of a button.
const char* DialogTitle(MessageType type);       // "Error", "Advertencia", "Confirmación"
const char* ButtonCaption(DialogButton button);  // "Aceptar", "&Sí", "&No", "Cancelar", ...

// Enter answers Yes, else OK, else the first button.
DialogButton DefaultButton(const std::vector<DialogButton>& buttons);
// Escape and the close box answer Cancel, or the only button of a one-button dialog.
DialogButton EscapeAnswer(const std::vector<DialogButton>& buttons);

}  // namespace nur
