#pragma once

#include <functional>

namespace nur {

// Runs `work`, which may block for long (a flush to disk), on a thread of its own, and meanwhile
// calls `between_steps` on the calling thread every 50 ms, so that a caller's window keeps
// answering; returns what `work` returned.
bool RunCallingBack(const std::function<bool()>& work, const std::function<void()>& between_steps);

}  // namespace nur
