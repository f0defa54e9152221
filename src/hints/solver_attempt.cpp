#include "hints/solver_attempt.h"

#include "hints/hint.h"
#include "model/layout.h"

namespace zeilade {

AttemptResult PlayAttempt(Game& game, HintExplainer* explainer) {
  const int firstMove = game.record.MoveIndex;
  game.solve.SolveState = SolverState::kAttemptRunning;
  // Ends: every hint in an attempt either records a move or leaves the
  // attempt state, and the record takes at most 500 moves.
  while (game.solve.SolveState == SolverState::kAttemptRunning) PlayHint(game, explainer);

  AttemptResult result;
  result.solved = game.solve.SolveState == SolverState::kFinished;
  result.progress = CountProgressOf(game.board);
  result.moves = static_cast<std::uint16_t>(game.record.MoveIndex - firstMove);
  return result;
}

}  // namespace zeilade
