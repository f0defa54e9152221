#pragma once

#include <functional>
#include <optional>

#include "model/board.h"
#include "solver/solution_search.h"
#include "worker/stop_token.h"

namespace zeilade {

class Portfolio;

// How the verdict searches one position: a first search the line waits for,
// then, while it stays undecided, rounds of growing budgets in the
// background, until one decides or `thinking` is spent.
struct ThinkingOptions {
  // The first search: what the portfolio may spend before the line says it
  // is still thinking.
  SearchBudget first{2.0, 300000};
  // The rounds after the first, together: the first of them four times the
  // first search, each one after four times the one before, the last cut to
  // what is left (2 s, 60 s: rounds of 8, 32 and 20 s). Counted in seconds when seconds > 0, in
  // positions when positions > 0 (both: whichever ends first); all zero: no
  // round after the first.
  SearchBudget thinking{60.0, 0};
  // Threads of the rounds after the first: the machine's cores beside the
  // window's (ThinkingThreads).
  int threads = 1;
};

// The cores beside the window's thread, at least one.
int ThinkingThreads();

// The budget of round `round` (0: the first search); none once the rounds
// have spent `thinking`.
std::optional<SearchBudget> RoundBudget(const ThinkingOptions& options, int round);

struct Thought {
  SearchResult result;
  // Rounds searched in all, counting those done before `fromRound`.
  int rounds = 0;
};

// Searches `board`, `played` moves into its game, in rounds from `fromRound`
// until one decides, every round is spent or `stop` is requested; each round
// that leaves it undecided is told to `undecided` with the rounds done so
// far. The command line's "solve" and the window's line both think this way.
Thought Think(Portfolio& portfolio, const Board& board, int played, const ThinkingOptions& options,
              StopToken stop, int fromRound = 0,
              const std::function<void(int rounds)>& undecided = {});

}  // namespace zeilade
