#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "updater/paced_wait.h"
#include "updater/update_host.h"

namespace nur {

// The update host as every front end paces it. A list walked without pauses pumps after every
// entry and sets Label1 for every entry: events are pumped at most once a millisecond, and
// Label1 shows the latest caption at most once a display frame, but at once wherever the user
// must be able to read it (before a pause, a dialog or the end). A front end supplies its event
// loop and the window's parts.
class PacedUpdateHost : public UpdateHost {
 public:
  PacedUpdateHost(std::unique_ptr<EventLoop> loop, std::string executable_path,
                  std::vector<std::string> arguments);

  std::string ExecutablePath() const final { return executable_path_; }
  std::vector<std::string> Arguments() const final { return arguments_; }

  void SetLabelCaption(const std::string& caption) final;
  void ProcessPendingEvents() final;
  void Pause(int milliseconds) final;
  DialogButton ShowMessage(const std::string& text, MessageType type,
                           const std::vector<DialogButton>& buttons) final;
  void Close() final;

 protected:
  // The window's side of the calls above.
  virtual void ShowLabelCaption(const std::string& caption) = 0;
  virtual DialogButton ShowWindowMessage(const std::string& text, MessageType type,
                                         const std::vector<DialogButton>& buttons) = 0;
  virtual void CloseWindow() = 0;

 private:
  void ShowPendingCaption();

  std::unique_ptr<EventLoop> loop_;
  std::string executable_path_;
  std::vector<std::string> arguments_;
  std::chrono::steady_clock::time_point last_pump_{};
  std::optional<std::string> pending_caption_;
  std::unique_ptr<Timer> caption_frame_;  // single shot: stopped by its own tick
  bool frame_running_ = false;
};

}  // namespace nur
