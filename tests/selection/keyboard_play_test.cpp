#include "play/keyboard_play.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "selection/played_game.h"

namespace zeilade::testing {
namespace {

// Keeps where the painter was told to show the cursor.
class RecordingCursor final : public CursorPainter {
 public:
  std::vector<Cell> shown;
  void ShowCursor(Cell cell) override { shown.push_back(cell); }
};

struct KeyedGame : PlayedGame {
  explicit KeyedGame(std::uint16_t number) : PlayedGame(number) {}
  BoardKeyOutcome Press(BoardKey key) { return keys.OnKey(key); }
  // From wherever the cursor is, with keys only.
  void MoveTo(Cell cell) {
    if (!keys.Cursor()) keys.OnKey(BoardKey::Down);
    keys.OnKey(BoardKey::RowStart);
    keys.OnKey(BoardKey::ColumnTop);
    for (int col = 1; col < cell.col; ++col) keys.OnKey(BoardKey::Right);
    for (int row = 1; row < cell.row; ++row) keys.OnKey(BoardKey::Down);
    ASSERT_EQ(keys.Cursor(), cell);
  }
  RecordingCursor cursor;
  KeyboardPlay keys{session, selection, cursor};
};

struct CursorCase {
  const char* name;
  std::vector<BoardKey> keys;
  std::optional<Cell> cursor;  // afterwards
  BoardKeyOutcome last;
};

using enum BoardKey;
// clang-format off
const CursorCase kCursorCases[] = {
    {"NothingBeforeAnArrow", {RowEnd, ColumnBottom, Choose, Fill}, std::nullopt, BoardKeyOutcome::Ignored},
    {"FirstArrowShowsTheTopAcePlace", {Right}, Cell{1, 1}, BoardKeyOutcome::CursorMoved},
    {"FirstUpArrowToo", {Up}, Cell{1, 1}, BoardKeyOutcome::CursorMoved},
    {"SecondArrowMoves", {Down, Right}, Cell{2, 1}, BoardKeyOutcome::CursorMoved},
    {"StopsAtTheLeftEdge", {Down, Left}, Cell{1, 1}, BoardKeyOutcome::Ignored},
    {"StopsAtTheTopEdge", {Down, Up}, Cell{1, 1}, BoardKeyOutcome::Ignored},
    {"EndJumpsToColumn14", {Down, Down, RowEnd}, Cell{14, 2}, BoardKeyOutcome::CursorMoved},
    {"StopsAtTheRightEdge", {Down, RowEnd, Right}, Cell{14, 1}, BoardKeyOutcome::Ignored},
    {"PageDownJumpsToRow8", {Down, Right, ColumnBottom}, Cell{2, 8}, BoardKeyOutcome::CursorMoved},
    {"StopsAtTheBottomEdge", {Down, ColumnBottom, Down}, Cell{1, 8}, BoardKeyOutcome::Ignored},
    {"HomeAndPageUpComeBack", {Down, RowEnd, ColumnBottom, RowStart, ColumnTop}, Cell{1, 1}, BoardKeyOutcome::CursorMoved},
};
// clang-format on

class CursorKeys : public ::testing::TestWithParam<CursorCase> {};

TEST_P(CursorKeys, MoveTheCursorAndPaintEveryMove) {
  KeyedGame game(1);
  BoardKeyOutcome last = BoardKeyOutcome::Ignored;
  for (BoardKey key : GetParam().keys) last = game.Press(key);
  EXPECT_EQ(game.keys.Cursor(), GetParam().cursor);
  EXPECT_EQ(last, GetParam().last);
  // The painter hears of every change and of nothing else.
  if (GetParam().cursor) {
    ASSERT_FALSE(game.cursor.shown.empty());
    EXPECT_EQ(game.cursor.shown.back(), *GetParam().cursor);
    for (std::size_t i = 1; i < game.cursor.shown.size(); ++i)
      EXPECT_NE(game.cursor.shown[i], game.cursor.shown[i - 1]);
  } else {
    EXPECT_TRUE(game.cursor.shown.empty());
  }
  EXPECT_EQ(game.frames.erasures, 0) << "moving the cursor touches no frame";
}

std::string CursorCaseName(const ::testing::TestParamInfo<CursorCase>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, CursorKeys, ::testing::ValuesIn(kCursorCases), CursorCaseName);

// Choose on a cell must be indistinguishable from a click there: the same
// frames, choice and moves, with and without a card in flight.
TEST(ChooseKey, DoesWhatAClickOnTheCursorsCellDoes) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 random(seed);
    PlayedGame clicked(static_cast<std::uint16_t>(seed));
    KeyedGame keyed(static_cast<std::uint16_t>(seed));
    for (int step = 0; step < 200; ++step) {
      const bool flying = random() % 4 == 0;
      clicked.flightRunning = keyed.flightRunning = flying;
      // Half the choices go to cells that matter: gaps and the cards that fit them.
      Cell cell{static_cast<int>(random() % kColumns) + 1, static_cast<int>(random() % kRows) + 1};
      if (random() % 2 == 0) {
        for (int col = 1; col <= kColumns; ++col)
          for (int row = 1; row <= kRows; ++row)
            if (clicked.board().at(col, row) == kEmpty && random() % 3 == 0) {
              const auto fitting = KeyboardPlay::CardsFitting(clicked.board(), {col, row});
              cell = fitting.empty() || random() % 2 ? Cell{col, row} : fitting.front();
            }
      }
      clicked.Click(cell.col, cell.row);
      keyed.MoveTo(cell);
      EXPECT_EQ(keyed.Press(Choose), BoardKeyOutcome::Chosen);
      const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
      ASSERT_EQ(keyed.frames.Text(), clicked.frames.Text()) << where;
      ASSERT_EQ(keyed.selection.State(), clicked.selection.State()) << where;
      ASSERT_EQ(keyed.selection.AceJustPlaced(), clicked.selection.AceJustPlaced()) << where;
      ASSERT_TRUE(keyed.board() == clicked.board()) << where;
      ASSERT_EQ(keyed.session.history(), clicked.session.history()) << where;
    }
  }
}

