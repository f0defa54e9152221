// The verdict on the game on screen: the line of play and its bisection,
// the answers against the solver's own, and the watch's behaviour while the
// game changes under a running search.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "hints/solver_attempt.h"
#include "model/game_session.h"
#include "platform/fake/fake_clock.h"
#include "solver/portfolio.h"
#include "support/dealt_board.h"
#include "verdict/line_of_play.h"
#include "verdict/verdict_watch.h"
#include "worker/held_worker.h"
#include "worker/inline_worker.h"

namespace zeilade {
namespace {

TEST(FindLastWinnable, FindsTheSwitchOfEveryLineAndNeverPassesAnUndecidedPosition) {
  for (int lost = 0; lost <= 40; ++lost) {
    for (int last = -1; last < lost; ++last) {
      int asked = 0;
      const LineEnd end = FindLastWinnable(lost, [&](int index) {
        ++asked;
        EXPECT_LT(index, lost);
        return index <= last ? SearchOutcome::Solved : SearchOutcome::Unwinnable;
      });
      EXPECT_EQ(end.lastWinnable, last) << "lost " << lost;
      EXPECT_TRUE(end.exact);
      EXPECT_LE(asked, 6);
    }
  }
  // Positions 0..9 winnable, 10..19 undecided, 20..30 lost: the answer is a
  // proven winnable position and says it may not be the last.
  const LineEnd end = FindLastWinnable(30, [](int index) {
    return index < 10 ? SearchOutcome::Solved
                      : (index < 20 ? SearchOutcome::Undecided : SearchOutcome::Unwinnable);
  });
  EXPECT_LE(end.lastWinnable, 9);
  EXPECT_GE(end.lastWinnable, 0);
  EXPECT_FALSE(end.exact && end.lastWinnable != 9);
}

// A session with the hint's attempt played on a deal, dead end included.
struct PlayedGame {
  explicit PlayedGame(std::uint16_t number) {
    session.StartGame(number);
    PlayAttempt(session);
  }
  FakeClock clock;
  GameSession session{clock};
};

TEST(LineOfPlay, CarriesTheMovesBackToEveryPositionPlayed) {
  PlayedGame game(17);
  const int played = game.session.history().Cursor() - 1;
  ASSERT_GT(played, 10);
  const std::vector<Board> line = LineOfPlay(game.session.board(), game.session.history());
  ASSERT_EQ(line.size(), static_cast<std::size_t>(played + 1));
  EXPECT_EQ(line[0], testing::DealtBoard(17));
  for (int number = played; number >= 1; --number) {
    EXPECT_EQ(line[static_cast<std::size_t>(number)], game.session.board()) << number;
    game.session.Undo();
  }
}

constexpr std::uint64_t kTestPositions = 200000;

VerdictOptions TestOptions(std::uint64_t positions = kTestPositions) {
  VerdictOptions options;
  options.budget = {0, positions};
  options.thinking = {};
  options.proverBits = 18;
  return options;
}

SearchResult Decide(const Board& board, int played, std::uint64_t positions = kTestPositions) {
  Portfolio portfolio(18);
  DecideOptions options;
  options.budget = {0, positions};
  options.continuing = played > 0;
  options.maxMoves = History::kCapacity - played;
  return portfolio.Decide(board, options);
}

// The watch on a played game, switched on once the attempt has ended, so
// that only the dead end and its line are searched.
struct Watched {
  explicit Watched(std::uint16_t number, std::uint64_t positions = kTestPositions)
      : game(number), watch(game.session, worker, TestOptions(positions)) {
    game.session.AddObserver(watch);
    watch.OnChange = [this](const Verdict& verdict) { shown.push_back(verdict); };
  }
  ~Watched() { game.session.RemoveObserver(watch); }
  GameSession& session() { return game.session; }
  int Played() { return session().history().Cursor() - 1; }

