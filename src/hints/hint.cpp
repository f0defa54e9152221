/*
 * Plays the evaluator's best-scored candidate in the session, or returns early when the history is
 * full or the scan finds no candidate.
 */
#include "hints/hint.h"

#include "hints/move_evaluator.h"

namespace zeilade {

HintResult PlayHint(GameSession& session, HintExplainer* explainer) {
  HintResult result;
  if (session.history().Full()) {
    result.outcome = HintOutcome::RecordFull;
    return result;
  }
  const HintScan scan = explainer ? FindBestMove(session.board(), session.random(), *explainer)
                                  : FindBestMove(session.board(), session.random());
  if (!scan.HasMove()) return result;
  const Move best{{scan.bestSourceCol, scan.bestSourceRow},
                  {scan.bestTargetCol, scan.bestTargetRow}};
  // Set whatever Play reports; how the move went is in result.move.
  result.outcome = HintOutcome::Moved;
  result.move = session.Play(best, MoveBy::Hint);
  return result;
}

}  // namespace zeilade
