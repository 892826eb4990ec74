#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "updater/event_loop.h"
#include "updater/update_host.h"

namespace nur {

// The update host as every front end paces it. A list walked without pauses pumps, sets Label1
// and moves ProgressCyl1 for every entry: events are pumped at most once a millisecond, and the
// label and the bar show their latest caption and position at most once a display frame. The
// caption is shown at once wherever the user must be able to read it (before a pause, a dialog
// or the end), the position wherever the order of the pass's writes or its end shows (before a
// change of the range, a dialog or the end). A front end supplies its event loop and shows what
// this class decides.
class PacedUpdateHost : public UpdateHost {
 public:
  PacedUpdateHost(std::unique_ptr<EventLoop> loop, std::string executable_path,
                  std::vector<std::string> arguments);

  std::string ExecutablePath() const final { return executable_path_; }
  std::vector<std::string> Arguments() const final { return arguments_; }

  void SetLabelCaption(const std::string& caption) final;
  void SetProgressMin(int value) final;
  void SetProgressMax(int value) final;
  void SetProgressPosition(int value) final;
  void ProcessPendingEvents() final;
  void Pause(int milliseconds) final;
  DialogButton ShowMessage(const std::string& text, MessageType type,
                           const std::vector<DialogButton>& buttons) final;
  void Close() final;

  // Shows what waits for the frame: a front end calls it as its host goes, so that a pass left
  // by an error still shows how far it came.
  void ShowPending();

 protected:
  // The window's side of the calls above.
  virtual void ShowLabelCaption(const std::string& caption) = 0;
  virtual void ShowProgressMin(int value) = 0;
  virtual void ShowProgressMax(int value) = 0;
  virtual void ShowProgressPosition(int value) = 0;
  virtual DialogButton ShowWindowMessage(const std::string& text, MessageType type,
                                         const std::vector<DialogButton>& buttons) = 0;
  virtual void CloseWindow() = 0;

 private:
  void StartFrame();
  void ShowPendingCaption();
  void ShowPendingPosition();

  std::unique_ptr<EventLoop> loop_;
  std::string executable_path_;
  std::vector<std::string> arguments_;
  std::chrono::steady_clock::time_point last_pump_{};
  std::optional<std::string> pending_caption_;
  std::optional<int> pending_position_;
  std::unique_ptr<Timer> frame_;  // single shot: stopped by its own tick
};

}  // namespace nur
