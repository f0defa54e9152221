#include "hints/solver_attempt.h"

#include "hints/hint.h"

namespace zeilade {

AttemptResult PlayAttempt(GameSession& session, HintExplainer* explainer) {
  const int firstMove = session.history().Cursor();
  AttemptResult result;
  // Ends: every hint either records a move or ends the attempt, and the
  // history takes at most 500 moves.
  for (;;) {
    const HintResult hint = PlayHint(session, explainer);
    if (hint.outcome != HintOutcome::Moved || !hint.move.moved) break;
    if (hint.move.finished) {
      result.solved = true;
      break;
    }
  }
  result.progress = static_cast<std::uint8_t>(session.progress());
  result.moves = static_cast<std::uint16_t>(session.history().Cursor() - firstMove);
  return result;
}

}  // namespace zeilade
