// The verdict's bounded cache, alone and under the watch: whatever its
// capacity and whatever the player does, an answer read back is the search's,
// the entry a store has made is there to read, the line of play on screen
// stays known, and the cache never holds more than its capacity.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "hints/hint.h"
#include "model/game_session.h"
#include "model/move_rule.h"
#include "platform/fake/fake_clock.h"
#include "solver/portfolio.h"
#include "solver/solution_shortening.h"
#include "support/dealt_board.h"
#include "verdict/line_of_play.h"
#include "verdict/verdict_watch.h"
#include "worker/inline_worker.h"

namespace zeilade {
namespace {

std::vector<Move> LegalMoves(const Board& board) {
  std::vector<Move> moves;
  for (int toCol = 1; toCol <= kColumns; ++toCol)
    for (int toRow = 1; toRow <= kRows; ++toRow) {
      if (board.at(toCol, toRow) != kEmpty) continue;
      for (int col = 1; col <= kColumns; ++col)
        for (int row = 1; row <= kRows; ++row)
          if (IsLegalMove(board, col, row, toCol, toRow))
            moves.push_back({{col, row}, {toCol, toRow}});
    }
  return moves;
}

// A random walk of legal moves from `board`: the positions along it and the
// moves, as a stored solution names them.
struct Walk {
  std::vector<Board> boards;
  std::vector<SolutionMove> moves;
};

Walk RandomWalk(const Board& board, int length, std::mt19937& random) {
  Walk walk{{board}, {}};
  Position position(board);
  for (int step = 0; step < length; ++step) {
    const std::vector<Move> moves = LegalMoves(position.board());
    if (moves.empty()) break;
    const Move move = moves[random() % moves.size()];
    ApplyMove(position, move);
    walk.boards.push_back(position.board());
    walk.moves.push_back({PackCell(move.from), PackCell(move.to)});
  }
  return walk;
}

struct BoardOrder {
  bool operator()(const Board& a, const Board& b) const {
    return std::memcmp(a.cells, b.cells, sizeof a.cells) < 0;
  }
};
using BoardSet = std::set<Board, BoardOrder>;

// What the cache must answer, kept without a bound.
struct ModelCache {
  void Store(const Board& board, const SearchResult& result) {
    if (result.outcome != SearchOutcome::Solved) {
      answers[board] = {result.outcome,
                        {},
                        result.proof == SearchProof::NoMove,
                        result.outcome == SearchOutcome::Undecided ? 1 : 0};
      return;
    }
    // A walk may come back to a board: the answer stored last (nearest the
    // start) is the one that counts.
    std::vector<Board> along{board};
    Position position(board);
    for (const SolutionMove& move : result.moves) {
      ApplyMove(position, {UnpackCell(move.from), UnpackCell(move.to)});
      along.push_back(position.board());
    }
    for (std::size_t done = result.moves.size() + 1; done-- > 0;)
      answers[along[done]] = {
          SearchOutcome::Solved,
          {result.moves.begin() + static_cast<std::ptrdiff_t>(done), result.moves.end()},
          false};
  }
  std::map<Board, PositionVerdict, BoardOrder> answers;
};

TEST(VerdictCache, AStoreKeepsItsOwnAnswerAndTheKeptLineWhateverTheCapacity) {
  for (const std::size_t capacity : {std::size_t{1}, std::size_t{2}, std::size_t{40},
                                     std::size_t{300}, VerdictCache::kDefaultCapacity}) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(::testing::Message() << "capacity " << capacity << " seed " << seed);
      std::mt19937 random(seed);
      VerdictCache cache(capacity);
      ModelCache model;
      FakeClock clock;
      GameSession session(clock);
      session.StartGame(static_cast<std::uint16_t>(seed));
      // The positions Keep was given (the line and the last one's solution)
      // and those of them the cache held since: they must stay.
      BoardSet kept;
      BoardSet mustStay;
      const auto keepLine = [&] {
        const std::vector<Board> line = LineOfPlay(session.board(), session.history());
        cache.Keep(line);
        kept = BoardSet(line.begin(), line.end());
        if (const PositionVerdict* last = cache.Find(line.back());
            last && last->outcome == SearchOutcome::Solved) {
          Position position(line.back());
          for (const SolutionMove& move : last->moves) {
            ApplyMove(position, {UnpackCell(move.from), UnpackCell(move.to)});
            kept.insert(position.board());
          }
        }
        mustStay.clear();
        for (const Board& board : kept)
          if (cache.Find(board)) mustStay.insert(board);
      };
      const auto stored = [&](const Board& board) {
        for (const Board& known : kept)
          if (cache.Find(known)) mustStay.insert(known);
        const PositionVerdict* found = cache.Find(board);
        ASSERT_NE(found, nullptr) << "a store lost its own answer";
        ASSERT_EQ(*found, model.answers[board]);
      };
      for (int step = 0; step < 400; ++step) {
        const Board board = session.board();
        switch (random() % 6) {
          case 0:
          case 1: {  // a solution (any walk will do for the cache)
            SearchResult result;
            result.outcome = SearchOutcome::Solved;
            result.moves = RandomWalk(board, static_cast<int>(random() % 60), random).moves;
            const PositionVerdict answer = cache.Store(board, result);
            model.Store(board, result);
            ASSERT_EQ(answer, model.answers[board]);
            stored(board);
            break;
          }
          case 2: {
            SearchResult result;
            result.outcome = random() % 2 ? SearchOutcome::Unwinnable : SearchOutcome::Undecided;
            ASSERT_EQ(cache.Store(board, result).outcome, result.outcome);
            model.Store(board, result);
            stored(board);
            break;
          }
          case 3: {  // the player moves on, or a new game starts
            const std::vector<Move> moves = LegalMoves(board);
            if (moves.empty() || random() % 20 == 0)
              session.StartGame(static_cast<std::uint16_t>(random() % 30));
            else
              session.Play(moves[random() % moves.size()], MoveBy::Player);
            keepLine();
            break;
          }
          case 4:
            session.Undo();
            keepLine();
            break;
          default:
            break;
        }
        ASSERT_LE(cache.size(), capacity);
        // Every answer read back is the one stored last for that board.
        if (step % 100 == 99) {
          for (const auto& [known, answer] : model.answers) {
            if (const PositionVerdict* found = cache.Find(known)) {
              ASSERT_EQ(*found, answer);
            }
          }
        }
        // The kept positions stay while they leave room for a new answer.
        if (kept.size() < capacity) {
          for (const Board& known : mustStay) ASSERT_NE(cache.Find(known), nullptr) << step;
        }
      }
    }
  }
}

