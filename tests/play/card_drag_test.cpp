// Dragging a card with the pointer and the double click on a gap, played as
// the board picture delivers them: press, moves, release, then the click
// when the release was on the picture.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/move_rule.h"
#include "play/play_fixture.h"
#include "play/pressed_cell.h"
#include "view/geometry.h"

namespace zeilade {
namespace {

class RecordingDrag final : public DragPainter {
 public:
  void DragCard(Cell cell, int dx, int dy) override {
    dragged = cell;
    offsets.push_back({dx, dy});
  }
  void ReturnDraggedCard() override { ++returns; }
  Cell dragged;
  std::vector<std::pair<int, int>> offsets;
  int returns = 0;
};

// The middle of a cell in board picture pixels.
int XOf(Cell cell) {
  return cell.col * CardWidth + CardWidth / 2;
}
int YOf(Cell cell) {
  return (cell.row - 1) * CardHeight + CardHeight / 2;
}

class Drag : public testing::PlayFixture {
 protected:
  Drag() { play.SetDragPainter(&painter); }

  // A left press at one pixel, the pointer carried in two steps to another
  // and released there; the click follows when the release is on the
  // picture, as the board picture sends it.
  // Or, wandering, by way of the window's top-left corner.
  DropOutcome DragTo(int fromX, int fromY, int toX, int toY, bool wander = false) {
    play.Do({.kind = CommandKind::Press, .x = fromX, .y = fromY});
    play.Do({.kind = CommandKind::PointerMove,
             .x = wander ? -1 : (fromX + toX) / 2,
             .y = wander ? -1 : (fromY + toY) / 2});
    play.Do({.kind = CommandKind::PointerMove, .x = toX, .y = toY});
    const Reply reply = play.Do({.kind = CommandKind::Release, .x = toX, .y = toY});
    if (toX >= 0 && toY >= 0 && toX < kBoardPictureWidth && toY < kBoardPictureHeight)
      play.Do({.kind = CommandKind::Click});
    return reply.drop;
  }
  DropOutcome DragTo(Cell from, Cell to) { return DragTo(XOf(from), YOf(from), XOf(to), YOf(to)); }

  Cell FirstCard(bool ace) const {
    for (int col = 2; col <= kColumns; ++col)
      for (int row = 1; row <= kRows; ++row) {
        const CardCode card = play.session().board().at(col, row);
        if (card != kEmpty && (RankOf(card) == kAce) == ace) return {col, row};
      }
    return {};
  }

  // A click on the cell as the board picture sends it.
  void ChooseAt(Cell cell) {
    play.Do({.kind = CommandKind::Press, .x = XOf(cell), .y = YOf(cell)});
    play.Do({.kind = CommandKind::Release, .x = XOf(cell), .y = YOf(cell)});
    play.Do({.kind = CommandKind::Click});
  }
  void DoubleClick(Cell cell) {
    ChooseAt(cell);
    play.Do({.kind = CommandKind::Press, .x = XOf(cell), .y = YOf(cell)});
    play.Do({.kind = CommandKind::DoubleClick, .x = XOf(cell), .y = YOf(cell)});
    play.Do({.kind = CommandKind::Release, .x = XOf(cell), .y = YOf(cell)});
  }

