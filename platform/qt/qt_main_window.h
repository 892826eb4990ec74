#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_layout_widgets.h"
#include "progresscyl/qt_progress_cyl.h"
#include "updater/update_host.h"
#include "updater/window/pass_run.h"

namespace nur::qt {

// The program's only window: a borderless splash centred on the screen, built from the main
// window's layout. Its first activation or exposure runs the update pass; closing it ends the
// program.
class TfmMain : public QWidget {
  Q_OBJECT

 public:
  using Handler = std::function<nur::ExitCode(TfmMain& sender)>;

  // `form_show` runs once per run of the program, on the window's first activation or
  // exposure, whichever comes first.
  explicit TfmMain(Handler form_show, QWidget* parent = nullptr);

  // The components the code reaches, in the layout's order.
  QtBevelPanel* Panel1 = nullptr;
  QtCaptionLabel* Label1 = nullptr;
  QLabel* Image1 = nullptr;
  QtCaptionLabel* Label2 = nullptr;
  QtCaptionLabel* StaticText1 = nullptr;
  QtCaptionLabel* StaticText2 = nullptr;
  QtProgressCyl* ProgressCyl1 = nullptr;

  // The message dialog; once the program has been asked to end, it answers Cancel at once
  // without showing. An empty title gives the type's own.
  nur::DialogButton ShowMessage(const std::string& text, nur::MessageType type,
                                const std::vector<nur::DialogButton>& buttons,
                                const QString& title = {});

  // Queues the end of the program and returns at once; the window closes once the update pass
  // has returned to the event loop.
  void Close();

  bool EndRequested() const { return run_.EndRequested(); }
  // The program's exit code once the window has closed.
  nur::ExitCode Result() const { return run_.Result(); }

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout();
  void WindowUp();
  void FormShow();

  Handler form_show_;
  nur::PassRun run_;
};

}  // namespace nur::qt
