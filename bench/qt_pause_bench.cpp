// Processor time of the paced wait: a run of pauses with the sleeping wait against the same run
// with a wait that polls the event queue, the way a plain "handle events until the tick" loop does.
#include <sys/resource.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

#include "platform/qt/qt_event_loop.h"
#include "updater/paced_wait.h"

namespace {

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Handles whatever is queued and returns at once: the wait then spins until its tick.
class PollingLoop : public nur::qt::QtEventLoop {
 public:
  void WaitForEvents() override { ProcessPendingEvents(); }
};

void Measure(const char* name, nur::EventLoop& loop, int pauses, int milliseconds) {
  const auto start = std::chrono::steady_clock::now();
  const double cpu_start = ProcessorSeconds();
  for (int i = 0; i < pauses; ++i) nur::Pause(loop, milliseconds);
  const double cpu = ProcessorSeconds() - cpu_start;
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-16s %3d x %3d ms   wall %.3f s   processor %.4f s   %6.2f %%\n", name, pauses,
              milliseconds, wall, cpu, 100 * cpu / wall);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  nur::qt::QtEventLoop sleeping;
  PollingLoop polling;
  for (int milliseconds : {150, 100, 30}) {
    Measure("sleeping wait", sleeping, 20, milliseconds);
    Measure("polling wait", polling, 20, milliseconds);
  }
  return 0;
}
