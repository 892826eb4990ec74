/*
 * Tests ShowMessageDialog against a DialogScript, which runs one action on each dialog in turn and
 * records its title, text, captions, default caption and whether it was centred. The tests check
 * four things: the title falls back to the message type's name; the text is shown literally with
 * CR LF turned into LF; the buttons keep the caller's order with Spanish captions; and a long path
 * wraps within two thirds of the screen's work area. The last test maps every user action, whether
 * a click, Enter, Escape or the close box, to the DialogButton returned.
 */
#include "platform/qt/qt_message_dialog.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScreen>

#include "qt_dialog_script.h"

namespace nur::qt {

namespace {

using nur::DialogButton;
using nur::MessageType;

// Four buttons shared by several tests; Cancel is among them, so Escape has a button to stand for.
const std::vector<DialogButton> kQuestion = {DialogButton::Yes, DialogButton::No,
                                             DialogButton::Cancel, DialogButton::YesToAll};

TEST(MessageDialogTest, TitleFollowsTheTypeUnlessGiven) {
  const struct {
    MessageType type;
    QString title;
    QString expected;
  } cases[] = {
      {MessageType::Error, {}, "Error"},
      {MessageType::Warning, {}, "Advertencia"},
      {MessageType::Confirmation, {}, "Confirmación"},
      {MessageType::Error, "NUR Actualiza", "NUR Actualiza"},
  };
  for (const auto& c : cases) {
    // A fresh script on each pass keeps SeenDialogs to this case's dialog only.
    DialogScript script({DialogScript::Press(Qt::Key_Escape)});
    // An empty title falls back to the type's name, and a given title is used as it is.
    ShowMessageDialog("texto", c.type, {DialogButton::Ok}, c.title);
    ASSERT_EQ(script.SeenDialogs().size(), 1u);
    EXPECT_EQ(script.SeenDialogs()[0].title, c.expected);
  }
}

TEST(MessageDialogTest, ShowsTextAndButtonsInTheCallersOrderCentredOnTheScreen) {
  DialogScript script({DialogScript::Press(Qt::Key_Escape), DialogScript::Press(Qt::Key_Escape)});
  ShowMessageDialog("¿ Desea <b>Actualizarlo</b> ?", MessageType::Confirmation, kQuestion);
  ShowMessageDialog("Uno\r\n\r\nDos", MessageType::Warning,
                    {DialogButton::YesToAll, DialogButton::Cancel, DialogButton::Ok});
  ASSERT_EQ(script.SeenDialogs().size(), 2u);

  const DialogScript::Seen& question = script.SeenDialogs()[0];
  EXPECT_EQ(question.text, "¿ Desea <b>Actualizarlo</b> ?");  // shown as it is, not as markup
  EXPECT_EQ(question.captions, (std::vector<QString>{"&Sí", "&No", "Cancelar", "Sí a &todo"}));
  // The default goes to Yes here but to OK in the second dialog, where OK comes last. So the
  // default depends on the kind of button, not its place.
  EXPECT_EQ(question.default_caption, "&Sí");
  EXPECT_TRUE(question.centred);

  const DialogScript::Seen& other = script.SeenDialogs()[1];
  // Each "\r\n" becomes a single "\n".
  EXPECT_EQ(other.text, "Uno\n\nDos");
  EXPECT_EQ(other.captions, (std::vector<QString>{"Sí a &todo", "Cancelar", "Aceptar"}));
  EXPECT_EQ(other.default_caption, "Aceptar");
}

// The question for a file deep in a tree of folders: the dialog stays on the screen, no wider
// than two thirds of its work area, with nothing of the text lost and the question whole.
TEST(MessageDialogTest, LongPathWrapsWithinTheScreen) {
  // The folder segment is repeated until the path reaches 300 characters, then cut to exactly 300.
  std::string path = "/srv/compartido";
  while (path.size() < 300) path += "/Programas_de_Contabilidad";
  path.resize(300);
  const std::string text =
      "Existe una Versión Más Nueva del Archivo '" + path + "'. ¿ Desea Actualizarlo ?";
  QRect frame;
  QRect client;
  QRect work;
  // The action reads the geometry while the dialog is on screen, then closes it with Escape.
  DialogScript script({[&](QtMessageDialog& dialog) {
    frame = dialog.frameGeometry();
    client = dialog.geometry();
    work = dialog.screen()->availableGeometry();
    DialogScript::Press(Qt::Key_Escape)(dialog);
  }});
  ShowMessageDialog(text, MessageType::Confirmation, kQuestion);
  ASSERT_EQ(script.SeenDialogs().size(), 1u);

  EXPECT_TRUE(work.contains(frame)) << "work area " << work.width() << "x" << work.height()
                                    << ", dialog " << frame.width() << "x" << frame.height();
  // For example, a 1920-pixel-wide work area allows a client width of at most 1280.
  EXPECT_LE(client.width(), work.width() * 2 / 3);
  const QString shown = script.SeenDialogs()[0].text;
  EXPECT_GE(shown.count('\n'), 2) << "the path takes lines of its own";
  EXPECT_TRUE(shown.contains("¿ Desea Actualizarlo ?")) << "on one line";
  // With line breaks and spaces removed, the shown text equals the original without spaces.
  // Wrapping therefore only breaks lines and drops no character.
  EXPECT_EQ(QString(shown).remove('\n').remove(' '), QString::fromStdString(text).remove(' '));
}

// Escape and the close box answer Cancel when Cancel is offered, and Ok when OK is the only
// button. Enter answers the default button.
TEST(MessageDialogTest, AnswersWhatTheUserChose) {
  const struct {
    const char* what;
    std::vector<DialogButton> buttons;
    DialogScript::Action action;
    DialogButton expected;
  } cases[] = {
      {"Yes", kQuestion, DialogScript::Click(DialogButton::Yes), DialogButton::Yes},
      {"No", kQuestion, DialogScript::Click(DialogButton::No), DialogButton::No},
      {"Cancel", kQuestion, DialogScript::Click(DialogButton::Cancel), DialogButton::Cancel},
      {"Yes to All", kQuestion, DialogScript::Click(DialogButton::YesToAll),
       DialogButton::YesToAll},
      {"Enter", kQuestion, DialogScript::Press(Qt::Key_Return), DialogButton::Yes},
      {"keypad Enter", kQuestion, DialogScript::Press(Qt::Key_Enter), DialogButton::Yes},
      {"Escape", kQuestion, DialogScript::Press(Qt::Key_Escape), DialogButton::Cancel},
      {"close box", kQuestion, DialogScript::CloseBox(), DialogButton::Cancel},
      {"OK", {DialogButton::Ok}, DialogScript::Click(DialogButton::Ok), DialogButton::Ok},
      {"Enter on OK", {DialogButton::Ok}, DialogScript::Press(Qt::Key_Return), DialogButton::Ok},
      {"Escape on OK", {DialogButton::Ok}, DialogScript::Press(Qt::Key_Escape), DialogButton::Ok},
      {"close box on OK", {DialogButton::Ok}, DialogScript::CloseBox(), DialogButton::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DialogScript script({c.action});
    EXPECT_EQ(ShowMessageDialog("texto", MessageType::Confirmation, c.buttons), c.expected);
    EXPECT_EQ(script.SeenDialogs().size(), 1u);
  }
}

}  // namespace

}  // namespace nur::qt
