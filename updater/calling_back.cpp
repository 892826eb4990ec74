/*
 * Runs work on its own thread and waits in 50 ms slices, calling between_steps after each slice
 * that ends unfinished.
 */
#include "updater/calling_back.h"

#include <chrono>
#include <future>

namespace nur {

bool RunCallingBack(const std::function<bool()>& work, const std::function<void()>& between_steps) {
  constexpr std::chrono::milliseconds kInterval{50};
  std::future<bool> done = std::async(std::launch::async, work);
  while (done.wait_for(kInterval) != std::future_status::ready) between_steps();
  // get hands back work's result, or rethrows what work threw.
  return done.get();
}

}  // namespace nur
