#pragma once

#include <string>

#include "updater/file_services.h"
#include "updater/run_record.h"
#include "updater/update_host.h"

namespace nur {

// The whole update pass, run on the main window's first activation: walks the update list beside
// the executable, offers every outdated file for replacement and asks the window to close at the
// end. A list that exists but cannot be opened or read throws a std::exception whose message is
// meant for the default error box; the window is then not asked to close. Every replaced or
// created file, warning, error and cancelled question goes to `record`; returns how the walk
// ended.
ExitCode FormShow(UpdateHost& host, FileServices& files, RunRecord& record);
// The same with a record nobody reads.
ExitCode FormShow(UpdateHost& host, FileServices& files);

// The default error box's text: the message, with "." appended when its last byte sorts after ".".
std::string DefaultErrorBoxText(const std::string& message);

// The update pass over the platform's own file services, written to `record`. An error
// escaping the pass is put in the record and passed on.
ExitCode RunUpdatePass(UpdateHost& host, RunRecord& record);

}  // namespace nur
