#pragma once

#include "hints/hint_explanation.h"
#include "model/game_session.h"

namespace zeilade {

enum class HintOutcome {
  Moved,       // the best move was played
  NoMove,      // no card can move anywhere; nothing changed
  RecordFull,  // the history holds no further move; nothing changed, no noise drawn
};

struct HintResult {
  HintOutcome outcome = HintOutcome::NoMove;
  // The evaluator's choice and how playing it went; moved is false unless
  // outcome is Moved.
  MoveResult move;
};

// The hint command: plays the best move by the weighted evaluation, drawing
// the evaluation's noise from the session's generator. A full history counts
// as no move: a move the record lacks would make a saved game replay to a
// different position, so the hint stops before it.
HintResult PlayHint(GameSession& session, HintExplainer* explainer = nullptr);

}  // namespace zeilade
