#include <exception>

#include "platform/win32/win32_api.h"
#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_main_window.h"
#include "platform/win32/win32_message_dialog.h"
#include "platform/win32/win32_update_host.h"
#include "updater/update_pass.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const ComApartment com;
  try {
    TfmMain fmMain(UpdatePassHandler(RunningExecutablePath(), CommandLineArguments()));
    fmMain.Show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    return 0;
  } catch (const std::exception& error) {
    // The window could not be made: the default error box, then the program ends.
    ShowMessageDialog(nullptr, nur::DefaultErrorBoxText(error.what()), nur::MessageType::Error,
                      {nur::DialogButton::Ok}, kApplicationTitle);
    return 1;
  }
}
