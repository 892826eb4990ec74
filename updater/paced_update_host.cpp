/*
 * Coalesces Label1 updates and throttles event pumping over the front end's loop. SetLabelCaption
 * keeps only the latest text in pending_caption_ and arms a 16 ms single-shot timer unless
 * frame_running_ says one is already armed. The tick shows what is pending. A positive Pause,
 * ShowMessage and Close flush the pending caption at once, before handing off to the window's
 * side. ProcessPendingEvents reaches the loop only when a millisecond has passed since last_pump_.
 */
#include "updater/paced_update_host.h"

#include <utility>

namespace nur {

PacedUpdateHost::PacedUpdateHost(std::unique_ptr<EventLoop> loop, std::string executable_path,
                                 std::vector<std::string> arguments)
    : loop_(std::move(loop)),
      executable_path_(std::move(executable_path)),
      arguments_(std::move(arguments)),
      caption_frame_(loop_->CreateTimer()) {
  constexpr int kFrameMilliseconds = 16;
  caption_frame_->SetEnabled(false);
  caption_frame_->SetInterval(kFrameMilliseconds);
  // The tick disarms the timer before anything else, so each arming gives one tick. Clearing
  // frame_running_ lets the next caption arm a new frame.
  caption_frame_->SetOnTimer([this] {
    caption_frame_->SetEnabled(false);
    frame_running_ = false;
    ShowPendingCaption();
  });
}

void PacedUpdateHost::SetLabelCaption(const std::string& caption) {
  pending_caption_ = caption;
  // Within one frame, later captions only overwrite the pending text: three calls in 16 ms show
  // only the third.
  if (frame_running_) return;
  frame_running_ = true;
  caption_frame_->SetEnabled(true);
}

void PacedUpdateHost::ShowPendingCaption() {
  if (!pending_caption_) return;
  ShowLabelCaption(*pending_caption_);
  // Cleared after showing, so a later flush with nothing new shows nothing.
  pending_caption_.reset();
}

// Once a millisecond keeps every event's wait far below what anyone can notice and saves asking
// the system for events after every entry.
void PacedUpdateHost::ProcessPendingEvents() {
  constexpr std::chrono::milliseconds kPumpInterval{1};
  const auto now = std::chrono::steady_clock::now();
  // last_pump_ starts at the clock's epoch, so the first call pumps.
  if (now - last_pump_ < kPumpInterval) return;
  last_pump_ = now;
  loop_->ProcessPendingEvents();
}

void PacedUpdateHost::Pause(int milliseconds) {
  // A zero pause neither flushes the caption nor waits.
  if (milliseconds > 0) ShowPendingCaption();
  nur::Pause(*loop_, milliseconds);
}

DialogButton PacedUpdateHost::ShowMessage(const std::string& text, MessageType type,
                                          const std::vector<DialogButton>& buttons) {
  ShowPendingCaption();
  return ShowWindowMessage(text, type, buttons);
}

void PacedUpdateHost::Close() {
  ShowPendingCaption();
  CloseWindow();
}

}  // namespace nur
