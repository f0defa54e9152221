#pragma once

#include "hints/hint_explanation.h"
#include "model/game.h"

namespace zeilade {

// The hint command: plays the best move by the weighted evaluation. With no
// move left it ends a running solver attempt as failed, or else tells the
// player so. A full move record counts as no move left; outside an attempt
// the hint then does nothing at all.
void PlayHint(Game& game, HintExplainer* explainer = nullptr);

}  // namespace zeilade
