/*
 * Replays one game number under consecutive generator seeds until an attempt finishes it or the
 * limit is reached, and gathers the figures a caller needs for its report.
 */
#include "cli/game_attempts.h"

#include <algorithm>

namespace zeilade::cli {

GameAttempts PlayGameAttempts(GameSession& session, std::uint16_t number, std::uint32_t seed,
                              int maxAttempts, const AttemptObserver& observer) {
  GameAttempts outcome;
  while (!outcome.solved && outcome.attempts < maxAttempts) {
    ++outcome.attempts;
    session.StartGame(number);
    session.random().seed = AttemptSeed(seed, outcome.attempts);
    const AttemptResult result = PlayAttempt(session);
    outcome.solved = result.solved;
    outcome.bestProgress = std::max(outcome.bestProgress, result.progress);
    // Without a solved attempt this sum covers them all, so dividing it by attempts gives their
    // mean.
    if (!result.solved) outcome.failedProgressSum += result.progress;
    outcome.last = result;
    if (observer) observer(outcome.attempts, result);
  }
  return outcome;
}

}  // namespace zeilade::cli
