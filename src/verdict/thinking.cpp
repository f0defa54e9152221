#include "verdict/thinking.h"

#include <algorithm>
#include <thread>

#include "model/history.h"
#include "solver/portfolio.h"

namespace zeilade {

int ThinkingThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 1 ? static_cast<int>(cores) - 1 : 1;
}

std::optional<SearchBudget> RoundBudget(const ThinkingOptions& options, int round) {
  if (round == 0) return options.first;
  const SearchBudget& most = options.thinking;
  if ((most.seconds <= 0 && most.positions == 0) || round > 20) return std::nullopt;
  // Round k after the first gets 4^k units, the rounds before it
  // (4^k - 4) / 3 together; a unit is the first search's budget. Each round
  // starts afresh, so fourfold rounds redo at most a third of the time.
  const std::uint64_t scale = std::uint64_t{1} << (2 * round);
  const std::uint64_t spent = (scale - 4) / 3;
  SearchBudget budget;
  if (most.seconds > 0) {
    const double unit = options.first.seconds > 0 ? options.first.seconds : 1.0;
    const double before = unit * static_cast<double>(spent);
    if (before >= most.seconds) return std::nullopt;
    budget.seconds = std::min(unit * static_cast<double>(scale), most.seconds - before);
  }
  if (most.positions > 0) {
    const std::uint64_t unit = std::max<std::uint64_t>(options.first.positions, 1);
    const std::uint64_t before = unit * spent;
    if (before >= most.positions) return std::nullopt;
    budget.positions = std::min(unit * scale, most.positions - before);
  }
  return budget;
}

Thought Think(Portfolio& portfolio, const Board& board, int played, const ThinkingOptions& options,
              StopToken stop, int fromRound, const std::function<void(int rounds)>& undecided) {
  Thought thought;
  thought.rounds = fromRound;
  DecideOptions decide;
  decide.continuing = played > 0;
  // A solution must fit the record behind the moves played so far.
  decide.maxMoves = History::kCapacity - played;
  for (int round = fromRound;; ++round) {
    const std::optional<SearchBudget> budget = RoundBudget(options, round);
    if (!budget) break;
    decide.budget = *budget;
    decide.threads = round == 0 ? 1 : options.threads;
    thought.result = portfolio.Decide(board, decide, stop);
    if (stop.stop_requested()) break;
    thought.rounds = round + 1;
    if (thought.result.outcome != SearchOutcome::Undecided) break;
    if (undecided && RoundBudget(options, round + 1)) undecided(thought.rounds);
  }
  return thought;
}

}  // namespace zeilade