// What the watch's own search says about a position `played` moves into
// its game, searched once.
class Oracle {
 public:
  static constexpr std::uint64_t kPositions = 10000;
  static VerdictOptions Options(std::size_t capacity) {
    VerdictOptions options;
    options.budget = {0, kPositions};
    options.thinking = {0, 2 * kPositions};
    options.threads = 2;
    options.proverBits = 16;
    options.cacheCapacity = capacity;
    return options;
  }
  const SearchResult& Decide(const Board& board, int played) {
    const auto key = std::make_pair(board, played);
    if (const auto it = answers_.find(key); it != answers_.end()) return it->second;
    const Thought thought = Think(portfolio_, board, played, Options(1).Thinking(), {});
    return answers_.emplace(key, thought.result).first->second;
  }

 private:
  struct KeyOrder {
    bool operator()(const std::pair<Board, int>& a, const std::pair<Board, int>& b) const {
      if (a.second != b.second) return a.second < b.second;
      return BoardOrder{}(a.first, b.first);
    }
  };
  Portfolio portfolio_{16};
  std::map<std::pair<Board, int>, SearchResult, KeyOrder> answers_;
};

// The watch on a session with an inline worker: every action is answered
// before it returns.
struct WatchedSession {
  explicit WatchedSession(std::size_t capacity)
      : watch(session, worker, Oracle::Options(capacity)) {
    session.AddObserver(watch);
  }
  ~WatchedSession() { session.RemoveObserver(watch); }
  int Played() const { return session.history().Cursor() - 1; }

  FakeClock clock;
  GameSession session{clock};
  InlineWorker worker;
  VerdictWatch watch;
};

