#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "selection/played_game.h"
#include "support/board_text.h"

namespace zeilade::testing {
namespace {

// --- pixel to cell ---

struct PixelCase {
  int x, y;
  int col, row;
};

void PrintTo(const PixelCase& test, std::ostream* out) {
  *out << "(" << test.x << "," << test.y << ")";
}

class PressedPixel : public ::testing::TestWithParam<PixelCase> {};

// The press runs the step on the cell it addresses: its frame comes first.
TEST_P(PressedPixel, AddressesItsCell) {
  const PixelCase test = GetParam();
  PlayedGame played(1);
  played.selection.OnBoardPress(MouseButton::Left, test.x, test.y);
  EXPECT_EQ(played.selection.ClickCell().col, test.col);
  EXPECT_EQ(played.selection.ClickCell().row, test.row);
  ASSERT_FALSE(played.frames.marks.empty());
  EXPECT_EQ(played.frames.marks.front().col, test.col);
  EXPECT_EQ(played.frames.marks.front().row, test.row);
}

INSTANTIATE_TEST_SUITE_P(Edges, PressedPixel,
                         ::testing::Values(PixelCase{44, 0, 1, 1}, PixelCase{659, 479, 14, 8},
                                           // the lowest pixel row of the card picture of (2,1)
                                           PixelCase{100, 61, 2, 2}, PixelCase{87, 59, 1, 1},
                                           PixelCase{88, 60, 2, 2}, PixelCase{616, 420, 14, 8}));

// --- presses beside the Board ---

struct OutsidePress {
  const char* name;
  MouseButton button;
  int x, y;
};

const OutsidePress kOutsidePresses[] = {
    {"LeftMarginLeftButton", MouseButton::Left, 43, 100},
    {"TopLeftCorner", MouseButton::Left, 0, 0},
    {"RightMarginLeftButton", MouseButton::Left, 660, 100},
    {"BottomMarginLeftButton", MouseButton::Left, 100, 480},
    {"BottomRightCorner", MouseButton::Left, 667, 487},
    {"AboveThePicture", MouseButton::Left, 100, -1},
    {"LeftOfThePicture", MouseButton::Left, -1, 100},
    // Far enough out that a byte-sized column would wrap onto the Board.
    {"FarRight", MouseButton::Left, 257 * 44 + 100, 100},
    {"FarDown", MouseButton::Left, 100, 256 * 60 + 100},
    {"MiddleButton", MouseButton::Middle, 20, 100},
};

void PrintTo(const OutsidePress& test, std::ostream* out) {
  *out << test.name;
}

class PressBesideTheBoard : public ::testing::TestWithParam<OutsidePress> {};

// A move made (so a right press could undo it) and a card chosen with its
// frames on screen; a press on the margin and its release leave all of it.
TEST_P(PressBesideTheBoard, ChangesNothingAndNeitherDoesItsRelease) {
  const OutsidePress test = GetParam();
  PlayedGame played(1);
  played.Click(5, 4);
  played.Click(1, 1);
  played.Click(2, 1);
  const Board board = played.board();
  const MoveRecord record = played.record();
  const Selection state = played.selection.State();
  const Cell card = played.selection.ChosenCard();
  const bool acePlaced = played.selection.AceJustPlaced();
  const std::string frames = played.frames.Text();
  const int erasures = played.frames.erasures;

  played.selection.OnBoardPress(test.button, test.x, test.y);
  // Only a left press is followed by a click.
  if (test.button == MouseButton::Left) played.Release();

  EXPECT_EQ(played.board(), board);
  EXPECT_EQ(played.record(), record);
  EXPECT_EQ(played.selection.State(), state);
  EXPECT_EQ(played.selection.ChosenCard(), card);
  EXPECT_EQ(played.selection.AceJustPlaced(), acePlaced);
  EXPECT_EQ(played.frames.Text(), frames);
  EXPECT_EQ(played.frames.erasures, erasures);
}

INSTANTIATE_TEST_SUITE_P(Presses, PressBesideTheBoard, ::testing::ValuesIn(kOutsidePresses),
                         [](const ::testing::TestParamInfo<OutsidePress>& param) {
                           return std::string(param.param.name);
                         });

TEST(Click, WithoutAnyPressBeforeItDoesNothing) {
  PlayedGame played(1);
  played.Release();
  EXPECT_EQ(played.frames.erasures, 0);
  EXPECT_EQ(played.selection.State(), Selection::Nothing);
}

// --- presses while a card flies ---

// The press only records the cell; the release runs the step once. With the
// ace-column place chosen, that single run lays the ace, and the cell it left
// is not chosen as a second run would have done.
TEST(PressDuringFlight, RunsTheStepOnceAtTheRelease) {
  PlayedGame played(1);
  played.Click(1, 1);
  played.flightRunning = true;
  const int erasures = played.frames.erasures;

  played.Press(5, 4);
  EXPECT_EQ(played.selection.ClickCell(), (Cell{5, 4}));
  EXPECT_EQ(played.frames.erasures, erasures) << "no step at the press";
  EXPECT_EQ(played.record().lastMove, 0);

  played.Release();
  EXPECT_EQ(played.record().lastMove, 1);
  EXPECT_EQ(RankOf(played.board().at(1, 1)), kAce);
  EXPECT_EQ(played.board().at(5, 4), kEmpty);
  EXPECT_EQ(played.selection.State(), Selection::Nothing);
  EXPECT_EQ(played.frames.Text(), "");
}

TEST(PressDuringFlight, OnTheMarginDropsTheCellOfTheEarlierPress) {
  PlayedGame played(1);
  played.Click(2, 1);
  played.flightRunning = true;
  const int erasures = played.frames.erasures;
  played.selection.OnBoardPress(MouseButton::Left, 10, 10);
  played.Release();
  EXPECT_EQ(played.frames.erasures, erasures);
  EXPECT_EQ(played.frames.Text(), "R(2,1) Y(4,3)");
}

// --- right press ---

struct RightPressCase {
  const char* name;
  MouseButton button;
  bool flight;
  bool undoes;
};

void PrintTo(const RightPressCase& test, std::ostream* out) {
  *out << test.name;
}

class OtherButtons : public ::testing::TestWithParam<RightPressCase> {};

// One move made and a card chosen. Undo drops the choice but leaves the
// frames for the next step to draw away.
TEST_P(OtherButtons, OnlyARightPressWithNoFlightTakesTheMoveBack) {
  const RightPressCase test = GetParam();
  PlayedGame played(1);
  const Board dealt = played.board();
  played.Click(5, 4);
  played.Click(1, 1);
  played.Click(2, 1);
  const Board moved = played.board();
  const std::string frames = played.frames.Text();
  played.flightRunning = test.flight;

  played.Press(7, 3, test.button);

  EXPECT_EQ(played.board(), test.undoes ? dealt : moved);
  EXPECT_EQ(played.record().moveIndex, test.undoes ? 1 : 2);
  EXPECT_EQ(played.selection.State(), test.undoes ? Selection::Nothing : Selection::CardChosen);
  EXPECT_EQ(played.frames.Text(), frames);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, OtherButtons,
    ::testing::Values(RightPressCase{"Right", MouseButton::Right, false, true},
                      RightPressCase{"RightDuringFlight", MouseButton::Right, true, false},
                      RightPressCase{"Middle", MouseButton::Middle, false, false}),
    [](const ::testing::TestParamInfo<RightPressCase>& param) {
      return std::string(param.param.name);
    });

// A right press takes a move back wherever it lands on the picture, the
// margins included: it needs no cell.
TEST(RightPressOnTheMargin, UndoesUnlessACardFlies) {
  for (const auto& [x, y] : {std::pair{20, 100}, std::pair{100, 485}, std::pair{665, 10}}) {
    PlayedGame played(1);
    played.Click(5, 4);
    played.Click(1, 1);
    ASSERT_EQ(played.record().moveIndex, 2);
    played.flightRunning = true;
    played.selection.OnBoardPress(MouseButton::Right, x, y);
    EXPECT_EQ(played.record().moveIndex, 2) << x << "," << y << " during a flight";
    played.flightRunning = false;
    played.selection.OnBoardPress(MouseButton::Right, x, y);
    EXPECT_EQ(played.record().moveIndex, 1) << x << "," << y;
  }
}

}  // namespace
}  // namespace zeilade::testing
