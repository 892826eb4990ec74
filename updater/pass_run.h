#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "updater/update_host.h"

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

  // Runs the pass. An error escaping it goes to `error_box` as the default error box's text,
  // and nothing resumes. Returns true when the window is to close now: an end was requested
  // while the pass ran.
  bool Run(const std::function<void()>& pass,
           const std::function<void(const std::string& text)>& error_box);

  // Someone asks the window to close: true when it closes now; while the pass runs the request
  // is remembered instead.
  bool CloseRequested();
  // The pass asks the window to close: true when a close is to be queued (none is queued yet).
  bool QueueClose();

  bool EndRequested() const { return end_requested_; }

 private:
  bool window_up_ = false;
  bool running_ = false;
  bool end_requested_ = false;
  bool close_queued_ = false;
};

// The update pass over the platform's own file services.
void RunUpdatePass(UpdateHost& host);

// The main window's activation handler: the update pass through a `Host` made for the window,
// for a program at `executable_path` started with `arguments` (those after the program's own
// path).
template <typename Host, typename Window>
std::function<void(Window&)> PassHandler(std::string executable_path,
                                         std::vector<std::string> arguments) {
  return [executable_path = std::move(executable_path),
          arguments = std::move(arguments)](Window& window) {
    Host host(window, executable_path, arguments);
    RunUpdatePass(host);
  };
}

}  // namespace nur
