#pragma once

#include <string>
#include <vector>

#include "updater/run_record.h"
#include "updater/update_host.h"

namespace nur {

// The update pass where nobody can answer: no window, no dialog, no pause (nobody watches). A
// question is left unanswered and ends the walk as Cancel; warnings and errors reach the user
// only through the record and the exit code, which the pass gives them.
class SilentUpdateHost : public UpdateHost {
 public:
  SilentUpdateHost(std::string executable_path, std::vector<std::string> arguments,
                   RunRecord& record);

  std::string ExecutablePath() const override { return executable_path_; }
  std::vector<std::string> Arguments() const override { return arguments_; }

  void SetLabelCaption(const std::string&) override {}
  void SetProgressMin(int) override {}
  void SetProgressMax(int) override {}
  void SetProgressPosition(int) override {}
  void ProcessPendingEvents() override {}
  void Pause(int) override {}
  DialogButton ShowMessage(const std::string& text, MessageType type,
                           const std::vector<DialogButton>& buttons) override;
  void Close() override {}

 private:
  std::string executable_path_;
  std::vector<std::string> arguments_;
  RunRecord& record_;
};

// A whole run without a window: the update pass over the platform's file services.
ExitCode RunSilently(std::string executable_path, std::vector<std::string> arguments,
                     RunRecord& record);

}  // namespace nur
