#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "selection/played_game.h"
#include "support/board_text.h"

namespace zeilade::testing {
namespace {

struct At {
  int col;
  int row;
};

// What one left click leaves behind after the clicks before it. Game 1 deals
// the diamond aces to (5,4) and (8,6), each right of a club six, (4,4) and
// (7,6); the club fives lie at (2,1) and (4,3), the diamond kings at (7,1) and
// (7,4), the threes of diamonds at (3,1) and (8,5). Game 3 deals a diamond ace
// (8,2) right of a two, with the heart ace (9,2) beside it.
struct OneClickCase {
  const char* name;
  int gameNumber;
  std::vector<At> before;
  At click;
  Selection state;  // afterwards
  At chosen;        // the chosen card or gap
  int moves;        // moves made in all
  int acePlaced;    // the flag afterwards
  const char* frames;
};

// The eight aces of game 1, column by column.
#define GAME1_ACES "Y(2,5) Y(3,2) Y(5,4) Y(7,2) Y(8,6) Y(9,7) Y(11,7) Y(14,7)"
// Both diamond aces of game 1 into the ace column, then a club five chosen,
// and any clicks after that.
std::vector<At> FiveChosenThen(std::vector<At> more = {}) {
  std::vector<At> clicks = {{5, 4}, {1, 1}, {8, 6}, {1, 2}, {2, 1}};
  clicks.insert(clicks.end(), more.begin(), more.end());
  return clicks;
}

constexpr Selection kNone = Selection::Nothing;
constexpr Selection kGap = Selection::GapChosen;
constexpr Selection kCard = Selection::CardChosen;

// Each case: name, game; clicks before; the click; then the state, chosen cell,
// moves made, the ace flag and the frames left on screen.
// clang-format off
const OneClickCase kCases[] = {
    {"CardIsChosen", 1, {}, {2, 1},
     kCard, {2, 1}, 0, 0, "R(2,1) Y(4,3)"},
    {"CardReplacesChosenCard", 1, {{2, 1}}, {3, 1},
     kCard, {3, 1}, 0, 0, "R(3,1) Y(8,5)"},
    {"AceColumnPlaceFramesEveryAce", 1, {}, {1, 3},
     kGap, {1, 3}, 0, 0, "L(1,3) " GAME1_ACES},
    {"GapReplacesChosenGap", 1, {{1, 3}}, {1, 5},
     kGap, {1, 5}, 0, 0, "L(1,5) " GAME1_ACES},
    {"AcesAlreadyInTheAceColumnAreFramedToo", 1, {{5, 4}, {1, 1}}, {1, 3},
     kGap, {1, 3}, 1, 0, "L(1,3) Y(1,1) Y(2,5) Y(3,2) Y(7,2) Y(8,6) Y(9,7) Y(11,7) Y(14,7)"},
    {"ChosenCardLeavesTheCellForTheGapItFits", 1, FiveChosenThen(), {5, 4},
     kCard, {5, 4}, 3, 0, "R(5,4) Y(4,3) L(8,6)"},
    {"MovedCardMovesOnToTheNextGapItFits", 1, FiveChosenThen({{5, 4}}), {8, 6},
     kCard, {8, 6}, 4, 0, "R(8,6) Y(4,3) L(5,4)"},
    {"KingFitsBesideTheAceOfItsSuit", 1, FiveChosenThen({{5, 4}}), {7, 1},
     kCard, {7, 1}, 3, 0, "R(7,1) Y(7,4) L(2,1)"},
    {"AceLaidIntoTheAceColumnIsFramedButNotChosen", 1, {{5, 4}}, {1, 1},
     kNone, {0, 0}, 1, 0, "R(1,1) Y(8,6) L(1,2) L(1,3) L(1,4) L(1,5) L(1,6) L(1,7) L(1,8)"},
    {"NextClickAfterAnAceLaidChoosesOnlyTheGap", 1, {{5, 4}, {1, 1}}, {5, 4},
     kGap, {5, 4}, 1, 0, "L(5,4) Y(2,1) Y(4,3)"},
    {"CardDroppedForAFieldGapItDoesNotFit", 1, {{5, 4}, {1, 1}, {3, 1}}, {5, 4},
     kGap, {5, 4}, 1, 0, "L(5,4) Y(2,1) Y(4,3)"},
    {"CardDroppedForAnAceColumnPlace", 1, {{3, 1}}, {1, 2},
     kGap, {1, 2}, 0, 1, "L(1,2) " GAME1_ACES},
    {"AceTakenFromTheFieldLeavesItsCellChosen", 1, {{1, 1}}, {5, 4},
     kGap, {5, 4}, 1, 1, "L(5,4) Y(2,1) Y(4,3)"},
    {"CardTakenIntoAFieldGapLeavesItsCellChosen", 1, {{5, 4}, {1, 1}, {5, 4}}, {2, 1},
     kGap, {2, 1}, 2, 0, "L(2,1) Y(7,1) Y(7,4)"},
    {"GapDroppedForAnAceColumnMisfit", 1, {{1, 1}}, {3, 1},
     kCard, {3, 1}, 0, 1, "R(3,1) Y(8,5)"},
    {"GapDroppedForAFieldMisfit", 1, {{5, 4}, {1, 1}, {5, 4}}, {3, 1},
     kCard, {3, 1}, 1, 0, "R(3,1) Y(8,5)"},
    {"GapBehindATwoWantsNothing", 3, {{1, 1}}, {8, 2},
     kGap, {8, 2}, 1, 1, "L(8,2)"},
    {"GapBehindAGapWantsNothing", 3, {{1, 1}, {8, 2}, {1, 2}}, {9, 2},
     kGap, {9, 2}, 2, 1, "L(9,2)"},
};
// clang-format on

void PrintTo(const OneClickCase& test, std::ostream* out) {
  *out << test.name;
}

class OneClick : public ::testing::TestWithParam<OneClickCase> {};

TEST_P(OneClick, LeavesTheChoiceAndFramesOfItsSecondRun) {
  const OneClickCase& test = GetParam();
  PlayedGame played(static_cast<std::uint16_t>(test.gameNumber));
  for (const At& cell : test.before) played.Click(cell.col, cell.row);
  played.Click(test.click.col, test.click.row);

  const SelectionController& selection = played.selection;
  EXPECT_EQ(selection.State(), test.state);
  if (test.state == kCard) {
    EXPECT_EQ(selection.ChosenCard().col, test.chosen.col);
    EXPECT_EQ(selection.ChosenCard().row, test.chosen.row);
  }
  if (test.state == kGap) {
    EXPECT_EQ(selection.ChosenGap().col, test.chosen.col);
    EXPECT_EQ(selection.ChosenGap().row, test.chosen.row);
    EXPECT_EQ(played.board().at(test.chosen.col, test.chosen.row), kEmpty);
  }
  EXPECT_EQ(played.record().lastMove, test.moves);
  EXPECT_EQ(selection.AceJustPlaced(), test.acePlaced == 1);
  EXPECT_EQ(played.frames.Text(), test.frames);
  EXPECT_TRUE(HoldsTwoFullPacks(played.board()));
}

std::string CaseName(const ::testing::TestParamInfo<OneClickCase>& param) {
  return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, OneClick, ::testing::ValuesIn(kCases), CaseName);

// The moves the clicks above make, checked cell by cell once: both diamond
// aces into the ace column, then the club five twice along.
TEST(OneClickMoves, CarryTheCardsThePlayerChose) {
  PlayedGame played(1);
  const CardCode five = played.board().at(2, 1);
  for (const At cell : FiveChosenThen({{5, 4}, {8, 6}})) played.Click(cell.col, cell.row);
  const Board& board = played.board();
  EXPECT_EQ(RankOf(board.at(1, 1)), kAce);
  EXPECT_EQ(RankOf(board.at(1, 2)), kAce);
  EXPECT_EQ(board.at(8, 6), five);
  EXPECT_EQ(board.at(5, 4), kEmpty);
  EXPECT_EQ(board.at(2, 1), kEmpty);
  EXPECT_EQ(played.record().moveFrom[4], PackCell(5, 4));
  EXPECT_EQ(played.record().moveTo[4], PackCell(8, 6));
}

// An attempt into the ace column that a later click does not consume keeps
// the ace flag set; the next press on an ace-column card then only draws frames,
// and its release chooses the card and, with a gap chosen, tries the move.
TEST(OneClickMoves, LeftoverAcePlacedCostsOnlyThePressRun) {
  PlayedGame played(1);
  played.Click(5, 4);
  played.Click(1, 1);  // the diamond ace laid; its release consumes the flag
  played.Click(3, 1);
  played.Click(1, 2);  // refused: a three; the place is chosen, the flag set again
  ASSERT_TRUE(played.selection.AceJustPlaced());

  played.Press(1, 1);
  EXPECT_FALSE(played.selection.AceJustPlaced());
  EXPECT_EQ(played.selection.State(), kGap) << "the ace is not chosen";
  EXPECT_EQ(played.frames.Text(), "R(1,1) Y(8,6) L(1,2) L(1,3) L(1,4) L(1,5) L(1,6) L(1,7) L(1,8)");

  played.Release();
  EXPECT_EQ(played.board().at(1, 1), kEmpty);
  EXPECT_EQ(RankOf(played.board().at(1, 2)), kAce);
  EXPECT_EQ(played.record().lastMove, 2);
  EXPECT_EQ(played.frames.Text(), "");
}

}  // namespace
}  // namespace zeilade::testing
