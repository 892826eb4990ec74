#pragma once

#include <ctime>
#include <optional>

namespace nur {

// A file's last-write time as the update pass compares it: the local time in DOS form (years
// 1980 to 2107, seconds in 2-second steps), held as days since 30 December 1899 with the time
// of day as the fraction. Two times inside the same 2-second step give the same value.
using FileDate = double;

// The date of a target that is still to be created: before every file date.
inline constexpr FileDate kNoFileDate = 0.0;

// The file date of a broken-down local time (tm_year from 1900, tm_mon from 0), or nothing when
// the time cannot be put in DOS form: such a file counts as absent.
std::optional<FileDate> FileDateFromLocalTime(const std::tm& local);

}  // namespace nur
