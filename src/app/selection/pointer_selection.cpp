#include "app/selection/pointer_selection.h"

#include "model/move_rule.h"
#include "view/colours.h"
#include "app/selection/pressed_cell.h"

namespace zeilade {

namespace {
std::uint8_t AsByte(int value) {
  return static_cast<std::uint8_t>(value);
}
}  // namespace

void PointerSelection::OnBoardPress(MouseButton button, int x, int y) {
  // The margins of the picture hold no cell: a left press there chooses
  // nothing. A right press needs no cell and takes a move back anywhere.
  const auto cell = selection::PressedCell(x, y);
  const bool flightRunning = game_.Outlet().FlightRunning();
  switch (button) {
    case MouseButton::Left:
      // Recorded even during a flight, since the click at the release still
      // runs the step on it; a margin press records no cell, so its release
      // does nothing either.
      clickCol_ = AsByte(cell ? cell->col : 0);
      clickRow_ = AsByte(cell ? cell->row : 0);
      if (cell && !flightRunning) OnBoardClick();
      return;
    case MouseButton::Right:
      if (!flightRunning) game_.UndoMove();
      return;
    case MouseButton::Middle:
      return;
  }
}

void PointerSelection::OnBoardClick() {
  const int c = clickCol_, r = clickRow_;
  if (!IsOnBoard(c, r)) return;
  frames_.EraseFrames();
  if (game_.board.at(c, r) != kEmpty) {
    ChooseCard(c, r);
  } else {
    ChooseGap(c, r);
  }
}

void PointerSelection::ChooseCard(int c, int r) {
  Choice& choice = game_.choice;
  const CardCode card = game_.board.at(c, r);
  frames_.SetPenColour(kRed);
  frames_.FrameCell(c, r);
  choice.SourceCol = AsByte(c);
  choice.SourceRow = AsByte(r);
  if (choice.AcePlaced == 0 || c > kAceColumn) {
    choice.SelectionFlags |= Choice::kCardChosen;
  } else {
    // The ace an attempt just laid into the ace column lies under the pointer
    // when the same click is handled again; it is shown but not chosen, or the
    // next gap clicked would pull it straight out again.
    choice.AcePlaced = 0;
  }
  if (choice.SelectionFlags == Choice::kBothChosen) {
    game_.TrySelectedMove();
    return;
  }
  FrameOtherCopies(card, c, r);
  if (RankOf(card) == kAce) {
    FrameEmptyAceColumnPlaces();
  } else {
    FrameFieldGapsTaking(card);
  }
}

void PointerSelection::ChooseGap(int c, int r) {
  Choice& choice = game_.choice;
  frames_.SetPenColour(kLime);
  frames_.FrameCell(c, r);
  choice.TargetCol = AsByte(c);
  choice.TargetRow = AsByte(r);
  choice.SelectionFlags |= Choice::kGapChosen;
  if (choice.SelectionFlags == Choice::kBothChosen) {
    game_.TrySelectedMove();
    return;
  }
  if (c == kAceColumn) {
    // Every ace may go there, also one that already lies in the ace column.
    frames_.SetPenColour(kYellow);
    for (int col = 1; col <= kColumns; ++col)
      for (int row = 1; row <= kRows; ++row)
        if (RankOf(game_.board.at(col, row)) == kAce) frames_.FrameCell(col, row);
  } else {
    FrameCardsCoded(WantedBehind(game_.board, c, r));
  }
}

void PointerSelection::FrameOtherCopies(CardCode card, int c, int r) {
  frames_.SetPenColour(kYellow);
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row)
      if ((col != c || row != r) && game_.board.at(col, row) == card) frames_.FrameCell(col, row);
}

void PointerSelection::FrameCardsCoded(int wanted) {
  // Behind a gap or a two nothing is wanted, and no card carries such a code.
  frames_.SetPenColour(kYellow);
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row) {
      const CardCode code = game_.board.at(col, row);
      if (code != kEmpty && int{code} == wanted) frames_.FrameCell(col, row);
    }
}

void PointerSelection::FrameEmptyAceColumnPlaces() {
  frames_.SetPenColour(kLime);
  for (int row = 1; row <= kRows; ++row)
    if (game_.board.at(kAceColumn, row) == kEmpty) frames_.FrameCell(kAceColumn, row);
}

void PointerSelection::FrameFieldGapsTaking(CardCode card) {
  // A gap in column 2 counts too: its left neighbour is the ace-column place,
  // so a king fits next to the ace of its suit.
  frames_.SetPenColour(kLime);
  for (int col = 1; col < kColumns; ++col)
    for (int row = 1; row <= kRows; ++row)
      if (game_.board.at(col + 1, row) == kEmpty && WantedBehind(game_.board, col + 1, row) == card)
        frames_.FrameCell(col + 1, row);
}

}  // namespace zeilade
