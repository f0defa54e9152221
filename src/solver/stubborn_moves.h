#pragma once

#include "solver/search_position.h"

namespace zeilade {

// Keeps of a position's legal moves (all of them, MoveSet::Every) only
// those into a set Q of gaps chosen so that searching these alone still
// reaches every position with no move left that the full search reaches,
// the finished board among them (a stubborn set). Returns the new count;
// the moves kept stay in their order. When no Q smaller than all gaps is
// found, every move is kept.
//
// Q must meet, for every gap g in Q, with "outside moves" meaning moves
// into gaps not in Q, in any number and order:
//   (a) outside moves never change what stands left of g: the card there
//       never moves (an empty cell there is never filled);
//   (b) they never move either copy of the card that fits g (for a gap of
//       the ace column: any of the eight aces; so either every ace-column
//       gap is in Q or none is);
//   (c) they never put a card right of a copy of the card that fits g.
// "Never" is decided on an over-estimate of all outside play (MayReach
// with the cells of Q closed), so Q is only ever too careful.
//
// Why no win is lost. Let t be a move of Q's, into g, and w a sequence of
// outside moves. Along w, g stays empty (nothing outside fills it), the
// cell left of g keeps its card (a) and so does the cell of the card that
// fits (b): t is possible after w exactly when it is possible before w,
// and it stays possible all along w. If t is made first, w still runs: t
// empties the card's cell, which w never enters (the card stays there
// along w) and which holds no leader w needs (c); it fills g, which w
// never enters and which is no leader any move of w needs (g is empty
// along w). t and w touch different cells, so t then w ends where w then
// t ends.
// Now take a position the search expands, and a shortest line of play w
// from it to the finished board, where no move is left. If w held no move
// of Q's, a move of Q's possible now (Q has one by choice) would still be
// possible at its end: so w holds one; let t be the first. Moving t first
// (as above) gives a line one move shorter from a successor that the
// search expands or has already seen, so the finished board is found by
// induction over the length. A position the dead-position test cuts off
// cannot be finished, so it is no such start; one seen before under
// another key (rows swapped, copies swapped) plays the same, since the
// move rule treats every row alike. No depth limit may cut the search
// short, and a pass that stops early proves nothing, as before.
int KeepStubbornMoves(const SearchPosition& position, SearchMove* moves, int count);

}  // namespace zeilade
