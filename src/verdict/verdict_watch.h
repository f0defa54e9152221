#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "model/game_session.h"
#include "solver/solution_search.h"
#include "verdict/line_of_play.h"
#include "verdict/thinking.h"
#include "verdict/verdict.h"
#include "verdict/verdict_cache.h"
#include "worker/worker.h"

namespace zeilade {

class Portfolio;

struct VerdictOptions {
  // Per position: what the portfolio may spend before the line says it is
  // still thinking (or, without thinking, undecided).
  SearchBudget budget{2.0, 300000};
  // Then, for the position on screen, rounds of growing budgets in the
  // background until this much more is spent (see ThinkingOptions); zero:
  // undecided at once.
  SearchBudget thinking{60.0, 0};
  // The threads of those rounds.
  int threads = ThinkingThreads();
  // The prover's table grows to at most 2^proverBits entries of 16 bytes.
  int proverBits = 20;
  // The answers kept per position (see VerdictCache).
  std::size_t cacheCapacity = VerdictCache::kDefaultCapacity;

  ThinkingOptions Thinking() const { return {budget, thinking, threads}; }
};

// Watches a game session and says whether the position can still be won:
// each new position is searched on the worker (the previous search is
// stopped first), and the answers are kept per position, so a position seen
// before answers at once. What the line of play knows answers before any
// search: a position after a lost one is lost, one before a solved one on
// the line (undo) is solved by the moves played and that solution. A
// position the first search leaves undecided is thought about on in the
// background until it is decided, the position changes or the thinking is
// spent; coming back to it goes on where that left off. A lost position's
// line of play is then searched for its last winnable position. Every
// member runs on the session's thread.
class VerdictWatch final : public SessionObserver {
 public:
  VerdictWatch(GameSession& session, Worker& worker, VerdictOptions options = {});
  ~VerdictWatch() override;
  VerdictWatch(const VerdictWatch&) = delete;
  VerdictWatch& operator=(const VerdictWatch&) = delete;

  // Off: the verdict reads Off and nothing is searched.
  void SetEnabled(bool on);
  // While the menu's solver run plays, nothing is searched; afterwards the
  // position is looked at again.
  void SetPaused(bool paused);
  const Verdict& verdict() const { return verdict_; }
  const VerdictCache& cache() const { return cache_; }

  enum class Answer {
    Done,     // played or taken back
    Waiting,  // done once the search has answered (or refused then)
    Refused,  // nothing changed
  };
  // Plays the next move of the solution found for the position on screen.
  Answer PlaySolutionMove();
  // Takes moves back, one by one, to the last winnable position of the line.
  Answer TakeBackToLastWinnable();
  // A move was refused; says so when the record is full.
  void NoteRefusedMove();

  // Told after every change of the verdict.
  std::function<void(const Verdict&)> OnChange;
  // A waited-for request could not be done once the search answered.
  std::function<void()> OnRefused;

  // SessionObserver: every change of the board looks at the new position.
  void OnDealt(const DealResult&) override { Changed(); }
  void OnMoveMade(const MoveResult&) override { Changed(); }
  void OnUndone(const StepResult&) override { Changed(); }
  void OnRedone(const StepResult&) override { Changed(); }

 private:
  enum class Request { None, SolutionMove, TakeBack };
  // A new position: a request made for the one before is dropped.
  void Changed();
  void Refresh();
  void Show(const Verdict& verdict);
  // The line's last winnable position from the cache alone, when it holds
  // every position the bisection asks for.
  bool LineEndFromCache(const std::vector<Board>& line);
  // What the line of play knows about its last position, or null.
  const PositionVerdict* FromLine(const std::vector<Board>& line);
  // fromRound > 0: the position on screen is thought about on from there.
  void Search(std::vector<Board> line, int fromRound = 0);
  void Stored(const Board& board, const SearchResult& result, int rounds);
  void StillThinking(const Board& board, int rounds);
  void LineSearched(std::vector<Board> line, LineEnd end);
  void AnswerRequest();
  Answer DoRequest(Request request);

  GameSession& session_;
  Worker& worker_;
  VerdictOptions options_;
  // Shared with the running job; jobs never overlap, since a new one starts
  // only once the worker has stopped the one before.
  std::shared_ptr<Portfolio> portfolio_;
  VerdictCache cache_;
  Verdict verdict_;
  bool enabled_ = true;
  bool paused_ = false;
  // Several moves taken back in one go are looked at once, at the end.
  bool quiet_ = false;
  Request request_ = Request::None;
  // An inline worker runs the job inside Start: a search asked for from one
  // of its reports starts after it.
  bool starting_ = false;
  bool searchAgain_ = false;
};

}  // namespace zeilade
