#include "updater/window/paced_update_host.h"

#include <utility>

#include "updater/paced_wait.h"

namespace nur {

PacedUpdateHost::PacedUpdateHost(std::unique_ptr<EventLoop> loop, std::string executable_path,
                                 std::vector<std::string> arguments)
    : loop_(std::move(loop)),
      executable_path_(std::move(executable_path)),
      arguments_(std::move(arguments)),
      frame_(loop_->CreateTimer()) {
  // About one refresh of a 60 Hz display: more often than this nobody sees the difference.
  constexpr int kFrameMilliseconds = 16;
  frame_->SetEnabled(false);
  frame_->SetInterval(kFrameMilliseconds);
  frame_->SetOnTimer([this] {
    frame_->SetEnabled(false);
    ShowPending();
  });
}

// A frame already running is left to end as it would.
void PacedUpdateHost::StartFrame() { frame_->SetEnabled(true); }

void PacedUpdateHost::SetLabelCaption(const std::string& caption) {
  pending_caption_ = caption;
  StartFrame();
}

// The bar takes the values in the order the pass sets them: a position set before a change of
// the range is held to the range it was set in.
void PacedUpdateHost::SetProgressMin(int value) {
  ShowPendingPosition();
  ShowProgressMin(value);
}

void PacedUpdateHost::SetProgressMax(int value) {
  ShowPendingPosition();
  ShowProgressMax(value);
}

void PacedUpdateHost::SetProgressPosition(int value) {
  pending_position_ = value;
  StartFrame();
}

void PacedUpdateHost::ShowPending() {
  ShowPendingCaption();
  ShowPendingPosition();
}

void PacedUpdateHost::ShowPendingCaption() {
  if (!pending_caption_) return;
  ShowLabelCaption(*pending_caption_);
  pending_caption_.reset();
}

void PacedUpdateHost::ShowPendingPosition() {
  if (!pending_position_) return;
  ShowProgressPosition(*pending_position_);
  pending_position_.reset();
}

// Once a millisecond keeps every event's wait far below what anyone can notice and saves asking
// the system for events after every entry.
void PacedUpdateHost::ProcessPendingEvents() {
  constexpr std::chrono::milliseconds kPumpInterval{1};
  const auto now = std::chrono::steady_clock::now();
  if (now - last_pump_ < kPumpInterval) return;
  last_pump_ = now;
  loop_->ProcessPendingEvents();
}

void PacedUpdateHost::Pause(int milliseconds) {
  if (milliseconds > 0) ShowPendingCaption();
  nur::Pause(*loop_, milliseconds);
}

DialogButton PacedUpdateHost::ShowMessage(const std::string& text, MessageType type,
                                          const std::vector<DialogButton>& buttons) {
  ShowPending();
  return ShowWindowMessage(text, type, buttons);
}

void PacedUpdateHost::Close() {
  ShowPending();
  CloseWindow();
}

}  // namespace nur
