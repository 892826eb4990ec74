#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/qt/qt_message_dialog.h"

namespace nur::qt {

// Answers the message dialogs a piece of code opens, as a user would: each dialog that becomes
// the active modal window gets the next action of the script, after its title, text and buttons
// have been noted. Dialogs beyond the script are answered with Escape.
class DialogScript {
 public:
  using Action = std::function<void(QtMessageDialog& dialog)>;

  struct Seen {
    QString title;
    QString text;
    std::vector<QString> captions;  // in the order shown
    QString default_caption;
    bool centred = false;
  };

  explicit DialogScript(std::vector<Action> actions);

  const std::vector<Seen>& SeenDialogs() const { return seen_; }

  // Actions.
  static Action Press(int key);  // to the widget that has the keyboard focus
  static Action Click(nur::DialogButton button);
  static Action CloseBox();

 private:
  void Poll();

  std::vector<Action> actions_;
  std::vector<Seen> seen_;
  QTimer timer_;
};

}  // namespace nur::qt
