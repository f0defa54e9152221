#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "model/board.h"
#include "model/layout.h"
#include "model/move_rule.h"
#include "support/dealt_board.h"

namespace zeilade::testing {

// Rows 1/5 clubs, 2/6 spades, 3/7 hearts, 4/8 diamonds, from the ace in the
// ace column down to the two in column 13; column 14 empty.
inline Board FinishedBoard() {
  Board board;
  constexpr int kSuits[] = {kClubs, kSpades, kHearts, kDiamonds};
  for (int row = 1; row <= kRows; ++row)
    for (int col = kAceColumn; col <= kColumns - 1; ++col)
      board.at(col, row) = MakeCard(kSuits[(row - 1) % 4], 15 - col);
  return board;
}

inline void Swap(Board& board, int colA, int rowA, int colB, int rowB) {
  std::swap(board.at(colA, rowA), board.at(colB, rowB));
}

// Walks back from a finished board (the suits in random rows) by up to
// `steps` random moves taken back, calling visit(board) on each board met:
// every one is winnable by construction (the moves forward lead to the
// finished board), however far from the end. Taking back a move of card c
// from y into the gap g means c stands on g right of a copy of its leader
// (or is an ace in the ace column) and goes to any gap y. Returns the last
// board; the walk ends early where no card stands right of its leader.
template <typename Visit>
Board WalkBackFromFinished(std::mt19937& random, int steps, Visit&& visit) {
  Board board;
  int rowSuits[] = {kClubs, kClubs, kSpades, kSpades, kHearts, kHearts, kDiamonds, kDiamonds};
  for (int i = kRows - 1; i > 0; --i) std::swap(rowSuits[i], rowSuits[random() % (i + 1)]);
  for (int row = 1; row <= kRows; ++row)
    for (int col = kAceColumn; col < kColumns; ++col)
      board.at(col, row) = MakeCard(rowSuits[row - 1], 15 - col);
  struct Back {
    int gc, gr, yc, yr;
  };
  std::vector<Back> backs;
  for (int step = 0; step < steps; ++step) {
    backs.clear();
    for (int gc = 1; gc <= kColumns; ++gc) {
      for (int gr = 1; gr <= kRows; ++gr) {
        const CardCode card = board.at(gc, gr);
        if (card == kEmpty) continue;
        const bool led =
            gc == kAceColumn ? RankOf(card) == kAce : int{board.at(gc - 1, gr)} == int{card} + 1;
        if (!led) continue;
        for (int yc = 1; yc <= kColumns; ++yc)
          for (int yr = 1; yr <= kRows; ++yr)
            if (board.at(yc, yr) == kEmpty) backs.push_back({gc, gr, yc, yr});
      }
    }
    if (backs.empty()) break;
    const Back back = backs[random() % backs.size()];
    Board before = board;
    before.at(back.yc, back.yr) = board.at(back.gc, back.gr);
    before.at(back.gc, back.gr) = kEmpty;
    // A move of the game leads forward again, or the walk would prove nothing.
    if (!IsLegalMove(before, back.yc, back.yr, back.gc, back.gr)) std::abort();
    board = before;
    visit(board);
  }
  return board;
}

// A finished board with a few of its cells (gaps included) shuffled among
// themselves: small worlds of play, winnable or not, where every reachable
// board can be listed. Mostly near the end of a game, where the moves of
// several rows interfere.
inline Board ShuffledEnd(std::mt19937& random) {
  Board board = FinishedBoard();
  std::uniform_int_distribution<int> colOf(kAceColumn, kColumns), rowOf(1, kRows);
  std::uniform_int_distribution<int> countOf(2, 7);
  const int count = countOf(random);
  int cols[8], rows[8];
  for (int i = 0; i < count; ++i) {
    // Half the cells from column 14, where the gaps are.
    cols[i] = i % 2 == 0 ? kColumns : colOf(random);
    rows[i] = rowOf(random);
  }
  for (int i = count - 1; i > 0; --i) {
    const int j = std::uniform_int_distribution<int>(0, i)(random);
    Swap(board, cols[i], rows[i], cols[j], rows[j]);
  }
  return board;
}

}  // namespace zeilade::testing
