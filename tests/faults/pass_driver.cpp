// The update pass as a process of its own, for tests that kill it: argv[1] is the program path
// beside whose update list it runs; every question is answered Yes. Exits 1 after any warning.
#include <cstdio>

#include "fault_workspace.h"
#include "updater/update_pass.h"

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  nur::testing::YesHost host(argv[1]);
  const std::unique_ptr<nur::FileServices> files = nur::CreateNativeFileServices();
  nur::FormShow(host, *files);
  for (const std::string& message : host.messages) std::printf("%s\n", message.c_str());
  return host.messages.empty() ? 0 : 1;
}
