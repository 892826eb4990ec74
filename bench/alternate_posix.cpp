// Runs several commands in turn, round after round, so that a change of load on the machine
// falls on all of them alike, and prints for each the medians of its wall and processor time and
// its largest peak resident size. A preparing command, when given, runs untimed before each run.
// Usage: alternate ROUNDS [-p PREPARE] COMMAND... (each COMMAND one command line)
// Output: one line a command: wall_seconds cpu_seconds peak_kib
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
  double wall = 0;
  double cpu = 0;
  long peak_kib = 0;
};

// A plain "program arg..." line runs without a shell, whose own start would weigh on the
// shortest commands; any other line runs under /bin/sh -c.
[[noreturn]] void Exec(const std::string& command) {
  if (command.find_first_of("&|;<>$'\"*") != std::string::npos) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::vector<std::string> words;
  for (std::size_t at = 0; at < command.size();) {
    const std::size_t end = std::min(command.find(' ', at), command.size());
    if (end > at) words.push_back(command.substr(at, end - at));
    at = end + 1;
  }
  std::vector<char*> args;
  for (std::string& word : words) args.push_back(word.data());
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// Runs COMMAND with its output discarded; exits the benchmark when the command fails, since a
// failed run would time something else.
Run RunShell(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);  // the toolkit's notes would break the table
    Exec(command);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "alternate: failed: %s\n", command.c_str());
    std::exit(1);
  }
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return {wall.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: alternate ROUNDS [-p PREPARE] COMMAND...\n");
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  int first = 2;
  std::string prepare;
  if (std::string(argv[first]) == "-p" && argc > first + 2) {
    prepare = argv[first + 1];
    first += 2;
  }
  const std::vector<std::string> commands(argv + first, argv + argc);
  std::vector<std::vector<Run>> runs(commands.size());
  for (int round = 0; round <= rounds; ++round) {  // round 0 warms the caches and is dropped
    // Each round starts one command further on, so that every command takes every place in the
    // round equally often: what a run leaves behind (memory to free, data to write, an idle
    // processor) then weighs on all commands alike.
    for (std::size_t k = 0; k < commands.size(); ++k) {
      const std::size_t i = (k + static_cast<std::size_t>(round)) % commands.size();
      if (!prepare.empty()) RunShell(prepare);
      const Run run = RunShell(commands[i]);
      if (round > 0) runs[i].push_back(run);
    }
  }
  for (const std::vector<Run>& of : runs) {
    std::vector<double> wall;
    std::vector<double> cpu;
    long peak = 0;
    for (const Run& run : of) {
      wall.push_back(run.wall);
      cpu.push_back(run.cpu);
      peak = std::max(peak, run.peak_kib);
    }
    std::printf("%.6f %.6f %ld\n", Median(wall), Median(cpu), peak);
  }
  return 0;
}
