#pragma once

#include <cstdint>

namespace zeilade {

// A day of the calendar, as the player's local clock shows it.
struct CalendarDate {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  friend constexpr bool operator==(CalendarDate, CalendarDate) = default;
};

// Days from 2000-01-01 to the date (negative before it), by the proleptic
// Gregorian calendar.
constexpr std::int64_t DaysSince2000(CalendarDate date) {
  // Howard Hinnant's days_from_civil, shifted to 2000-01-01.
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (date.month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 - 10957;
}

// The date `days` after 2000-01-01, DaysSince2000's inverse.
constexpr CalendarDate DateOfDaysSince2000(std::int64_t days) {
  // Howard Hinnant's civil_from_days, shifted to 2000-01-01.
  const std::int64_t z = days + 10957 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// The game of the day: the same number for every player on that date, and
// another one each day. Day d after 2000-01-01 plays game
//   (d * 7919 + 1207) mod 9999 + 1,
// and since 7919 and 9999 share no factor, any 9999 days in a row (more than
// 27 years) play every game 1..9999 once. Every game can be won.
constexpr std::uint16_t DailyGameNumber(CalendarDate date) {
  const std::int64_t days = DaysSince2000(date);
  std::int64_t index = (days % 9999 * 7919 + 1207) % 9999;
  if (index < 0) index += 9999;
  return static_cast<std::uint16_t>(index + 1);
}

}  // namespace zeilade
