#include "hints/hint.h"

#include "hints/move_evaluator.h"
#include "model/layout.h"

namespace zeilade {
namespace {

// The attempt has failed; the run learns how far it got, counted from the
// board itself.
void EndAttemptWithoutMove(Game& game) {
  SolverState& solve = game.solve;
  const std::uint8_t progress = CountProgressOf(game.board);
  solve.SolveState = SolverState::kAttemptDue;
  solve.SolveProgressSum += progress;
  if (progress > solve.SolveBest) solve.SolveBest = progress;
}

bool InAttempt(const Game& game) {
  return game.solve.SolveState == SolverState::kAttemptRunning;
}

}  // namespace

void PlayHint(Game& game, HintExplainer* explainer) {
  game.Outlet().HideRules();

  // The move could not be recorded; a move the record lacks would make a
  // saved game replay to a different board, so the hint stops here instead.
  if (game.record.Full()) {
    if (InAttempt(game)) EndAttemptWithoutMove(game);
    return;
  }

  const HintScan scan = explainer ? FindBestMove(game.board, game.random, *explainer)
                                  : FindBestMove(game.board, game.random);
  if (scan.HasMove()) {
    Choice& choice = game.choice;
    choice.SourceCol = scan.BestSourceCol;
    choice.SourceRow = scan.BestSourceRow;
    choice.TargetCol = scan.BestTargetCol;
    choice.TargetRow = scan.BestTargetRow;
    game.DoMove(choice.SourceCol, choice.SourceRow, choice.TargetCol, choice.TargetRow);
    choice.SelectionFlags = 0;
    return;
  }

  if (InAttempt(game)) {
    EndAttemptWithoutMove(game);
    return;
  }
  game.Notifier().Beep();
  game.Notifier().Notify("Sorry - nichts geht mehr");
}

}  // namespace zeilade
