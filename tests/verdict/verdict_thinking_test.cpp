// The verdict thinks on about a position its first search left open, goes
// on where it stopped when the player comes back, and answers from what the
// line of play knows before it searches.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "hints/hint.h"
#include "model/game_session.h"
#include "model/move_rule.h"
#include "platform/fake/fake_clock.h"
#include "solver/portfolio.h"
#include "solver/solution_shortening.h"
#include "support/dealt_board.h"
#include "verdict/thinking.h"
#include "verdict/verdict_watch.h"
#include "worker/held_worker.h"

namespace zeilade {
namespace {

TEST(RoundBudget, RoundsGrowAndTogetherNeverPassTheThinkingBudget) {
  struct Case {
    SearchBudget first, thinking;
  };
  for (const Case& c :
       {Case{{2.0, 300000}, {60.0, 0}}, Case{{0, 1000}, {0, 7000}}, Case{{0, 1000}, {0, 6500}},
        Case{{0.25, 0}, {3.0, 0}}, Case{{2.0, 300000}, {0, 0}}}) {
    double seconds = 0;
    std::uint64_t positions = 0;
    SearchBudget previous{};
    int round = 1;
    for (; const auto budget = RoundBudget({c.first, c.thinking, 1}, round); ++round) {
      ASSERT_LT(round, 40);
      const bool cut = c.thinking.seconds > 0 ? budget->seconds < 4 * previous.seconds
                                              : budget->positions < 4 * previous.positions;
      if (round > 1 && cut) {
        EXPECT_EQ(RoundBudget({c.first, c.thinking, 1}, round + 1), std::nullopt)
            << "only the last round is cut";
      }
      seconds += budget->seconds;
      positions += budget->positions;
      previous = *budget;
    }
    EXPECT_LE(seconds, c.thinking.seconds + 1e-9);
    EXPECT_LE(positions, c.thinking.positions);
    if (c.thinking.seconds > 0) {
      EXPECT_NEAR(seconds, c.thinking.seconds, 1e-9);
    }
    if (c.thinking.positions > 0) {
      EXPECT_EQ(positions, c.thinking.positions);
    }
  }
}

// A watch whose jobs are held until the test runs them.
struct Held {
  explicit Held(VerdictOptions options) : watch(session, worker, options) {
    session.AddObserver(watch);
    watch.OnChange = [this](const Verdict& verdict) {
      shown.push_back(verdict.kind);
      if (onChange) onChange(verdict);
    };
  }
  ~Held() { session.RemoveObserver(watch); }
  void Settle() {
    while (worker.RunHeld()) {
    }
  }

