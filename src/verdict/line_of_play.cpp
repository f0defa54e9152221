/*
 * Walks a game back from the board on screen to the deal by undoing its moves, and bisects such a
 * line of positions for the last one proven winnable.
 */
#include "verdict/line_of_play.h"

namespace zeilade {

std::vector<Board> LineOfPlay(const Board& current, const History& history) {
  const int played = history.Cursor() - 1;
  std::vector<Board> line(static_cast<std::size_t>(played + 1));
  Board board = current;
  for (int number = played; number >= 1; --number) {
    line[static_cast<std::size_t>(number)] = board;
    const Move move = history.At(number);
    board.at(move.from.col, move.from.row) = board.at(move.to.col, move.to.row);
    board.at(move.to.col, move.to.row) = kEmpty;
  }
  line[0] = board;
  return line;
}

LineEnd FindLastWinnable(int lost, const std::function<SearchOutcome(int)>& decide) {
  LineEnd end;
  int low = -1;  // proven winnable, or before the line
  int high = lost;
  bool highProven = true;  // `high` proven lost, not just undecided
  while (high - low > 1) {
    // Rounding down keeps middle strictly between the bounds, so decide is never asked about -1 or
    // lost. With lost = 5 it asks 2; Solved there leads to 3, and Unwinnable at 3 ends the loop
    // with lastWinnable 2, exact.
    const int middle = low + (high - low) / 2;
    switch (decide(middle)) {
      case SearchOutcome::Solved:
        low = middle;
        break;
      case SearchOutcome::Unwinnable:
        high = middle;
        highProven = true;
        break;
      case SearchOutcome::Undecided:
        high = middle;
        highProven = false;
        break;
    }
  }
  end.lastWinnable = low;
  end.exact = highProven;
  return end;
}

}  // namespace zeilade
