/*
 * Keeps a shown position apart from the game's Board, so a moving card can be absent from its
 * target cell while the Board may already hold it there. Changes to shown_, the frames or the
 * cursor come first, and PaintPart then redraws the touched rectangle from them. A move runs
 * through LiftCard, which loads the flight and the flying picture, then LaunchCard, then timer
 * ticks until Land writes the card into its target cell. A drag shares that same flight object,
 * with dragged_ naming the source cell. Until PaintBoard or PaintPosition has run, PaintPart draws
 * nothing.
 */
#include "view/board_view.h"

#include <utility>

#include "view/colours.h"
#include "view/geometry.h"

namespace zeilade {

namespace {

// The size of template pictures drawn for a device ratio: the plain ones at
// 1, those of twice the resolution at every higher ratio.
int PictureSizeFor(int deviceRatio) {
  return deviceRatio < 2 ? 1 : 2;
}

// Plain and double size take slots 0 and 1 for the standard pack, 2 and 3 for the four-colour one:
// size 2 in four colours gives 1 + 2 = 3.
std::size_t SetIndex(int pictureSize, CardPack pack) {
  return static_cast<std::size_t>(pictureSize - 1) + (pack == CardPack::FourColour ? 2 : 0);
}

}  // namespace

// The painter's initialiser already calls PicturesFor, which reads loader_, pictureSets_, pack_
// and scale_. Members are built in the order the class declares them, so painter_ must stay
// declared after these.
BoardView::BoardView(const Board& board, PictureElement& boardPicture, PictureElement& flyingCard,
                     Timer& flightTimer, const PictureLoader& loader)
    : board_(board),
      boardPicture_(boardPicture),
      flyingCard_(flyingCard),
      flightTimer_(flightTimer),
      loader_(loader),
      pen_(boardPicture.Surface().PenColour()),
      painter_(shown_, boardPicture.Surface(), PicturesFor(DeviceRatio(), pack_)) {
  boardPicture_.SetPosition(kBoardPictureLeft, kBoardPictureTop);
  boardPicture_.Surface().SetPixelRatio(DeviceRatio());
  boardPicture_.Surface().Resize(kBoardPictureWidth, kBoardPictureHeight);
  flyingCard_.Surface().SetPixelRatio(DeviceRatio());
  flyingCard_.Surface().Resize(kCardPictureWidth, kCardPictureHeight);
  flyingCard_.SetVisible(false);
  flyingCard_.Raise();
  flightTimer_.SetEnabled(false);
  flightTimer_.OnTimer = [this] { OnFlightTick(); };
  boardPicture_.OnPixelRatioChange = [this] { FollowPixelRatio(); };
}

// Both callbacks capture this, while the timer and the picture are only referenced and may live
// on.
BoardView::~BoardView() {
  boardPicture_.OnPixelRatioChange = nullptr;
  flightTimer_.OnTimer = nullptr;
}

void BoardView::ResetView() {
  boardPicture_.Surface().Resize(kBoardPictureWidth, kBoardPictureHeight);
  frames_.ForgetMarks();
}

void BoardView::PaintBoard() {
  dragged_.reset();
  flight_.Stop();
  flightTimer_.SetEnabled(false);
  flyingCard_.SetVisible(false);
  boardPicture_.Raise();
  shown_ = board_;
  // Only the shown copy loses its ace column; the Board keeps whatever it holds there.
  for (int row = 1; row <= kRows; ++row) shown_.at(kAceColumn, row) = kEmpty;
  frames_.Clear();
  // Must be set before the painting below, which PaintPart would otherwise skip.
  painted_ = true;
  PaintPart({0, 0, kBoardPictureWidth, kBoardPictureHeight});
  // The template pictures are never shown; the flying card stays on top.
  flyingCard_.Raise();
}

// PaintBoard ends any drag or flight and clears the frames, but blanks the ace column, so the
// position is copied and painted a second time with it.
void BoardView::PaintPosition() {
  PaintBoard();
  shown_ = board_;
  PaintPart({0, 0, kBoardPictureWidth, kBoardPictureHeight});
  flyingCard_.Raise();
}

void BoardView::LiftCard(int col, int row) {
  if (dragged_ && *dragged_ == Cell{col, row}) {
    // The dragged card flies on from where the pointer left it.
    dragged_.reset();
    return;
  }
  if (dragged_) PutBackDraggedCard();
  // Otherwise the earlier card's target would still show what it showed
  // before, and a lift from there would carry that away.
  if (flight_.Running()) Land();
  // The source cell keeps showing its card until PaintGap empties it, and the flying picture
  // appears only with LaunchCard. A cell off the board lifts kEmpty.
  flight_.Lift(col, row, IsOnBoard(col, row) ? shown_.at(col, row) : kEmpty);
  PaintFlyingCard();
  flyingCard_.SetPosition(flight_.Left(), flight_.Top());
}

void BoardView::DragCard(Cell cell, int dx, int dy) {
  if (!IsOnBoard(cell)) return;
  if (dragged_ && *dragged_ != cell) PutBackDraggedCard();
  if (!dragged_) {
    // Landing comes before the cell is read, because the card in flight may be bound for this very
    // cell.
    if (flight_.Running()) Land();
    if (shown_.at(cell.col, cell.row) == kEmpty) return;
    dragged_ = cell;
    // The flight takes the card before the cell is emptied; from then on it holds the only shown
    // copy, which a landing or PutBackDraggedCard writes back.
    flight_.Lift(cell.col, cell.row, shown_.at(cell.col, cell.row));
    PaintFlyingCard();
    shown_.at(cell.col, cell.row) = kEmpty;
    PaintPart(BoardPainter::CardPart(cell.col, cell.row));
    flyingCard_.SetVisible(true);
  }
  // The offsets count from the cell's own place, not from the last call: cell (2, 3) with dx 5 and
  // dy -4 puts the card at 88 + 5 = 93, 128 - 4 = 124.
  flight_.PlaceAt(ColX(cell.col) + dx, RowY(cell.row) + dy);
  flyingCard_.SetPosition(flight_.Left(), flight_.Top());
}

void BoardView::ReturnDraggedCard() {
  if (!dragged_) return;
  const Cell cell = *dragged_;
  dragged_.reset();
  // The flight starts from the last PlaceAt position. A card dropped 50 pixels to the right steps
  // -5 a tick and lands on the eighth, 10 pixels away, the first distance within the slack of 14.
  LaunchCard(cell.col, cell.row);
}

// Needs dragged_ to be set.
void BoardView::PutBackDraggedCard() {
  const Cell cell = *dragged_;
  dragged_.reset();
  flyingCard_.SetVisible(false);
  shown_.at(cell.col, cell.row) = flight_.Card();
  PaintPart(BoardPainter::CardPart(cell.col, cell.row));
}

void BoardView::PaintGap(int col, int row) {
  if (!IsOnBoard(col, row)) return;
  shown_.at(col, row) = kEmpty;
  PaintPart(BoardPainter::CardPart(col, row));
}

void BoardView::LaunchCard(int col, int row) {
  flight_.Launch(col, row);
  flightTimer_.SetEnabled(true);
  flyingCard_.SetVisible(true);
}

void BoardView::OnFlightTick() {
  // A tick that comes when no flight runs must not move or land a card.
  if (!flight_.Running()) return;
  const bool landed = flight_.Step();
  flyingCard_.SetPosition(flight_.Left(), flight_.Top());
  if (landed) Land();
}

void BoardView::Land() {
  // The card stops short of its place; the cell shows it exactly.
  flight_.Stop();
  flightTimer_.SetEnabled(false);
  flyingCard_.SetVisible(false);
  const int col = flight_.TargetCol(), row = flight_.TargetRow();
  // A flight to a cell off the board just ends, and its card is shown nowhere.
  if (!IsOnBoard(col, row)) return;
  shown_.at(col, row) = flight_.Card();
  PaintPart(BoardPainter::CardPart(col, row));
}

void BoardView::SetPenColour(Rgb colour) {
  pen_ = colour;
  boardPicture_.Surface().SetPenColour(colour);
}

void BoardView::FrameCell(int col, int row) {
  if (!IsOnBoard(col, row)) return;
  frames_.Set(col, row, pen_);
  PaintFrameParts(col, row);
}

void BoardView::EraseFrames() {
  SetPenColour(kGreen);
  // TakeMarked has removed all marked frames before the first strip is painted, so no strip draws
  // a neighbour's erased frame again; unmarked frames crossing a strip are drawn anew.
  for (const CellFrame& frame : frames_.TakeMarked()) PaintFrameParts(frame.col, frame.row);
}

void BoardView::ShowCursor(Cell cell) {
  const std::optional<Cell> before = cursor_;
  // The new cursor is stored before the old cell is repainted, so that painting leaves the cursor
  // out.
  cursor_ = IsOnBoard(cell) ? std::optional<Cell>(cell) : std::nullopt;
  if (before == cursor_) return;
  if (before) PaintPart(BoardPainter::CardPart(before->col, before->row));
  if (cursor_) PaintPart(BoardPainter::CardPart(cursor_->col, cursor_->row));
}

std::optional<Rgb> BoardView::FrameColourAt(int col, int row) const {
  for (const CellFrame& frame : frames_.InOrder())
    if (frame.col == col && frame.row == row) return frame.colour;
  return std::nullopt;
}

void BoardView::PaintFrameParts(int col, int row) {
  for (const PixelRect& part : BoardPainter::FrameParts(col, row)) PaintPart(part);
}

void BoardView::PaintPart(const PixelRect& part) {
  // Before the first deal there is no position to show.
  if (!painted_) return;
  painter_.UsePictures(Pictures());
  painter_.UseIndices(indices_);
  painter_.PaintPart(part, frames_, pen_, cursor_);
}

void BoardView::PaintFlyingCard() {
  DrawCardPicture(flyingCard_.Surface(), 0, 0, flight_.Card(), Pictures(), indices_);
}

const TemplatePictures& BoardView::Pictures() const {
  return PicturesFor(boardPicture_.Surface().PixelRatio(), pack_);
}

const TemplatePictures& BoardView::PicturesFor(int ratio, CardPack pack) const {
  const int size = PictureSizeFor(ratio);
  TemplatePictures& set = pictureSets_[SetIndex(size, pack)];
  // A filled emptyPlace marks the whole set as loaded. If loading throws, nothing is assigned and
  // the next request tries again.
  if (!set.emptyPlace) set = LoadTemplatePictures(loader_, size, pack);
  return set;
}

void BoardView::LoadAllPictures() {
  for (CardPack pack : {CardPack::Standard, CardPack::FourColour}) {
    for (int ratio : {1, 2}) PicturesFor(ratio, pack);
  }
}

void BoardView::FollowPixelRatio() {
  const int ratio = DeviceRatio();
  PictureSurface& board = boardPicture_.Surface();
  if (ratio == board.PixelRatio()) return;
  // Loads what the new ratio needs while both surfaces still have the old one, so a failed load
  // leaves them as they were.
  PicturesFor(ratio, pack_);
  board.SetPixelRatio(ratio);
  flyingCard_.Surface().SetPixelRatio(ratio);
  if (!painted_) return;
  PaintPart({0, 0, kBoardPictureWidth, kBoardPictureHeight});
  if (flight_.Running() || dragged_) PaintFlyingCard();
}

void BoardView::SetScale(int scale) {
  if (scale < 1 || scale == scale_) return;
  scale_ = scale;
  // The scale multiplies the screen's ratio: ratio 1 at scale 3 gives surfaces of ratio 3, drawn
  // from the double-size pictures.
  FollowPixelRatio();
}

void BoardView::SetCardPack(CardPack pack) {
  if (pack == pack_) return;
  // The new pack is loaded before pack_ changes; if that throws, the old pack stays in use.
  PicturesFor(boardPicture_.Surface().PixelRatio(), pack);
  pack_ = pack;
  if (!painted_) return;
  PaintPart({0, 0, kBoardPictureWidth, kBoardPictureHeight});
  if (flight_.Running() || dragged_) PaintFlyingCard();
}

void BoardView::SetCardIndices(CardIndices indices) {
  if (indices == indices_) return;
  indices_ = indices;
  if (!painted_) return;
  PaintPart({0, 0, kBoardPictureWidth, kBoardPictureHeight});
  if (flight_.Running()) PaintFlyingCard();
}

}  // namespace zeilade
