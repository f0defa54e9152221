#include "cli/game_attempts.h"

#include <algorithm>

#include "cli/game_setup.h"

namespace zeilade::cli {

GameAttempts PlayGameAttempts(Game& game, std::uint16_t number, std::uint32_t seed, int maxAttempts,
                              const AttemptObserver& observer) {
  GameAttempts outcome;
  game.solve = SolverState{};
  while (!outcome.solved && outcome.attempts < maxAttempts) {
    ++outcome.attempts;
    DealFresh(game, number);
    game.random.RandomSeed = AttemptSeed(seed, outcome.attempts);
    const AttemptResult result = PlayAttempt(game);
    outcome.solved = result.solved;
    outcome.bestProgress = std::max(outcome.bestProgress, result.progress);
    if (!result.solved) outcome.failedProgressSum += result.progress;
    outcome.last = result;
    if (observer) observer(outcome.attempts, result);
  }
  return outcome;
}

}  // namespace zeilade::cli
