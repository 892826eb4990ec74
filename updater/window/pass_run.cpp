/*
 * Tracks the pass with plain flags: it starts once, a close requested mid-pass is deferred, and
 * only one close is queued at a time.
 */
#include "updater/window/pass_run.h"

#include <exception>

namespace nur {

bool PassRun::WindowUp() {
  if (window_up_) return false;
  window_up_ = true;
  return true;
}

bool PassRun::Run(const std::function<ExitCode()>& pass,
                  const std::function<void(const std::string& text)>& error_box) {
  running_ = true;
  try {
    result_ = pass();
  } catch (const std::exception& error) {
    result_ = ExitCode::Error;
    error_box(DefaultErrorBoxText(error.what()));
  }
  running_ = false;
  // end_requested_ is set only while running_, so true means a close arrived during the pass.
  return end_requested_;
}

bool PassRun::CloseRequested() {
  if (!running_) return true;
  end_requested_ = true;
  close_queued_ = false;  // the close the pass queued was taken for this request
  return false;
}

bool PassRun::QueueClose() {
  if (close_queued_) return false;
  close_queued_ = true;
  return true;
}

}  // namespace nur
