#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "updater/run_record.h"
#include "updater/update_host.h"
#include "updater/update_pass.h"

namespace nur {

// The update pass in the main window's life. It starts once per run, on the window's first
// activation or first exposure, whichever comes first: a platform may report activation again
// whenever a dialog hands the focus back, and one may never activate the window at all (a
// Wayland compositor refuses activation to a window the user did not ask for). A request to end
// the program that arrives while it runs does not stop it: every later dialog answers Cancel at
// once, and the window closes once the pass has returned.
class PassRun {
 public:
  // The window became active or was exposed: true only the first time, when the pass is to
  // start.
  bool WindowUp();

  // Runs the pass and keeps how it ended. An error escaping it goes to `error_box` as the
  // default error box's text, and nothing resumes. Returns true when the window is to close
  // now: an end was requested while the pass ran.
  bool Run(const std::function<ExitCode()>& pass,
           const std::function<void(const std::string& text)>& error_box);

  // Someone asks the window to close: true when it closes now; while the pass runs the request
  // is remembered instead.
  bool CloseRequested();
  // The pass asks the window to close: true when a close is to be queued (none is queued yet).
  bool QueueClose();

  bool EndRequested() const { return end_requested_; }
  // How the run ends: as the pass ended, Error when an error escaped it, Cancelled when the
  // window closed before the pass could start.
  ExitCode Result() const { return result_; }

 private:
  ExitCode result_ = ExitCode::Cancelled;
  bool window_up_ = false;
  bool running_ = false;
  bool end_requested_ = false;
  bool close_queued_ = false;
};

// The main window's activation handler: the update pass through a `Host` made for the window,
// for a program at `executable_path` started with `arguments` (those after the program's own
// path), written to `record`, which must outlive the window.
template <typename Host, typename Window>
std::function<ExitCode(Window&)> PassHandler(std::string executable_path,
                                             std::vector<std::string> arguments,
                                             RunRecord& record) {
  return [executable_path = std::move(executable_path), arguments = std::move(arguments),
          &record](Window& window) {
    Host host(window, executable_path, arguments);
    return RunUpdatePass(host, record);
  };
}

}  // namespace nur
