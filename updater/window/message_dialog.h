#pragma once

#include <functional>
#include <string>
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

// The widest a message dialog may be on a work area `work_area_width` wide: two thirds of it, as
// the platforms' own message boxes, so that it never leaves the screen.
int MaxDialogWidth(int work_area_width);

// The width of one line of UTF-8 text as the dialog draws it.
using MeasureText = std::function<int(const std::string& line)>;

// `text` with line breaks (CR LF) added so that no line is wider than `max_width`. Lines break at
// spaces; a question "¿ ... ?" stays on one line where it fits in one; a word wider than a whole
// line (a path) breaks after its last separator that fits, else after its last character that
// fits. Lines that fit, and the breaks the text has, stay exactly as they are.
std::string WrapMessage(const std::string& text, int max_width, const MeasureText& measure);

}  // namespace nur