// The verdict on screen is the search's: a solution shown replays to the
// end within the record, a position shown lost the search never solves, an
// undecided one the search did not decide either, and a lost line's last
// winnable position is one.
void ExpectTheSearchsAnswer(WatchedSession& watched, Oracle& oracle) {
  const VerdictWatch& watch = watched.watch;
  const Board& board = watched.session.board();
  const int played = watched.Played();
  ASSERT_LE(watch.cache().size(), watch.cache().capacity());
  const Verdict& verdict = watch.verdict();
  switch (verdict.kind) {
    case VerdictKind::Winnable: {
      const PositionVerdict* known = watch.cache().Find(board);
      ASSERT_NE(known, nullptr) << "a shown solution must stay readable";
      ASSERT_EQ(verdict.solutionMoves, static_cast<int>(known->moves.size()));
      ASSERT_LE(verdict.solutionMoves, History::kCapacity - played);
      ASSERT_TRUE(ReplaysToFinished(board, known->moves));
      ASSERT_NE(oracle.Decide(board, played).outcome, SearchOutcome::Unwinnable);
      break;
    }
    case VerdictKind::Lost: {
      ASSERT_NE(oracle.Decide(board, played).outcome, SearchOutcome::Solved);
      if (!verdict.lineSearched || verdict.lastWinnable < 0) break;
      const std::vector<Board> line = LineOfPlay(board, watched.session.history());
      const int last = verdict.lastWinnable;
      ASSERT_NE(oracle.Decide(line[static_cast<std::size_t>(last)], last).outcome,
                SearchOutcome::Unwinnable);
      if (verdict.lineExact) {
        ASSERT_NE(oracle.Decide(line[static_cast<std::size_t>(last) + 1], last + 1).outcome,
                  SearchOutcome::Solved);
      }
      break;
    }
    case VerdictKind::Undecided:
      ASSERT_EQ(oracle.Decide(board, played).outcome, SearchOutcome::Undecided);
      break;
    case VerdictKind::Won:
      ASSERT_TRUE(watched.session.Finished());
      break;
    case VerdictKind::Checking:
    case VerdictKind::Thinking:
    case VerdictKind::Off:
      FAIL() << "an inline search has answered";
  }
}

// A cache filled while a solution is stored kept only part of it, and the
// watch then read the answer of the position searched first: gone.
TEST(VerdictWatch, ShowsASolutionLongerThanTheWholeCache) {
  Oracle oracle;
  const std::size_t solution = oracle.Decide(testing::DealtBoard(17), 0).moves.size();
  ASSERT_GT(solution, 2u);
  for (const std::size_t capacity : {std::size_t{1}, std::size_t{2}, solution}) {
    SCOPED_TRACE(::testing::Message() << "capacity " << capacity);
    WatchedSession watched(capacity);
    watched.session.StartGame(17);
    ASSERT_EQ(watched.watch.verdict().kind, VerdictKind::Winnable);
    EXPECT_EQ(watched.watch.verdict().solutionMoves, static_cast<int>(solution));
    for (int move = 0; move < 5; ++move) {
      ASSERT_EQ(watched.watch.PlaySolutionMove(), VerdictWatch::Answer::Done);
      ExpectTheSearchsAnswer(watched, oracle);
    }
  }
}

// A player's storm of keys against the watch: hints, undo, redo, the
// solution's next move, back to the last winnable position, new and chosen
// games. Whatever the cache's capacity, the line shows the search's answers.
TEST(VerdictWatch, ShowsTheSearchsAnswerAfterEveryActionWhateverTheCacheHolds) {
  Oracle oracle;
  const std::size_t solution = oracle.Decide(testing::DealtBoard(17), 0).moves.size();
  for (const std::size_t capacity :
       {std::size_t{1}, std::size_t{2}, solution, VerdictCache::kDefaultCapacity}) {
    {
      const auto seed = static_cast<std::uint32_t>(capacity);
      SCOPED_TRACE(::testing::Message() << "capacity " << capacity << " seed " << seed);
      std::mt19937 random(seed);
      WatchedSession watched(capacity);
      watched.session.StartGame(17);
      for (int step = 0; step < 80; ++step) {
        switch (random() % 9) {
          case 0:
          case 1:
          case 2:
            PlayHint(watched.session);
            break;
          case 3:
            watched.session.Undo();
            break;
          case 4:
            watched.session.Redo();
            break;
          case 5:
          case 6:
            watched.watch.PlaySolutionMove();
            break;
          case 7:
            watched.watch.TakeBackToLastWinnable();
            break;
          default:
            watched.session.StartGame(static_cast<std::uint16_t>(16 + random() % 4));
            break;
        }
        ExpectTheSearchsAnswer(watched, oracle);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace zeilade
