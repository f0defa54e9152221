// Whether a game was helped, and the game of the day, as the statistics
// keep them from play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hints/move_evaluator.h"
#include "hints/solver_attempt.h"
#include "model/daily_deal.h"
#include "model/record_text.h"
#include "play/play_fixture.h"

namespace zeilade {
namespace {

using stats::GameHelp;
using stats::GameSource;

class HelpAndDay : public testing::PlayFixture {
 protected:
  // The stored games, oldest first.
  std::vector<stats::GameRow> Oldest() {
    std::vector<stats::GameRow> rows = Games();
    std::reverse(rows.begin(), rows.end());
    return rows;
  }
  // A move the hint would consider, made as `by` makes it.
  void PlayCandidate(MoveBy by) {
    ScoredCandidate candidates[kMostCandidates];
    ASSERT_GT(ListCandidates(play.session().board(), candidates), 0);
    const ScoredCandidate& first = candidates[0];
    ASSERT_TRUE(play.session()
                    .Play({{first.cardCol, first.cardRow}, {first.gapCol, first.gapRow}}, by)
                    .moved);
  }
};

// Game 1200 as "Neues Spiel" deals it at 12:00 with the counter at 5: the
// hint's attempt wins it.
std::vector<std::string> WinningLines() {
  FakeClock clock;
  clock.SetTime(12, 0);
  clock.counter = 5;
  GameSession attempt(clock);
  attempt.NewGame();
  EXPECT_TRUE(attempt.gameNumber() > 0 && PlayAttempt(attempt).solved);
  return RecordLines(attempt.gameNumber(), attempt.record());
}

// The same winning line played to the end, each move as the case makes it:
// only a move of the solution (L), even one taken back, makes it helped.
TEST_F(HelpAndDay, AWinIsHelpFreeUnlessAMoveOfTheSolutionWasMade) {
  const std::vector<std::string> lines = WinningLines();
  struct Case {
    const char* name;
    int special;  // the move made otherwise, from 1; 0: none
    MoveBy by;
    bool takenBack;
    GameHelp help;
  };
  const Case cases[] = {
      {"alone", 0, MoveBy::Player, false, GameHelp::None},
      {"with a hint", 3, MoveBy::Hint, false, GameHelp::None},
      {"L first", 1, MoveBy::Solution, false, GameHelp::Used},
      {"L last", -1, MoveBy::Solution, false, GameHelp::Used},
      {"L taken back", 2, MoveBy::Solution, true, GameHelp::Used},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    play.Do({.kind = CommandKind::OpenLines, .lines = lines});
    const MoveRecord line = play.session().record();
    const int last = line.lastMove;
    const int special = c.special < 0 ? last : c.special;
    for (int number = 1; number <= last; ++number) {
      const Move move{UnpackCell(line.moveFrom[number]), UnpackCell(line.moveTo[number])};
      if (number == special && c.takenBack) {
        ASSERT_TRUE(play.session().Play(move, c.by).moved);
        play.session().Undo();
      }
      ASSERT_TRUE(play.session().Play(move, number == special ? c.by : MoveBy::Player).moved);
    }
    ASSERT_TRUE(play.session().Finished());
    const stats::GameRow won = Games().at(0);
    EXPECT_EQ(won.result, stats::GameResult::Won);
    EXPECT_EQ(won.help, c.help);
  }
  const stats::HelpAndDayTotals totals = keeper.Overview()->helpAndDays;
  EXPECT_EQ(totals.wonUnaided, 2);
}

// A game resumed where it was won (a page reloaded after the win) was
// counted then, and is not counted again when left.
TEST_F(HelpAndDay, AGameResumedWhereItWasWonIsNotCountedAgain) {
  play.Do({.kind = CommandKind::OpenLines, .lines = WinningLines()});
  const int last = play.session().record().lastMove;
  for (int number = 1; number <= last; ++number) Do(CommandKind::Redo);
  ASSERT_TRUE(play.session().Finished());
  const std::string snapshot = play.TakeSnapshot();
  play.Resume(snapshot);
  ASSERT_TRUE(play.session().Finished());
  Do(CommandKind::Undo);
  Do(CommandKind::Redo);
  Do(CommandKind::NewGame);
  ASSERT_EQ(Games().size(), 1u);
  EXPECT_EQ(Games()[0].result, stats::GameResult::Won);
}

// The game the solver run leaves is helped, through its restart too; the
// next new game is not.
TEST_F(HelpAndDay, TheSolverRunsGameIsHelpedThroughItsRestart) {
  Do(CommandKind::RunSolver);
  play.OnTypedKey(U'x');  // the attempt being played is the last
  ASSERT_TRUE(solverWorker.RunHeld());
  ASSERT_FALSE(play.SolverOn());
  Do(CommandKind::Hint);
  Do(CommandKind::Restart);
  Do(CommandKind::Hint);
  Do(CommandKind::NewGame);
  Do(CommandKind::Hint);
  Do(CommandKind::NewGame);
  std::vector<GameHelp> helps;
  for (const stats::GameRow& row : Oldest()) helps.push_back(row.help);
  EXPECT_EQ(helps, (std::vector<GameHelp>{GameHelp::Used, GameHelp::Used, GameHelp::None}));
}

// The game of the day is kept as the day's with its date, through its
// restart and a snapshot resumed (with its help), and no longer once the
// same number is chosen.
TEST_F(HelpAndDay, TheDaysGameKeepsItsSourceAndDay) {
  const CalendarDate date{2026, 12, 31};
  const std::int64_t day = DaysSince2000(date);
  ASSERT_EQ(DateOfDaysSince2000(day), date);
  play.Do({.kind = CommandKind::DailyGame, .date = date});
  Do(CommandKind::Hint);
  Do(CommandKind::Restart);
  PlayCandidate(MoveBy::Solution);
  const std::string snapshot = play.TakeSnapshot();
  Do(CommandKind::NewGame);
  EXPECT_EQ(play.dailyDate(), std::nullopt);
  play.Resume(snapshot);
  EXPECT_EQ(play.dailyDate(), date);
  Do(CommandKind::Hint);
  play.Do({.kind = CommandKind::ChooseNumber, .text = "8276"});
  Do(CommandKind::Hint);
  Do(CommandKind::NewGame);

  struct Kept {
    GameSource source;
    std::optional<std::int64_t> day;
    GameHelp help;
    bool operator==(const Kept&) const = default;
  };
  std::vector<Kept> kept;
  for (const stats::GameRow& row : Oldest()) kept.push_back({row.source, row.day, row.help});
  const std::vector<Kept> expected = {
      {GameSource::Day, day, GameHelp::None},  // before its restart
      {GameSource::Day, day, GameHelp::Used},  // left for a new game, with L in it
      {GameSource::Day, day, GameHelp::Used},  // resumed
      {GameSource::Chosen, std::nullopt, GameHelp::None},
  };
  EXPECT_EQ(kept, expected);
}

}  // namespace
}  // namespace zeilade
