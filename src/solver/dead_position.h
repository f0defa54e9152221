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
//
// The cells outside G hold exactly the cards that never move, so the test
// is one on G; it only fails more often while G grows, so a round whose G
// already passes ends the computation early.
//
// What the same fixpoint says about cells adds nothing: a cell x of
// columns 1..13 must end with the card (S, 15 - col) of its row's suit S,
// and gets it only if that card stands there or x is in its T. But when
// the fixed cards pass the test, every such cell passes this too, for the
// suit S of its row's fixed cards (any suit in a row without one): by
// induction from the ace column, a cell in G right of a cell that holds a
// fixed (S, r + 1) or is in T(S, r + 1) is in T(S, r), and an ace-column
// cell in G is in the T of every ace. So "each gap, and each cell whose
// card must leave, is in some T", "a fixed card's left neighbour comes to
// hold its leader" and "the rows can be given suits, each suit twice,
// whose cards can reach all their cells" follow from the test above; the
// invariant test of the backward walks checks all of them alike.
bool IsDeadPosition(const SearchPosition& position);

}  // namespace zeilade
