#pragma once

#include "solver/search_position.h"

namespace zeilade {

// True when the position can never be finished, by an argument that needs
// no search. It over-estimates, as a least fixpoint, what play can ever do:
//   G: the cells that are or may become empty: the gaps, and the cells of
//      the cards that may move;
//   T(c): the cells card c may come to stand on: for an ace, the ace-column
//      cells in G; for another card, the cells in G right of a cell where a
//      copy of its leader stands or may come to stand;
//   a card may move when T is not empty.
// Every move makes only facts of the fixpoint true, so a card that may not
// move never makes a first move. Each such card must already stand where a
// finished row has it: in column 15 - rank, in a row whose fixed cards are
// all of one suit, at most two rows to a suit; otherwise the position is
// lost. (Coarser: a card that may move lets both copies of its follower
// move; this test proves every position lost that that one does.)
bool IsDeadPosition(const SearchPosition& position);

}  // namespace zeilade
