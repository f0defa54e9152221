/*
 * Turns each change of the game into a verdict, from stored answers where possible and from a
 * worker job otherwise. Refresh stops the running job, tries the cache, the no-move test and the
 * line of play, and calls Search only when these leave something open. A job for an unknown board
 * decides just that board; its report reaches Stored, which looks for the end of the line if the
 * board is lost, if need be with a second job that ends in LineSearched. Jobs work on copies and
 * touch the watch's state only through reports. A request that must wait stays in request_ until
 * AnswerRequest tries it again.
 */
#include "verdict/verdict_watch.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "model/move_rule.h"
#include "solver/portfolio.h"
#include "solver/solution_shortening.h"

namespace zeilade {
namespace {

// Thrown inside a job once its stop has been requested: what the search
// says then is no answer.
struct Stopped {};

bool AnyMoveLeft(const Board& board) {
  for (int toCol = 1; toCol <= kColumns; ++toCol)
    for (int toRow = 1; toRow <= kRows; ++toRow) {
      if (board.at(toCol, toRow) != kEmpty) continue;
      for (int col = 1; col <= kColumns; ++col)
        for (int row = 1; row <= kRows; ++row)
          if (IsLegalMove(board, col, row, toCol, toRow)) return true;
    }
  return false;
}

// The line fields keep their defaults, so a Lost verdict starts with its line not searched;
// LineSearched fills them in later.
Verdict VerdictOf(const PositionVerdict& known) {
  Verdict verdict;
  switch (known.outcome) {
    case SearchOutcome::Solved:
      verdict.kind = VerdictKind::Winnable;
      verdict.solutionMoves = static_cast<int>(known.moves.size());
      break;
    case SearchOutcome::Unwinnable:
      verdict.kind = VerdictKind::Lost;
      verdict.noMove = known.noMove;
      break;
    case SearchOutcome::Undecided:
      verdict.kind = VerdictKind::Undecided;
      break;
  }
  return verdict;
}

}  // namespace

VerdictWatch::VerdictWatch(GameSession& session, Worker& worker, VerdictOptions options)
    : session_(session), worker_(worker), options_(options), cache_(options.cacheCapacity) {}

// A job's reports hold `this`, so the worker is stopped before the members go.
VerdictWatch::~VerdictWatch() {
  worker_.Stop();
}

void VerdictWatch::SetEnabled(bool on) {
  enabled_ = on;
  request_ = Request::None;
  Refresh();
}

void VerdictWatch::SetPaused(bool paused) {
  paused_ = paused;
  Refresh();
}

void VerdictWatch::Show(const Verdict& verdict) {
  // Set before the callback, so that verdict() already agrees with what OnChange is told.
  verdict_ = verdict;
  if (OnChange) OnChange(verdict_);
}

void VerdictWatch::Changed() {
  if (quiet_) return;
  request_ = Request::None;
  Refresh();
}

void VerdictWatch::Refresh() {
  if (quiet_) return;
  worker_.Stop();
  if (!enabled_) {
    Show({});
    return;
  }
  // The job is already stopped here, and the verdict from before the pause stays as it was.
  if (paused_) return;
  // Comes before the no-move test, which could otherwise store a finished board as lost.
  if (session_.Finished()) {
    Show({VerdictKind::Won});
    return;
  }
  std::vector<Board> line = LineOfPlay(session_.board(), session_.history());
  int fromRound = 0;
  try {
    cache_.Keep(line);
    const PositionVerdict* known = cache_.Find(line.back());
    if (!known && !AnyMoveLeft(line.back())) known = &cache_.StoreLost(line.back(), true);
    if (!known) known = FromLine(line);
    // With the default 2 s and 60 s, a board left open after 1 round goes on with round 1 (8 s).
    // After 4 rounds the 8 + 32 + 20 s are used up, RoundBudget gives none, and the board reads
    // Undecided without a new search.
    if (known && known->outcome == SearchOutcome::Undecided &&
        RoundBudget(options_.Thinking(), known->rounds)) {
      // Thought about before and left open: on from where that stopped.
      fromRound = known->rounds;
      Show({VerdictKind::Thinking});
    } else if (known) {
      Show(VerdictOf(*known));
      // Show must come first: LineSearched, called through LineEndFromCache, adds the line's end
      // only to a verdict that is already Lost.
      if (known->outcome != SearchOutcome::Unwinnable || LineEndFromCache(line)) return;
    } else {
      Show({VerdictKind::Checking});
    }
  } catch (const std::invalid_argument&) {
    // A board set up by hand that holds no whole pack: nothing to search.
    Show({VerdictKind::Undecided});
    return;
  }
  Search(std::move(line), fromRound);
}

const PositionVerdict* VerdictWatch::FromLine(const std::vector<Board>& line) {
  const History& history = session_.history();
  // line[k] is the board after k moves, so line[0] is the deal and move number `played` led to the
  // last board.
  const int played = static_cast<int>(line.size()) - 1;
  if (played >= 1) {
    const PositionVerdict* before = cache_.Find(line[static_cast<std::size_t>(played) - 1]);
    // Every position after a lost one is lost.
    if (before && before->outcome == SearchOutcome::Unwinnable)
      return &cache_.StoreLost(line.back());
    // The move played is the solution's next: the rest of it solves this one.
    const Move move = history.At(played);
    if (before && before->outcome == SearchOutcome::Solved && !before->moves.empty() &&
        before->moves.front() == SolutionMove{PackCell(move.from), PackCell(move.to)})
      return &cache_.StoreSolved(line.back(), {before->moves.begin() + 1, before->moves.end()});
  }
  // A later position of the line (moves taken back) solved: the moves played
  // to it and its solution solve this one, when they fit the record.
  Position position(line.back());
  std::vector<SolutionMove> moves;
  // Replays the moves that were taken back until one reaches a board known solved. With 10 played,
  // if the board after move 12 has a 30-move solution, the candidate is 2 + 30 moves, shortened
  // and then held against kCapacity - 10.
  for (int number = played + 1; number <= history.Last(); ++number) {
    const Move move = history.At(number);
    if (!ApplyMove(position, move)) break;
    moves.push_back({PackCell(move.from), PackCell(move.to)});
    const PositionVerdict* later = cache_.Find(position.board());
    if (!later || later->outcome != SearchOutcome::Solved) continue;
    moves.insert(moves.end(), later->moves.begin(), later->moves.end());
    moves = ShortenSolution(line.back(), std::move(moves));
    if (static_cast<int>(moves.size()) > History::kCapacity - played) return nullptr;
    return &cache_.StoreSolved(line.back(), std::move(moves));
  }
  return nullptr;
}

bool VerdictWatch::LineEndFromCache(const std::vector<Board>& line) {
  // A gap is answered with Undecided only to let the bisection finish; its result is then thrown
  // away. A stored Undecided is no gap and counts as an answer.
  bool missing = false;
  const LineEnd end = FindLastWinnable(static_cast<int>(line.size()) - 1, [&](int index) {
    const PositionVerdict* known = cache_.Find(line[static_cast<std::size_t>(index)]);
    if (known) return known->outcome;
    missing = true;
    return SearchOutcome::Undecided;
  });
  if (missing) return false;
  LineSearched(line, end);
  return true;
}

void VerdictWatch::Search(std::vector<Board> line, int fromRound) {
  if (starting_) {
    // Inside a report of an inline job: that job ends first.
    worker_.Stop();
    // The line is not saved: the Refresh after Start builds it again from the session.
    searchAgain_ = true;
    return;
  }
  if (!portfolio_) portfolio_ = std::make_shared<Portfolio>(options_.proverBits);
  // The position on screen first; only once it is known lost, its line.
  std::vector<std::optional<SearchOutcome>> known(line.size());
  // Outcomes are copied because the job must not read the cache, which belongs to the session's
  // thread. When thinking resumes, the board on screen is stored as Undecided; copying that would
  // make the job skip it and go straight to the line.
  if (fromRound == 0 && cache_.Find(line.back())) {
    for (std::size_t index = 0; index < line.size(); ++index)
      if (const PositionVerdict* verdict = cache_.Find(line[index]))
        known[index] = verdict->outcome;
  }

  Worker::Job job = [this, portfolio = portfolio_, thinking = options_.Thinking(), fromRound,
                     line = std::move(line), known = std::move(known)](
                        StopToken stop, const Worker::Report& report) mutable {
    const int last = static_cast<int>(line.size()) - 1;
    // A position of the line behind the one on screen gets the first search
    // only: the bisection asks about several.
    ThinkingOptions firstOnly = thinking;
    firstOnly.thinking = {};
    // Answers from `known` where it can, so a board is searched at most once per job. Reports
    // capture their data by value, since they may run after the job has moved on.
    const auto decide = [&](int index) {
      auto& answer = known[static_cast<std::size_t>(index)];
      if (answer) return *answer;
      const Board& board = line[static_cast<std::size_t>(index)];
      const bool onScreen = index == last;
      const Thought thought = Think(
          *portfolio, board, index, onScreen ? thinking : firstOnly, stop, onScreen ? fromRound : 0,
          [&](int rounds) { report([this, board, rounds] { StillThinking(board, rounds); }); });
      // Thrown rather than returned, because FindLastWinnable expects an outcome and would go on
      // bisecting; the throw unwinds through it and nothing is reported.
      if (stop.stop_requested()) throw Stopped{};
      answer = thought.result.outcome;
      report([this, board, result = thought.result, rounds = thought.rounds] {
        Stored(board, result, rounds);
      });
      return thought.result.outcome;
    };
    try {
      // The line is left alone here: whether it needs searching depends on this answer, and Stored
      // decides that.
      if (!known[static_cast<std::size_t>(last)]) {
        decide(last);
        return;
      }
      const LineEnd end = FindLastWinnable(last, decide);
      report([this, line, end] { LineSearched(line, end); });
    } catch (const Stopped&) {
    }
  };
  starting_ = true;
  worker_.Start(std::move(job), [this](std::exception_ptr) {
    // Only a verdict that still promises an answer is changed; one already given stands.
    if (verdict_.kind == VerdictKind::Checking || verdict_.kind == VerdictKind::Thinking)
      Show({VerdictKind::Undecided});
  });
  starting_ = false;
  if (searchAgain_) {
    searchAgain_ = false;
    Refresh();
  }
}

void VerdictWatch::StillThinking(const Board& board, int rounds) {
  // Kept, so that coming back to the position goes on from here.
  SearchResult open;
  cache_.Store(board, open, rounds);
  // Only the first open round changes the verdict; later ones just raise the stored count.
  if (board == session_.board() && verdict_.kind == VerdictKind::Checking)
    Show({VerdictKind::Thinking});
}

void VerdictWatch::Stored(const Board& board, const SearchResult& result, int rounds) {
  const Verdict verdict = VerdictOf(cache_.Store(board, result, rounds));
  // Answers for earlier boards of the line end here: they are stored, but the verdict on screen is
  // not theirs.
  if (board != session_.board() ||
      (verdict_.kind != VerdictKind::Checking && verdict_.kind != VerdictKind::Thinking))
    return;
  std::vector<Board> line = LineOfPlay(session_.board(), session_.history());
  // A solution just found for the position on screen is kept with the line.
  cache_.Keep(line);
  Show(verdict);
  if (result.outcome == SearchOutcome::Unwinnable && !LineEndFromCache(line))
    Search(std::move(line));
  AnswerRequest();
}

void VerdictWatch::LineSearched(std::vector<Board> line, LineEnd end) {
  // If the line has boards 0 to 10 and 6 is the last winnable, 7 to 10 are lost. Boards already
  // stored are skipped, which keeps details such as noMove.
  if (end.exact && end.lastWinnable >= 0) {
    // Every position after a lost one on the line is lost.
    for (std::size_t index = static_cast<std::size_t>(end.lastWinnable) + 1; index < line.size();
         ++index)
      if (!cache_.Find(line[index])) cache_.StoreLost(line[index]);
  }
  // The game may have moved on since the job began; the result then serves the cache alone.
  if (verdict_.kind != VerdictKind::Lost || line.back() != session_.board()) return;
  Verdict verdict = verdict_;
  verdict.lineSearched = true;
  verdict.lastWinnable = end.lastWinnable;
  verdict.lineExact = end.exact;
  Show(verdict);
  AnswerRequest();
}

void VerdictWatch::AnswerRequest() {
  if (request_ == Request::None) return;
  // Cleared before it is tried: playing a move can lead back here through the session's notices,
  // and a request still set would be carried out twice.
  const Request request = std::exchange(request_, Request::None);
  const Answer answer = DoRequest(request);
  if (answer == Answer::Waiting) request_ = request;
  if (answer == Answer::Refused && OnRefused) OnRefused();
}

VerdictWatch::Answer VerdictWatch::PlaySolutionMove() {
  if (!enabled_ || paused_) return Answer::Refused;
  const Answer answer = DoRequest(Request::SolutionMove);
  if (answer == Answer::Waiting) request_ = Request::SolutionMove;
  return answer;
}

VerdictWatch::Answer VerdictWatch::TakeBackToLastWinnable() {
  if (!enabled_ || paused_) return Answer::Refused;
  const Answer answer = DoRequest(Request::TakeBack);
  if (answer == Answer::Waiting) request_ = Request::TakeBack;
  return answer;
}

// Waiting is returned only while an answer is due soon: during Checking, or for a take-back while
// the lost line is being searched. During Thinking both requests are refused.
VerdictWatch::Answer VerdictWatch::DoRequest(Request request) {
  if (verdict_.kind == VerdictKind::Checking) return Answer::Waiting;
  if (request == Request::SolutionMove) {
    const PositionVerdict* known = cache_.Find(session_.board());
    if (verdict_.kind != VerdictKind::Winnable || !known || known->moves.empty())
      return Answer::Refused;
    // Copied, because Play can lead to new stores that drop the entry `known` points to.
    const SolutionMove next = known->moves.front();
    const MoveResult result =
        session_.Play({UnpackCell(next.from), UnpackCell(next.to)}, MoveBy::Solution);
    if (result.moved) return Answer::Done;
    NoteRefusedMove();
    return Answer::Refused;
  }
  if (verdict_.kind != VerdictKind::Lost) return Answer::Refused;
  if (!verdict_.lineSearched) return Answer::Waiting;
  if (verdict_.lastWinnable < 0) return Answer::Refused;
  // Without this the first Undo would refresh the verdict and reset the lastWinnable the loop
  // compares with. From 10 moves played to lastWinnable 6 it undoes 4 times.
  quiet_ = true;
  while (session_.history().Cursor() - 1 > verdict_.lastWinnable)
    if (!session_.Undo().moved) break;
  // Must be cleared before Refresh, which does nothing while quiet_ is set.
  quiet_ = false;
  Refresh();
  return Answer::Done;
}

void VerdictWatch::NoteRefusedMove() {
  if (!session_.history().Full() || verdict_.kind == VerdictKind::Off) return;
  // Set on the current verdict, so the flag goes when the next position's verdict replaces it.
  verdict_.recordFull = true;
  if (OnChange) OnChange(verdict_);
}

}  // namespace zeilade
