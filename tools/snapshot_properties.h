#pragma once

#include <stdexcept>
#include <string_view>

#include "progress_control/progress_cyl.h"

namespace snapshot {

// A property name the control does not publish, or a value that does not read as the
// property's type; what() says which, in words fit for the command line.
class AssignmentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Assigns a value written as text to a published property through its ordinary write.
// Names: the control's own properties ("Position"), style values ("ForeStyle.LightAngle") and
// font values ("Font.Style"); names and symbolic values match regardless of letter case.
void Assign(pcyl::TProgressCyl& control, std::string_view name, std::string_view value);

}  // namespace snapshot
