/*
 * Tests FileDateFromLocalTime, which turns a local broken-down time into a day count with a
 * fractional part. It drops odd seconds to the even one below and yields nothing outside the years
 * 1980 to 2107.
 */
#include "updater/file_date.h"

#include <gtest/gtest.h>

namespace nur {
namespace {

// std::tm counts years from 1900 and months from 0, and every field not set here stays zero.
std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// For example, 2000-01-01 12:00:00 is 36526 days after 30 December 1899 plus half a day, so
// 36526.5.
TEST(FileDateTest, CountsDaysSince30December1899InTwoSecondSteps) {
  const struct {
    std::tm local;
    std::optional<FileDate> date;
  } cases[] = {
      {LocalTime(1979, 12, 31, 23, 59, 59), std::nullopt},
      {LocalTime(1980, 1, 1, 0, 0, 0), 29221.0},
      {LocalTime(2000, 1, 1, 12, 0, 0), 36526.5},
      {LocalTime(2000, 1, 1, 12, 0, 1), 36526.5},  // odd seconds fall to the even one below
      {LocalTime(2000, 3, 1, 6, 0, 0), 36586.25},  // after a leap day
      {LocalTime(2107, 12, 31, 23, 59, 59), 75971.0 + 86398.0 / 86400.0},
      {LocalTime(2108, 1, 1, 0, 0, 0), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileDateFromLocalTime(c.local), c.date) << c.local.tm_year + 1900;
  }
}

TEST(FileDateTest, OrdersTimesByTheirTwoSecondStep) {
  const FileDate step_start = *FileDateFromLocalTime(LocalTime(2021, 6, 30, 23, 59, 58));
  EXPECT_EQ(*FileDateFromLocalTime(LocalTime(2021, 6, 30, 23, 59, 59)), step_start);
  EXPECT_LT(step_start, *FileDateFromLocalTime(LocalTime(2021, 7, 1, 0, 0, 0)));
  // kNoFileDate sorts before the earliest date that can be held.
  EXPECT_LT(kNoFileDate, *FileDateFromLocalTime(LocalTime(1980, 1, 1, 0, 0, 0)));
}

}  // namespace
}  // namespace nur
