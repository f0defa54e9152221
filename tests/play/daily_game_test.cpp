// The game of the day: a function of the local date, and the game it deals.
#include <gtest/gtest.h>

#include <vector>

#include "model/daily_deal.h"
#include "play/play_fixture.h"

namespace zeilade {
namespace {

// Dates around month ends, leap days and the century rule, with the days
// and games counted by another calendar.
TEST(DailyGameNumber, IsTheDocumentedFunctionOfTheDate) {
  struct Case {
    CalendarDate date;
    std::int64_t days;
    int game;
  };
  const Case cases[] = {
      {{2000, 1, 1}, 0, 1208},      {{1999, 12, 31}, -1, 3288},  {{2000, 2, 29}, 59, 8475},
      {{2000, 3, 1}, 60, 6395},     {{2024, 2, 29}, 8825, 3372}, {{2024, 3, 1}, 8826, 1292},
      {{2026, 12, 31}, 9861, 8276}, {{2027, 1, 1}, 9862, 6196},  {{2100, 3, 1}, 36584, 8877},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.year * 10000 + c.date.month * 100 + c.date.day);
    EXPECT_EQ(DaysSince2000(c.date), c.days);
    EXPECT_EQ(DailyGameNumber(c.date), c.game);
  }
}

CalendarDate NextDay(CalendarDate date) {
  const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
  const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (++date.day > lengths[date.month - 1]) {
    date.day = 1;
    if (++date.month > 12) {
      date.month = 1;
      ++date.year;
    }
  }
  return date;
}

// Any 9999 dates in a row are 9999 days in a row and deal every game once,
// here across 2000-01-01 and the leap days of 1996 to 2020.
TEST(DailyGameNumber, NineThousandNineHundredNinetyNineDatesDealEveryGameOnce) {
  std::vector<bool> seen(10000, false);
  CalendarDate date{1995, 6, 15};
  std::int64_t previous = DaysSince2000(date) - 1;
  for (int n = 0; n < 9999; ++n, date = NextDay(date)) {
    ASSERT_EQ(DaysSince2000(date), previous + 1)
        << date.year << "-" << date.month << "-" << date.day;
    previous = DaysSince2000(date);
    const int game = DailyGameNumber(date);
    ASSERT_GE(game, 1);
    ASSERT_LE(game, 9999);
    ASSERT_FALSE(seen[static_cast<std::size_t>(game)]) << n;
    seen[static_cast<std::size_t>(game)] = true;
  }
}

using DailyGame = testing::PlayFixture;

// The command deals the day's game; the game knows it is the day's through
// its restart, and forgets it with any other deal.
TEST_F(DailyGame, DealsTheDaysGameUntilAnotherIsDealt) {
  const CalendarDate date{2026, 12, 31};
  play.Do({.kind = CommandKind::DailyGame, .date = date});
  EXPECT_EQ(play.session().gameNumber(), 8276);
  EXPECT_EQ(play.dailyDate(), date);
  Do(CommandKind::Hint);
  Do(CommandKind::Restart);
  EXPECT_EQ(play.dailyDate(), date);
  play.Do({.kind = CommandKind::ChooseNumber, .text = "8276"});
  EXPECT_EQ(play.dailyDate(), std::nullopt) << "the same number chosen is no longer the day's";
  play.Do({.kind = CommandKind::DailyGame, .date = date});
  Do(CommandKind::NewGame);
  EXPECT_EQ(play.dailyDate(), std::nullopt);
}

}  // namespace
}  // namespace zeilade
