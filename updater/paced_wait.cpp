#include "updater/paced_wait.h"

namespace nur {

TDelayObj::TDelayObj(EventLoop& loop) : loop_(loop), timer_(loop.CreateTimer()) {
  timer_->SetOnTimer([this] { Tick(); });
}

TDelayObj::~TDelayObj() = default;  // freeing the timer stops it

void TDelayObj::Wait(int interval_ms) {
  timer_->SetInterval(interval_ms);
  fired_ = false;
  timer_->SetEnabled(true);
  // Sleep between events instead of polling: every event is still handled as it arrives, and
  // the wait ends with the first handled tick.
  while (!fired_) loop_.WaitForEvents();
  timer_->SetEnabled(false);
}

void Pause(EventLoop& loop, int duration) {
  if (duration == 0) return;
  TDelayObj delay(loop);
  delay.Wait(duration);
}

}  // namespace nur
