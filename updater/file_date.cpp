/*
 * Converts a broken-down local time into the updater's day-count file date, refusing years outside
 * the DOS range.
 */
#include "updater/file_date.h"

#include <chrono>

namespace nur {

std::optional<FileDate> FileDateFromLocalTime(const std::tm& local) {
  const int year = local.tm_year + 1900;
  if (year < 1980 || year > 2107) return std::nullopt;

  using namespace std::chrono;
  constexpr sys_days kDayZero = year_month_day{std::chrono::year{1899}, December, day{30}};
  const sys_days date =
      year_month_day{std::chrono::year{year}, month{static_cast<unsigned>(local.tm_mon + 1)},
                     day{static_cast<unsigned>(local.tm_mday)}};
  const int even_second = local.tm_sec / 2 * 2;  // DOS keeps seconds in 2-second steps
  const int seconds_of_day = (local.tm_hour * 60 + local.tm_min) * 60 + even_second;
  // For example, 1 January 1980 at 12:00:01 gives 29221 days plus 43200/86400, which is 29221.5;
  // the odd second is dropped.
  return static_cast<double>((date - kDayZero).count()) + seconds_of_day / 86400.0;
}

}  // namespace nur
