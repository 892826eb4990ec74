#pragma once

#include <string>
#include <vector>

namespace nur {

enum class MessageType { Error, Warning, Confirmation };
enum class DialogButton { Ok, Yes, No, Cancel, YesToAll };

// Everything the update pass needs of its window and of the toolkit. The front end implements it
// over the real main window; tests implement it with a script that records every call.
class UpdateHost {
 public:
  virtual ~UpdateHost() = default;

  // Full path of the running executable and the command-line arguments after it.
  virtual std::string ExecutablePath() const = 0;
  virtual std::vector<std::string> Arguments() const = 0;

  virtual void SetLabelCaption(const std::string& caption) = 0;  // Label1
  virtual void SetProgressMin(int value) = 0;                    // ProgressCyl1
  virtual void SetProgressMax(int value) = 0;
  virtual void SetProgressPosition(int value) = 0;

  // Handles every event already queued and returns as soon as none is left.
  virtual void ProcessPendingEvents() = 0;
  // The paced wait: returns after about the given time, handling events meanwhile.
  virtual void Pause(int milliseconds) = 0;

  // Modal message dialog centred on the screen; buttons in the given order. Returns the button
  // pressed (Cancel for Escape or the close box of a dialog that has a Cancel button).
  virtual DialogButton ShowMessage(const std::string& text, MessageType type,
                                   const std::vector<DialogButton>& buttons) = 0;

  // Asks the main window to close; returns at once, the program ends after the pass returns.
  virtual void Close() = 0;
};

}  // namespace nur
