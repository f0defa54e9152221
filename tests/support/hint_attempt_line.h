#pragma once

#include <cstdint>
#include <vector>

#include "hints/solver_attempt.h"
#include "model/board.h"
#include "model/game_session.h"
#include "platform/fake/fake_clock.h"
#include "support/dealt_board.h"

namespace zeilade::testing {

// The boards along the hint's attempt on `game` with `seed`, from the deal
// to where it got stuck; empty when the attempt solved the game.
inline std::vector<Board> HintAttemptLine(std::uint16_t game, std::uint32_t seed) {
  FakeClock clock;
  GameSession session(clock);
  session.StartGame(game);
  session.random().seed = seed;
  const AttemptResult attempt = PlayAttempt(session);
  if (attempt.solved) return {};
  std::vector<Board> line{DealtBoard(game)};
  for (int i = 1; i <= attempt.moves; ++i) {
    Board board = line.back();
    const PackedCell from = session.record().moveFrom[static_cast<std::size_t>(i)];
    const PackedCell to = session.record().moveTo[static_cast<std::size_t>(i)];
    board.at(PackedColumn(to), PackedRow(to)) = board.at(PackedColumn(from), PackedRow(from));
    board.at(PackedColumn(from), PackedRow(from)) = kEmpty;
    line.push_back(board);
  }
  return line;
}

// Where the hint's first attempt (seed 1) got stuck in each game of
// first..last, and the boards `back` moves before that, for each `back`.
inline std::vector<Board> HintDeadEnds(std::uint16_t first, std::uint16_t last,
                                       const std::vector<int>& movesBack) {
  std::vector<Board> ends;
  for (int number = first; number <= last; ++number) {
    const std::vector<Board> line = HintAttemptLine(static_cast<std::uint16_t>(number), 1);
    for (const int back : movesBack)
      if (!line.empty() && static_cast<std::size_t>(back) < line.size())
        ends.push_back(line[line.size() - 1 - static_cast<std::size_t>(back)]);
  }
  return ends;
}

}  // namespace zeilade::testing