  PlayedGame game;
  InlineWorker worker;
  VerdictWatch watch;
  std::vector<Verdict> shown;
};

// Games whose positions the bisection asks about are all decided within the
// test's budget, on the whole line and again after the step back and forth
// (4248: the last winnable position 12 moves before the end); where one
// stays undecided the watch rightly reports a line that is not exact.
TEST(VerdictWatch, AgreesWithTheSolverAlongAHintAttemptAndFindsItsLastWinnablePosition) {
  for (const std::uint16_t number : {std::uint16_t{17}, std::uint16_t{1207}, std::uint16_t{4248}}) {
    Watched watched(number);
    watched.watch.SetEnabled(true);
    const Verdict verdict = watched.watch.verdict();
    const int played = watched.Played();
    ASSERT_EQ(verdict.kind, VerdictKind::Lost) << number;
    EXPECT_TRUE(verdict.noMove) << "the hint stops where no move is left";
    ASSERT_TRUE(verdict.lineSearched);
    ASSERT_TRUE(verdict.lineExact) << number;
    const int last = verdict.lastWinnable;
    ASSERT_GE(last, 0);
    ASSERT_LT(last, played);

    const std::vector<Board> line =
        LineOfPlay(watched.session().board(), watched.session().history());
    const SearchResult before = Decide(line[static_cast<std::size_t>(last)], last);
    const SearchResult after = Decide(line[static_cast<std::size_t>(last) + 1], last + 1);
    EXPECT_EQ(before.outcome, SearchOutcome::Solved) << number;
    EXPECT_EQ(after.outcome, SearchOutcome::Unwinnable) << number;

    // Back to it: the verdict there is the solver's, and undo and redo answer
    // from the cache without a search.
    ASSERT_EQ(watched.watch.TakeBackToLastWinnable(), VerdictWatch::Answer::Done);
    EXPECT_EQ(watched.Played(), last);
    EXPECT_EQ(watched.session().history().Last(), played) << "the moves stay for the forward step";
    EXPECT_EQ(watched.watch.verdict().kind, VerdictKind::Winnable);
    EXPECT_EQ(watched.watch.verdict().solutionMoves, static_cast<int>(before.moves.size()));
    watched.session().Redo();
    EXPECT_EQ(watched.watch.verdict().kind, VerdictKind::Lost);
    EXPECT_TRUE(watched.watch.verdict().lineSearched);
    EXPECT_EQ(watched.watch.verdict().lastWinnable, last);
  }
}

TEST(VerdictWatch, PlaysTheSolutionMoveByMoveToTheEnd) {
  Watched watched(1207);
  watched.watch.SetEnabled(true);
  ASSERT_EQ(watched.watch.TakeBackToLastWinnable(), VerdictWatch::Answer::Done);
  int moves = 0;
  while (!watched.session().Finished()) {
    ASSERT_EQ(watched.watch.verdict().kind, VerdictKind::Winnable) << moves;
    ASSERT_EQ(watched.watch.PlaySolutionMove(), VerdictWatch::Answer::Done) << moves;
    ASSERT_EQ(watched.session().history().record().lastMove, watched.Played());
    ++moves;
  }
  EXPECT_EQ(watched.watch.verdict().kind, VerdictKind::Won);
  EXPECT_EQ(watched.watch.PlaySolutionMove(), VerdictWatch::Answer::Refused);
}

TEST(VerdictWatch, AnExhaustedBudgetReadsUndecidedAndNeverLost) {
  // Near the dead end a tiny search proves the position lost; a deal it
  // can neither solve nor prove.
  Watched watched(17, 1);
  watched.session().StartGame(17);
  EXPECT_EQ(watched.watch.verdict().kind, VerdictKind::Undecided);
  EXPECT_EQ(watched.watch.PlaySolutionMove(), VerdictWatch::Answer::Refused);
  EXPECT_EQ(watched.watch.TakeBackToLastWinnable(), VerdictWatch::Answer::Refused);
  for (const Verdict& verdict : watched.shown) EXPECT_NE(verdict.kind, VerdictKind::Lost);
}

TEST(VerdictWatch, AStoppedSearchNeverShowsItsAnswerForTheNextPosition) {
  FakeClock clock;
  GameSession session(clock);
  HeldWorker worker;
  VerdictWatch watch(session, worker, TestOptions());
  session.AddObserver(watch);
  std::vector<Verdict> shown;
  watch.OnChange = [&](const Verdict& verdict) { shown.push_back(verdict); };

  session.StartGame(17);
  ASSERT_TRUE(worker.Holding());
  EXPECT_EQ(watch.verdict().kind, VerdictKind::Checking);
  // L while the search runs waits for it; a new deal drops both.
  EXPECT_EQ(watch.PlaySolutionMove(), VerdictWatch::Answer::Waiting);
  session.StartGame(18);
  EXPECT_EQ(watch.verdict().kind, VerdictKind::Checking);
  ASSERT_TRUE(worker.RunHeld());
  EXPECT_EQ(watch.verdict().kind, VerdictKind::Winnable);
  EXPECT_EQ(session.history().Cursor(), 1) << "the L for game 17 was dropped";
  EXPECT_EQ(watch.cache().Find(testing::DealtBoard(17)), nullptr) << "game 17's search never ended";

  // A move, then undo and redo while its search is held: each answers for
  // its own position, the deal at once from the cache.
  ASSERT_EQ(watch.PlaySolutionMove(), VerdictWatch::Answer::Done);
  EXPECT_EQ(watch.verdict().kind, VerdictKind::Winnable) << "the solution's next position is known";
  session.Undo();
  EXPECT_EQ(watch.verdict().kind, VerdictKind::Winnable);
  EXPECT_FALSE(worker.Holding());

  // L waits for a search and plays once it has answered.
  session.StartGame(19);
  EXPECT_EQ(watch.PlaySolutionMove(), VerdictWatch::Answer::Waiting);
  ASSERT_TRUE(worker.RunHeld());
  EXPECT_EQ(session.history().Cursor(), 2);
  EXPECT_EQ(session.record().lastMove, 1);

  watch.SetEnabled(false);
  EXPECT_EQ(watch.verdict().kind, VerdictKind::Off);
  session.StartGame(20);
  EXPECT_FALSE(worker.Holding()) << "switched off, nothing is searched";
  EXPECT_EQ(watch.PlaySolutionMove(), VerdictWatch::Answer::Refused);
  session.RemoveObserver(watch);
}

}  // namespace
}  // namespace zeilade
