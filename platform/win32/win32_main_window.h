#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_layout_parts.h"
#include "platform/win32/win32_progress_cyl.h"
#include "updater/update_host.h"
#include "updater/window/pass_run.h"

namespace nur::win32 {

// The application's title: the task bar's text and the caption of the default error box.
inline constexpr char kApplicationTitle[] = "NUR Actualiza";

// The program's only window: a borderless splash centred on the screen, built from the main
// window's layout. Its first activation or exposure runs the update pass; closing it ends the
// program (it posts the quit message).
class TfmMain {
 public:
  using Handler = std::function<nur::ExitCode(TfmMain& sender)>;

  // `form_show` runs once per run of the program, on the window's first activation or exposure
  // (its first paint), whichever comes first. The window is created hidden. Needs COM on the
  // calling thread (the logo is decoded by the system).
  explicit TfmMain(Handler form_show);
  ~TfmMain();
  TfmMain(const TfmMain&) = delete;
  TfmMain& operator=(const TfmMain&) = delete;

  HWND Handle() const { return window_.get(); }
  // Centres the window on the screen, shows it and makes it the active window.
  void Show();

  // The components the code reaches, in the layout's order.
  Win32Panel* Panel1 = nullptr;
  Win32Label* Label1 = nullptr;
  Win32Image* Image1 = nullptr;
  Win32Label* Label2 = nullptr;
  Win32StaticText* StaticText1 = nullptr;
  Win32StaticText* StaticText2 = nullptr;
  Win32ProgressCyl* ProgressCyl1 = nullptr;

  // The message dialog; once the program has been asked to end, it answers Cancel at once
  // without showing. An empty title gives the type's own.
  nur::DialogButton ShowMessage(const std::string& text, nur::MessageType type,
                                const std::vector<nur::DialogButton>& buttons,
                                const std::string& title = {});

  // Queues the end of the program and returns at once; the window closes once the update pass
  // has returned to the message loop.
  void Close();

  bool EndRequested() const { return run_.EndRequested(); }
  // The program's exit code once the window has closed.
  nur::ExitCode Result() const { return run_.Result(); }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void BuildLayout();
  void Paint();
  void WindowUp();
  void FormShow();

  Handler form_show_;
  nur::PassRun run_;
  pcyl::SystemColorTable colors_;
  WindowHandle window_;
  std::vector<std::unique_ptr<Win32Part>> parts_;  // in the layout's creation order
};

}  // namespace nur::win32
