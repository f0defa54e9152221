#include <gtest/gtest.h>

#include <random>

#include "model/move_rule.h"
#include "selection/played_game.h"
#include "support/board_text.h"

namespace zeilade::testing {
namespace {

// Presses of every button anywhere on and around the picture, clicks that do
// and do not follow them, flights starting and ending in between: the Board
// keeps both packs whole, every recorded move is one the rule allows, and
// what stays chosen is a card or a gap as its state says.
TEST(RandomPresses, NeverBreakTheBoard) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 random(seed);
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    PlayedGame played(static_cast<std::uint16_t>(seed * 97));
    Board before = played.board();
    int movesMade = 0;

    for (int step = 0; step < 3000; ++step) {
      if (below(10) == 0) played.flightRunning = !played.flightRunning;
      const int roll = below(100);
      const MouseButton button = roll < 94   ? MouseButton::Left
                                 : roll < 97 ? MouseButton::Right
                                             : MouseButton::Middle;
      // Often on a framed cell, since the frames point at the cards and gaps
      // that make moves; otherwise anywhere on the Board, now and then on a
      // margin or beyond the picture.
      int x = 44 + below(616), y = below(480);
      const auto& marks = played.frames.marks;
      if (!marks.empty() && below(2) == 0) {
        const auto& mark = marks[static_cast<std::size_t>(below(static_cast<int>(marks.size())))];
        x = PlayedGame::PixelX(mark.col);
        y = PlayedGame::PixelY(mark.row);
      } else if (below(20) == 0) {
        x = below(800) - 60;
        y = below(600) - 60;
      }
      const std::uint16_t movesBefore = played.record().moveIndex;
      played.selection.OnBoardPress(button, x, y);
      // A second press of a double click or a release off the picture gives no click.
      if (button == MouseButton::Left && below(8) != 0) played.Release();

      const Board& board = played.board();
      const MoveRecord& record = played.record();
      ASSERT_TRUE(HoldsTwoFullPacks(board)) << "seed " << seed << " step " << step;
      if (record.moveIndex > movesBefore) {
        ++movesMade;
        const PackedCell from = record.moveFrom[movesBefore];
        const PackedCell to = record.moveTo[movesBefore];
        ASSERT_TRUE(IsLegalMove(before, PackedColumn(from), PackedRow(from), PackedColumn(to),
                                PackedRow(to)))
            << "seed " << seed << " step " << step;
      }
      const SelectionController& selection = played.selection;
      if (selection.State() == Selection::GapChosen) {
        ASSERT_EQ(board.at(selection.ChosenGap().col, selection.ChosenGap().row), kEmpty);
      }
      if (selection.State() == Selection::CardChosen) {
        ASSERT_NE(board.at(selection.ChosenCard().col, selection.ChosenCard().row), kEmpty);
      }
      ASSERT_LE(record.moveIndex, record.lastMove + 1);
      before = board;
    }
    EXPECT_GT(movesMade, 0) << "seed " << seed << ": the presses made no move to check";
  }
}

}  // namespace
}  // namespace zeilade::testing
