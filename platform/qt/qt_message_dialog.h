#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "updater/update_host.h"

class QPushButton;

namespace nur::qt {

// The program's modal message dialog: the type's title and standard icon, the text, and the
// buttons in the caller's order. Yes (else OK, else the first button) is the default button, so
// Enter answers it; Escape and the close box answer Cancel, or the only button of a one-button
// dialog. Shown centred on the screen; long text wraps, so that the dialog is never wider than
// two thirds of the screen's work area.
class QtMessageDialog : public QDialog {
  Q_OBJECT

 public:
  // An empty title gives the type's own title.
  QtMessageDialog(const std::string& text, nur::MessageType type,
                  const std::vector<nur::DialogButton>& buttons, const QString& title = {});

  nur::DialogButton Answer() const { return answer_; }
  QPushButton* Button(nur::DialogButton button) const;  // nullptr when the dialog has none

  void reject() override;  // Escape and the close box

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<std::pair<nur::DialogButton, QPushButton*>> buttons_;
  nur::DialogButton escape_answer_;
  nur::DialogButton answer_;
};

// Shows the dialog modally and returns the button pressed.
nur::DialogButton ShowMessageDialog(const std::string& text, nur::MessageType type,
                                    const std::vector<nur::DialogButton>& buttons,
                                    const QString& title = {});

}  // namespace nur::qt