// Game 1 deals its aces, column by column, to (2,5) (3,2) (5,4) (7,2) (8,6)
// (9,7) (11,7) (14,7); the diamond ace at (5,4) stands right of a club six,
// and the club fives lie at (2,1) and (4,3).
TEST(FillKey, LaysTheFirstFittingCardAndGoesRoundTheOthersOnEachPress) {
  KeyedGame game(1);
  game.MoveTo({1, 1});
  const std::vector<Cell> aces = {{2, 5}, {3, 2}, {5, 4}, {7, 2}, {8, 6}, {9, 7}, {11, 7}, {14, 7}};
  for (std::size_t press = 0; press <= aces.size(); ++press) {
    ASSERT_EQ(game.Press(Fill), BoardKeyOutcome::Filled) << press;
    const Cell from = aces[press % aces.size()];
    EXPECT_EQ(game.session.history().Previous(), (Move{from, {1, 1}})) << press;
    EXPECT_EQ(game.session.history().Cursor(), 2) << "each press takes the last one back";
    EXPECT_EQ(game.board().at(from.col, from.row), kEmpty);
  }
  EXPECT_EQ(game.session.history().Previous(), (Move{{2, 5}, {1, 1}})) << "round to the first";

  // The diamond ace's cell, behind the club six: the first five, then the other.
  game.MoveTo({1, 2});
  game.Press(Fill);  // the ace from (3,2), now the first in the field
  game.MoveTo({1, 3});
  game.Press(Fill);  // the ace from (5,4)
  ASSERT_EQ(game.board().at(5, 4), kEmpty);
  game.MoveTo({5, 4});
  EXPECT_EQ(game.Press(Fill), BoardKeyOutcome::Filled);
  EXPECT_EQ(game.session.history().Previous(), (Move{{2, 1}, {5, 4}}));
  EXPECT_EQ(game.Press(Fill), BoardKeyOutcome::Filled);
  EXPECT_EQ(game.session.history().Previous(), (Move{{4, 3}, {5, 4}}));
  EXPECT_EQ(game.board().at(2, 1), game.board().at(5, 4)) << "the first five is back";
  EXPECT_EQ(game.Press(Fill), BoardKeyOutcome::Filled);
  EXPECT_EQ(game.session.history().Previous(), (Move{{2, 1}, {5, 4}}));
}

TEST(FillKey, FindsNothingOnACardOrBehindAGapAndAfterAnyOtherMove) {
  KeyedGame game(1);
  game.MoveTo({2, 1});
  EXPECT_EQ(game.Press(Fill), BoardKeyOutcome::NothingFits) << "a card, not a gap";
  game.MoveTo({1, 1});
  game.Press(Fill);  // the ace from (2,5)
  ASSERT_EQ(game.board().at(2, 5), kEmpty);
  game.MoveTo({2, 5});
  const auto fitting = KeyboardPlay::CardsFitting(game.board(), {2, 5});
  EXPECT_TRUE(fitting.empty()) << "behind an empty ace place nothing fits";
  EXPECT_EQ(game.Press(Fill), BoardKeyOutcome::NothingFits);
  // A move in between: F on the ace laid before is no second press.
  game.MoveTo({1, 2});
  game.Press(Fill);
  game.MoveTo({1, 1});
  EXPECT_EQ(game.Press(Fill), BoardKeyOutcome::NothingFits);
  EXPECT_EQ(game.session.history().Cursor(), 3);
}

}  // namespace
}  // namespace zeilade::testing