  RecordingDrag painter;
};

// A dealt game has every ace-column place empty: an ace dragged there is
// played as a click pair would play it, with the same record and events.
TEST_F(Drag, AnAceDroppedOnAnAceColumnGapIsPlayedThere) {
  const Cell ace = FirstCard(/*ace=*/true);
  ASSERT_TRUE(IsOnBoard(ace));
  Position expected = play.session().position();
  ASSERT_TRUE(ApplyMove(expected, Move{ace, {kAceColumn, 3}}));
  frontEnd.events.clear();

  EXPECT_EQ(DragTo(ace, {kAceColumn, 3}), DropOutcome::Moved);

  EXPECT_EQ(play.session().board(), expected.board());
  EXPECT_EQ(play.session().history().Cursor(), 2);
  EXPECT_EQ(painter.returns, 0) << "the card lands from where it was dropped";
  EXPECT_EQ(painter.dragged, ace);
  EXPECT_EQ(painter.offsets.back(),
            std::make_pair(XOf({kAceColumn, 3}) - XOf(ace), YOf({kAceColumn, 3}) - YOf(ace)));
  EXPECT_EQ(play.selection().State(), Selection::Nothing);
  EXPECT_TRUE(frames.marks.empty()) << "the move takes the frames away";
  // The swallowed click left no half choice: the next click on the ace
  // that now lies in the ace column chooses it, as after any move.
  ChooseAt({kAceColumn, 3});
  EXPECT_EQ(play.selection().State(), Selection::CardChosen);
}

// Dropped where it does not fit or off the board, the card goes back, the
// board and the record stay and the choice ends with its frames. Dropped
// back on its own cell, the click runs as ever and the card stays chosen.
TEST_F(Drag, AnywhereElseTheCardGoesBackAndNothingChanges) {
  const Cell ace = FirstCard(/*ace=*/true);
  const Cell king = FirstCard(/*ace=*/false);
  struct Case {
    const char* name;
    Cell from;
    int toX, toY;
    DropOutcome outcome;
  };
  const Case cases[] = {
      {"a card onto a card", ace, XOf(king), YOf(king), DropOutcome::Returned},
      {"no ace into the ace column", king, XOf({kAceColumn, 2}), YOf({kAceColumn, 2}),
       DropOutcome::Returned},
      {"the right margin", ace, 15 * CardWidth + 5, 100, DropOutcome::Returned},
      {"below the board", ace, 100, kBoardPictureHeight + 40, DropOutcome::Returned},
      {"left of the window", ace, -30, 100, DropOutcome::Returned},
      {"back on its own cell", ace, XOf(ace) + 3, YOf(ace) - 2, DropOutcome::NoDrag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Board board = play.session().board();
    const int moves = play.session().history().Cursor();
    const int returns = painter.returns;
    frontEnd.events.clear();
    EXPECT_EQ(DragTo(XOf(c.from), YOf(c.from), c.toX, c.toY, /*wander=*/true), c.outcome);
    EXPECT_EQ(play.session().board(), board);
    EXPECT_EQ(play.session().history().Cursor(), moves);
    EXPECT_TRUE(frontEnd.events.empty());
    EXPECT_EQ(painter.returns, returns + 1) << "the card flies back";
    if (c.outcome == DropOutcome::NoDrag) {
      EXPECT_EQ(play.selection().State(), Selection::CardChosen);
      EXPECT_EQ(play.selection().ChosenCard(), c.from);
    } else {
      EXPECT_EQ(play.selection().State(), Selection::Nothing);
      EXPECT_TRUE(frames.marks.empty());
    }
    EXPECT_EQ(play.drag().Dragged(), std::nullopt);
  }
}

// A press and release on one cell is the designed click however the
// pointer moves inside the cell: nothing is dragged, nothing flies.
TEST_F(Drag, MovesInsideThePressedCellStayAClick) {
  const Cell ace = FirstCard(/*ace=*/true);
  EXPECT_EQ(DragTo(XOf(ace) - 15, YOf(ace) - 20, XOf(ace) + 15, YOf(ace) + 20),
            DropOutcome::NoDrag);
  EXPECT_TRUE(painter.offsets.empty());
  EXPECT_EQ(painter.returns, 0);
  EXPECT_EQ(play.selection().State(), Selection::CardChosen);
  // The click pair goes on as designed: the chosen ace into a gap.
  const CardCode card = play.session().board().at(ace.col, ace.row);
  ChooseAt({kAceColumn, 1});
  EXPECT_EQ(play.session().board().at(kAceColumn, 1), card);
  EXPECT_TRUE(play.session().position().IsGap(ace));
}

// While a card flies nothing is dragged: the press chooses nothing, and a
// card chosen before cannot leave while it lands. The release runs the
// designed click, which does not move the card either.
TEST_F(Drag, NothingIsDraggedDuringAFlight) {
  const Cell ace = FirstCard(/*ace=*/true);
  for (const bool chosenBefore : {false, true}) {
    SCOPED_TRACE(chosenBefore);
    if (chosenBefore) ChooseAt(ace);
    flying = true;
    const Board board = play.session().board();
    EXPECT_EQ(DragTo(ace, {kAceColumn, 4}), DropOutcome::NoDrag);
    EXPECT_EQ(play.session().board(), board);
    EXPECT_TRUE(painter.offsets.empty());
    flying = false;
  }
  // A flight that starts after the press, before the pointer leaves the
  // cell, keeps the card where it is too.
  play.Do({.kind = CommandKind::Press, .x = XOf(ace), .y = YOf(ace)});
  flying = true;
  play.Do({.kind = CommandKind::PointerMove, .x = XOf({kAceColumn, 4}), .y = YOf({kAceColumn, 4})});
  EXPECT_EQ(
      play.Do({.kind = CommandKind::Release, .x = XOf({kAceColumn, 4}), .y = YOf({kAceColumn, 4})})
          .drop,
      DropOutcome::NoDrag);
  EXPECT_TRUE(painter.offsets.empty());
  EXPECT_FALSE(play.session().position().IsGap(ace));
}

// A move made by another road while the card is dragged (a key's hint)
// ends the drag: its release changes nothing and its click is swallowed.
TEST_F(Drag, AMoveDuringTheDragEndsIt) {
  const Cell ace = FirstCard(/*ace=*/true);
  play.Do({.kind = CommandKind::Press, .x = XOf(ace), .y = YOf(ace)});
  play.Do({.kind = CommandKind::PointerMove, .x = 5, .y = 5});
  ASSERT_EQ(play.drag().Dragged(), ace);
  play.OnTypedKey(U'T');
  EXPECT_EQ(play.drag().Dragged(), std::nullopt);
  const Board board = play.session().board();
  const int moves = play.session().history().Cursor();
  EXPECT_EQ(play.Do({.kind = CommandKind::Release, .x = 5, .y = 5}).drop, DropOutcome::NoDrag);
  play.Do({.kind = CommandKind::Click});
  EXPECT_EQ(play.session().board(), board);
  EXPECT_EQ(play.session().history().Cursor(), moves);
}

// Over many random drags of a played game: a drop makes exactly the move
// the rule allows from the pressed card to the released cell, and nothing
// at all otherwise.
TEST_F(Drag, ADropMakesExactlyTheMoveTheRuleAllows) {
  std::mt19937 random(35);
  std::uniform_int_distribution<int> x(-20, kBoardPictureWidth + 20);
  std::uniform_int_distribution<int> y(-20, kBoardPictureHeight + 20);
  std::uniform_int_distribution<int> col(1, kColumns), row(1, kRows);
  int moved = 0;
  for (int round = 0; round < 3000; ++round) {
    const Cell from{col(random), row(random)};
    // A press on a gap chooses it, and the next press on a card would play
    // that click pair at once.
    if (play.session().position().IsGap(from)) continue;
    // Aim at gaps often enough for moves to happen.
    std::vector<Cell> gaps;
    for (int c = 1; c <= kColumns; ++c)
      for (int r = 1; r <= kRows; ++r)
        if (play.session().position().IsGap({c, r})) gaps.push_back({c, r});
    int toX = x(random), toY = y(random);
    if (round % 2 && !gaps.empty()) {
      const Cell gap = gaps[static_cast<std::size_t>(random()) % gaps.size()];
      toX = XOf(gap);
      toY = YOf(gap);
    }
    const Position before = play.session().position();
    const int moves = play.session().history().Cursor();
    const DropOutcome outcome = DragTo(XOf(from), YOf(from), toX, toY);
    const auto to = selection::PressedCell(toX, toY);
    Position expected = before;
    const bool legal =
        to && Cell{to->col, to->row} != from && ApplyMove(expected, Move{from, {to->col, to->row}});
    ASSERT_EQ(outcome == DropOutcome::Moved, legal) << round;
    if (legal) {
      ++moved;
      ASSERT_EQ(play.session().board(), expected.board());
      ASSERT_EQ(play.session().history().Cursor(), moves + 1);
    } else if (!(to && Cell{to->col, to->row} == from)) {
      ASSERT_EQ(play.session().board(), before.board()) << round;
    }
    if (round % 97 == 96) play.session().NewGame();
  }
  EXPECT_GT(moved, 20);
}

// The double click on a gap fills it as Fill does: the first card that
// fits, in the board's scan order; where nothing fits it beeps. On a card
// it is two clicks and no more.
TEST_F(Drag, ADoubleClickOnAGapFillsItAsFillDoes) {
  const Cell gap{kAceColumn, 5};
  const std::vector<Cell> fitting = KeyboardPlay::CardsFitting(play.session().board(), gap);
  ASSERT_FALSE(fitting.empty());
  const CardCode card = play.session().board().at(fitting.front().col, fitting.front().row);
  DoubleClick(gap);
  EXPECT_EQ(play.session().board().at(gap.col, gap.row), card);
  EXPECT_TRUE(play.session().position().IsGap(fitting.front()));

  const Board board = play.session().board();
  DoubleClick(gap);
  EXPECT_EQ(play.session().board(), board) << "a card, not a gap";

  // A gap in column 2 beside an empty ace place takes nothing: a game with
  // an ace in column 2, moved to another row's ace place.
  for (int number = 1; number < 60; ++number) {
    play.Do({.kind = CommandKind::ChooseNumber, .text = std::to_string(number)});
    int row = 1;
    while (row <= kRows && RankOf(play.session().board().at(2, row)) != kAce) ++row;
    if (row > kRows) continue;
    ChooseAt({2, row});
    ChooseAt({kAceColumn, row == 1 ? 2 : 1});
    ASSERT_TRUE(play.session().position().IsGap({2, row}));
    const Board before = play.session().board();
    notices.clear();
    DoubleClick({2, row});
    EXPECT_EQ(play.session().board(), before);
    EXPECT_NE(std::find(notices.begin(), notices.end(), NoticeKind::Beep), notices.end());
    return;
  }
  FAIL() << "no game with an ace in column 2";
}

}  // namespace
}  // namespace zeilade
