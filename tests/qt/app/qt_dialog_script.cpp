#include "qt_dialog_script.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>

namespace nur::qt {

namespace {

DialogScript::Seen Note(QtMessageDialog& dialog) {
  DialogScript::Seen seen;
  seen.title = dialog.windowTitle();
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) seen.text = label->text();
  }
  // Buttons in the order they stand in the row, left to right.
  std::vector<QPushButton*> buttons;
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) buttons.push_back(button);
  std::sort(buttons.begin(), buttons.end(),
            [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
  for (QPushButton* button : buttons) {
    seen.captions.push_back(button->text());
    if (button->isDefault()) seen.default_caption = button->text();
  }
  const QPoint offset = dialog.frameGeometry().center() - dialog.screen()->geometry().center();
  seen.centred = offset.manhattanLength() <= 1;
  return seen;
}

}  // namespace

DialogScript::DialogScript(std::vector<Action> actions) : actions_(std::move(actions)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(5);
}

void DialogScript::Poll() {
  auto* dialog = qobject_cast<QtMessageDialog*>(QApplication::activeModalWidget());
  // A user answers a dialog once it is on the screen and has the keyboard.
  if (dialog == nullptr || !dialog->isVisible() || !dialog->isActiveWindow()) return;
  const std::size_t index = seen_.size();
  seen_.push_back(Note(*dialog));
  const Action action = index < actions_.size() ? actions_[index] : Press(Qt::Key_Escape);
  action(*dialog);  // every action closes the dialog, so the next one seen is a new dialog
}

DialogScript::Action DialogScript::Press(int key) {
  return [key](QtMessageDialog&) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
  };
}

DialogScript::Action DialogScript::Click(nur::DialogButton button) {
  return [button](QtMessageDialog& dialog) {
    QTest::mouseClick(dialog.Button(button), Qt::LeftButton);
  };
}

DialogScript::Action DialogScript::CloseBox() {
  return [](QtMessageDialog& dialog) { dialog.close(); };
}

}  // namespace nur::qt
