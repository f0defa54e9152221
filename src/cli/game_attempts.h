#pragma once

#include <cstdint>
#include <functional>

#include "hints/solver_attempt.h"
#include "model/game_session.h"

namespace zeilade::cli {

// The outcome of a series of solver attempts on one game.
struct GameAttempts {
  bool solved = false;
  int attempts = 0;               // played, the finishing one included
  std::uint8_t bestProgress = 0;  // highest final Progress of any attempt
  std::int64_t failedProgressSum = 0;
  AttemptResult last;
};

// The generator's state for attempt `attempt` (from 1): seed + attempt - 1, mod 2^32.
constexpr std::uint32_t AttemptSeed(std::uint32_t seed, int attempt) {
  return seed + static_cast<std::uint32_t>(attempt - 1);
}

using AttemptObserver = std::function<void(int attempt, const AttemptResult& result)>;

// Plays solver attempts on game `number` as the solver run does, except that
// each deal is followed by the generator state AttemptSeed(seed, i) instead of
// a reseed from the clock. Stops at the first finished attempt or after
// maxAttempts. Afterwards `session` holds the last attempt's position and
// history.
GameAttempts PlayGameAttempts(GameSession& session, std::uint16_t number, std::uint32_t seed,
                              int maxAttempts, const AttemptObserver& observer = {});

}  // namespace zeilade::cli