  FakeClock clock;
  GameSession session{clock};
  HeldWorker worker;
  VerdictWatch watch;
  std::vector<VerdictKind> shown;
  std::function<void(const Verdict&)> onChange;
};

VerdictOptions Thinking(std::uint64_t first, std::uint64_t more) {
  VerdictOptions options;
  options.budget = {0, first};
  options.thinking = {0, more};
  options.threads = 2;
  options.proverBits = 16;
  return options;
}

TEST(VerdictThinking, SaysItThinksOnAndReachesTheAnswerOfTheWholeThought) {
  const VerdictOptions options = Thinking(100, 400000);
  Portfolio portfolio(16);
  const Thought whole = Think(portfolio, testing::DealtBoard(17), 0, options.Thinking(), {});
  ASSERT_EQ(whole.result.outcome, SearchOutcome::Solved);
  ASSERT_GT(whole.rounds, 1) << "the first search alone must leave it open";

  Held held(options);
  held.session.StartGame(17);
  held.Settle();
  EXPECT_EQ(held.shown, (std::vector<VerdictKind>{VerdictKind::Checking, VerdictKind::Thinking,
                                                  VerdictKind::Winnable}));
  EXPECT_EQ(held.watch.verdict().solutionMoves, static_cast<int>(whole.result.moves.size()));
  held.session.StartGame(17);
  EXPECT_EQ(held.watch.verdict().kind, VerdictKind::Winnable) << "kept";
}

// The player moves while the watch thinks, and comes back: the rounds spent
// are not spent again, and thinking that ended open stays open at once.
TEST(VerdictThinking, ComingBackGoesOnWhereTheThinkingStopped) {
  Held held(Thinking(100, 400000));
  held.session.StartGame(17);
  bool moved = false;
  held.onChange = [&](const Verdict& verdict) {
    if (verdict.kind != VerdictKind::Thinking || moved) return;
    moved = true;
    PlayHint(held.session);
  };
  held.Settle();
  ASSERT_TRUE(moved);
  ASSERT_EQ(held.session.history().Cursor(), 2);
  held.shown.clear();
  held.session.Undo();
  EXPECT_EQ(held.watch.verdict().kind, VerdictKind::Thinking) << "not checked from the start";
  held.Settle();
  EXPECT_EQ(held.watch.verdict().kind, VerdictKind::Winnable);
  EXPECT_EQ(held.shown.front(), VerdictKind::Thinking);

  // Thinking spent and still open: open at once when met again.
  Held open(Thinking(1, 3));
  open.session.StartGame(17);
  open.Settle();
  ASSERT_EQ(open.watch.verdict().kind, VerdictKind::Undecided);
  PlayHint(open.session);
  open.session.Undo();
  EXPECT_EQ(open.watch.verdict().kind, VerdictKind::Undecided);
  EXPECT_FALSE(open.worker.Holding()) << "nothing left to search";
}

// Answers the line of play gives before any search: a move after a lost
// position, the solution's own move, and a position taken back before a
// solved one.
TEST(VerdictThinking, TheLineOfPlayAnswersBeforeAnySearch) {
  Held held(Thinking(200000, 0));
  held.watch.SetEnabled(false);
  held.session.StartGame(17);
  for (int move = 0; move < 6; ++move) ASSERT_TRUE(PlayHint(held.session).move.moved);
  held.watch.SetEnabled(true);
  held.Settle();
  ASSERT_EQ(held.watch.verdict().kind, VerdictKind::Winnable);
  const int solution = held.watch.verdict().solutionMoves;

  // Taken back three moves: those and the solution, shortened, at once.
  for (int back = 0; back < 3; ++back) held.session.Undo();
  EXPECT_FALSE(held.worker.Holding());
  ASSERT_EQ(held.watch.verdict().kind, VerdictKind::Winnable);
  EXPECT_LE(held.watch.verdict().solutionMoves, solution + 3);
  const PositionVerdict* known = held.watch.cache().Find(held.session.board());
  ASSERT_NE(known, nullptr);
  EXPECT_TRUE(ReplaysToFinished(held.session.board(), known->moves));

  // The solution's next move played by hand keeps the answer.
  const SolutionMove next = known->moves.front();
  ASSERT_TRUE(
      held.session.Play({UnpackCell(next.from), UnpackCell(next.to)}, MoveBy::Player).moved);
  EXPECT_FALSE(held.worker.Holding());
  EXPECT_EQ(held.watch.verdict().kind, VerdictKind::Winnable);
}

TEST(VerdictThinking, AMoveAfterALostPositionIsLostAtOnce) {
  Held held(Thinking(200000, 0));
  held.watch.SetEnabled(false);
  held.session.StartGame(17);
  while (PlayHint(held.session).move.moved) {
  }
  held.watch.SetEnabled(true);
  held.Settle();
  const Verdict end = held.watch.verdict();
  ASSERT_TRUE(end.lineSearched && end.lineExact);
  const int played = held.session.history().Cursor() - 1;
  ASSERT_LT(end.lastWinnable + 2, played) << "a lost stretch with a move in it";
  // Back into the lost stretch, then another move than the one played.
  while (held.session.history().Cursor() - 1 > end.lastWinnable + 1) held.session.Undo();
  ASSERT_EQ(held.watch.verdict().kind, VerdictKind::Lost);
  const Board here = held.session.board();
  const Move playedNext = held.session.history().At(held.session.history().Cursor());
  bool other = false;
  for (int toCol = 1; toCol <= kColumns && !other; ++toCol)
    for (int toRow = 1; toRow <= kRows && !other; ++toRow)
      for (int col = 1; col <= kColumns && !other; ++col)
        for (int row = 1; row <= kRows && !other; ++row) {
          const Move move{{col, row}, {toCol, toRow}};
          if (here.at(toCol, toRow) != kEmpty || !IsLegalMove(here, col, row, toCol, toRow) ||
              (move.from == playedNext.from && move.to == playedNext.to))
            continue;
          other = held.session.Play(move, MoveBy::Player).moved;
        }
  if (!other) GTEST_SKIP() << "the lost stretch has a single move at that place";
  EXPECT_FALSE(held.worker.Holding() && held.watch.verdict().kind == VerdictKind::Checking);
  EXPECT_EQ(held.watch.verdict().kind, VerdictKind::Lost);
}

}  // namespace
}  // namespace zeilade
