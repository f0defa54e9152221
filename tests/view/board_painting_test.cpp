/*
 * Checks pixel by pixel what the board view draws for a dealt or an ordered board: the green
 * ground, the discs of the ace column, suits, ranks, frames, gaps, and both pictures at another
 * pixel ratio. The tests share a fixture that holds the view, its board, its pictures and a timer
 * ticked by hand. A typical test paints a board, keeps a copy of the picture, gives the view some
 * orders and compares the result with that copy or with fixed coordinates. FrameCell draws in the
 * pen colour of the moment, so SetPenColour has to come before it.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <string>

#include "model/deal.h"
#include "model/layout.h"
#include "model/random_generator.h"
#include "view/colours.h"
#include "view/geometry.h"
#include "view/template_pictures.h"
#include "view/view_fixture.h"

namespace zeilade::testing {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kSilver{192, 192, 192};

using BoardPainting = ViewFixture;

// Blue blended with white keeps red and green equal while blue stays at 255: a half blend
// (127,127,255) differs by 128 and counts, a faint one (200,200,255) by 55 and does not. White,
// black and red pixels fail the first condition.
bool IsBluish(QRgb pixel) {
  return qBlue(pixel) - qRed(pixel) > 100 && qRed(pixel) == qGreen(pixel);
}

// Where letters are: the blue (and blended blue) pixels of a picture part.
std::vector<bool> LetterMask(const QImage& image, int top) {
  // Row by row from top downwards, so two masks compare equal only for pictures of one size read
  // from the same top.
  std::vector<bool> mask;
  for (int y = top; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) mask.push_back(IsBluish(image.pixel(x, y)));
  return mask;
}

// QRect's right() and bottom() are the last pixels inside, hence <=: {4, 4, 15, 15} covers 4 to 18
// both ways. The mask drops the alpha byte, so colours with and without it match.
int CountInRect(const QImage& image, QRect rect, QRgb colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
  return count;
}

TEST_F(BoardPainting, LeavesGreenAroundAndBetweenTheCardPictures) {
  PaintDealtBoard(4711);
  ASSERT_EQ(Picture().width(), 668);
  ASSERT_EQ(Picture().height(), 488);
  // ASSERT_EQ leaves only this lambda, not the test, so the loops below go on and report further
  // wrong pixels too.
  auto expectGreen = [&](int x, int y) {
    ASSERT_EQ(Pixel(x, y), kGreen) << "at " << x << "," << y;
  };
  for (int y = 0; y < kBoardPictureHeight; ++y) {
    for (int x = 0; x < ColX(1); ++x) expectGreen(x, y);  // left of the ace column
    for (int x = ColX(14) + 44; x < kBoardPictureWidth; ++x)
      expectGreen(x, y);  // right of column 14
  }
  for (int x = 0; x < kBoardPictureWidth; ++x) {
    for (int y = 0; y < RowY(1); ++y) expectGreen(x, y);  // above row 1
  }
  // The spaces between the card pictures, across and down.
  for (int col = 1; col <= kColumns; ++col)
    for (int x = ColX(col) + kCardPictureWidth; x < ColX(col) + CardWidth; ++x)
      for (int y = 0; y < kBoardPictureHeight; ++y) expectGreen(x, y);
  for (int row = 1; row <= kRows; ++row)
    for (int y = RowY(row) + kCardPictureHeight; y < RowY(row) + CardHeight; ++y)
      for (int x = 0; x < kBoardPictureWidth; ++x) expectGreen(x, y);
}

TEST_F(BoardPainting, ShowsTheAceColumnAsEightSilverDiscs) {
  PaintOrderedBoard();
  for (int row = 1; row <= kRows; ++row) {
    SCOPED_TRACE(row);
    const int x = ColX(1), y = RowY(row);
    // The rim lies 8 pixels from the middle on each side, so the disc spans columns 8 to 24, which
    // makes 17, and columns 7 and 25 must already be green.
    EXPECT_EQ(Pixel(x + 16, y + 25), kSilver);  // the disc's middle
    EXPECT_EQ(Pixel(x + 8, y + 25), kBlack);    // its rim, 17 pixels across
    EXPECT_EQ(Pixel(x + 24, y + 25), kBlack);
    EXPECT_EQ(Pixel(x + 16, y + 17), kBlack);
    EXPECT_EQ(Pixel(x + 16, y + 33), kBlack);
    EXPECT_EQ(Pixel(x + 7, y + 25), kGreen);  // green all round it
    EXPECT_EQ(Pixel(x + 25, y + 25), kGreen);
    EXPECT_EQ(Pixel(x + 16, y + 16), kGreen);
    EXPECT_EQ(Pixel(x + 16, y + 34), kGreen);
    EXPECT_EQ(Pixel(x, y), kGreen);
  }
}

TEST_F(BoardPainting, DrawsEachSuitInItsColourAtTheUpperLeft) {
  PaintOrderedBoard();
  struct Case {
    int row;
    QRect symbolPlace;  // in the card picture
    QRgb ink, notInk;
  };
  const QRgb black = qRgb(0, 0, 0), red = qRgb(255, 0, 0);
  // The symbol boxes differ by a pixel or two from suit to suit. Row 8 repeats the box and colours
  // of row 4, which checks a row in the lower half of the board as well.
  for (const Case& c : {Case{1, {4, 4, 15, 15}, black, red}, Case{2, {5, 4, 15, 15}, black, red},
                        Case{3, {4, 5, 15, 15}, red, black}, Case{4, {5, 4, 13, 15}, red, black},
                        Case{8, {5, 4, 13, 15}, red, black}}) {
    for (int col : {2, 7, 14}) {
      SCOPED_TRACE(::testing::Message() << "cell " << col << "," << c.row);
      const QImage card = CellPicture(col, c.row);
      EXPECT_GT(CountInRect(card, c.symbolPlace, c.ink), 25);
      EXPECT_EQ(CountInRect(card, c.symbolPlace, c.notInk), 0);
      // Nothing of the symbol outside its place on the upper face.
      const QRect upperFace(2, 2, 28, 22);
      // The upper face, columns 2 to 29 and rows 2 to 23, contains every symbol box, so equal
      // counts mean that no ink lies outside the box.
      EXPECT_EQ(CountInRect(card, upperFace, c.ink), CountInRect(card, c.symbolPlace, c.ink));
      EXPECT_EQ(card.pixel(16, 24) & 0xFFFFFF, 0xFFFFFFu);                   // white face
      EXPECT_EQ(card.pixel(0, 53) & 0xFFFFFF, qRgb(0, 128, 0) & 0xFFFFFFu);  // green last row
    }
  }
}

// The letters drawn alone on white at the places a card has them.
QImage ExpectedLetters(const std::string& text, int x, int y) {
  // Drawing the letters at run time makes the expectation follow whatever font the machine
  // supplies, where stored pixels would tie the test to one font.
  QtPictureSurface expected(kCardPictureWidth, kCardPictureHeight);
  expected.SetBrushColour(kWhite);
  expected.SetFontSize(15);
  expected.SetFontColour(kBlue);
  expected.TextOut(x, y, text);
  return expected.Image();
}

TEST_F(BoardPainting, ShowsEachRankByItsLetterWithTenAsTwoDigitsAndKingUnderACrown) {
  PaintOrderedBoard();
  struct Case {
    int rank;
    std::string text;
    int x, y;
  };
  const Case cases[] = {{14, "A", 14, 26}, {12, "D", 14, 26}, {11, "B", 14, 26},
                        {10, "10", 6, 28}, {9, "9", 14, 26},  {2, "2", 14, 26}};
  for (const Case& c : cases) {
    for (int row : {1, 3}) {  // a black and a red suit
      SCOPED_TRACE(c.text);
      const QImage card = CellPicture(EdgeColumn(c.rank), row);
      // Both masks start at row 20, below the suit symbol, whose boxes end at row 19 at the
      // latest. The ten starts further left and two pixels lower than the single characters.
      EXPECT_EQ(LetterMask(card, 20), LetterMask(ExpectedLetters(c.text, c.x, c.y), 20));
    }
  }
  // The king: its letter below a crown, drawn over the top of the letter's box.
  const QImage king = CellPicture(EdgeColumn(kKing), 2);
  // The crown's box is 13 pixels high from row 20, so it ends at row 32 and the letter can be
  // compared undisturbed from row 33 on.
  EXPECT_EQ(LetterMask(king, 33), LetterMask(ExpectedLetters("K", 14, 26), 33));
  EXPECT_EQ(king.pixel(13 + 6, 20 + 6) & 0xFFFFFF, 0xFFFF00u);         // gold
  EXPECT_GT(CountInRect(king, {13, 20, 13, 13}, qRgb(255, 0, 0)), 3);  // red stones
  const QImage queen = CellPicture(EdgeColumn(12), 2);
  // The queen serves as the counter-check: not one pure yellow pixel, so the crown is not drawn on
  // her card too.
  EXPECT_EQ(CountInRect(queen, {0, 0, 32, 54}, qRgb(255, 255, 0)), 0);
}

TEST_F(BoardPainting, FramesTheCellOutsideItsCardPicture) {
  PaintOrderedBoard();
  struct Case {
    int col, row;
    QPoint topLeft, bottomRight;
  };
  for (const Case& c : {Case{1, 1, {40, 5}, {79, 63}}, Case{14, 8, {612, 425}, {651, 483}},
                        Case{7, 4, {ColX(7) - 4, RowY(4) - 3}, {ColX(7) + 35, RowY(4) + 55}}}) {
    SCOPED_TRACE(::testing::Message() << "cell " << c.col << "," << c.row);
    // Painted afresh for each case, so that the copy taken next holds no frame from the case
    // before.
    PaintOrderedBoard();
    const QImage before = Picture();
    view.SetPenColour(kRed);
    view.FrameCell(c.col, c.row);
    const int left = c.topLeft.x(), top = c.topLeft.y();
    const int right = c.bottomRight.x(), bottom = c.bottomRight.y();
    for (QPoint p :
         {QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)}) {
      EXPECT_EQ(Pixel(p.x(), p.y()), kRed) << p.x() << "," << p.y();
    }
    // Lines 3 pixels wide, centred on the outline; an outline, not a box.
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    // One pixel to either side of the outline still belongs to the line, two pixels do not.
    // Testing both directions catches a line that is too thick as well as a filled box.
    for (int d : {-1, 1}) {
      EXPECT_EQ(Pixel(midX, top + d), kRed);
      EXPECT_EQ(Pixel(left + d, midY), kRed);
      EXPECT_EQ(Pixel(midX, bottom + d), kRed);
      EXPECT_EQ(Pixel(right + d, midY), kRed);
      EXPECT_NE(Pixel(midX, top + 2 * d), kRed);
      EXPECT_NE(Pixel(left + 2 * d, midY), kRed);
      EXPECT_NE(Pixel(midX, bottom + 2 * d), kRed);
      EXPECT_NE(Pixel(right + 2 * d, midY), kRed);
    }
    // The frame keeps clear of the 32 by 54 card picture: its left line covers -5 to -3 from the
    // card's edge, and its bottom line starts at row 54, directly under the card's last row 53.
    EXPECT_EQ(CellPicture(c.col, c.row),
              before.copy(ColX(c.col), RowY(c.row), kCardPictureWidth, kCardPictureHeight));
    EXPECT_TRUE(view.Marked(c.col, c.row));
  }
}

TEST_F(BoardPainting, FramesNeverTouchACardPictureAndErasingLeavesNoTrace) {
  PaintDealtBoard(1234);
  view.PaintGap(6, 3);
  const QImage before = Picture();
  const std::array<Rgb, 3> colours = {kRed, kLime, kYellow};
  for (int col = 1; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) {
      // The sum changes by one from a cell to its neighbour, so cells side by side or one above
      // the other get different colours.
      view.SetPenColour(colours[static_cast<std::size_t>(col + row) % 3]);
      view.FrameCell(col, row);
    }
  }
  view.SetPenColour(kYellow);
  view.FrameCell(3, 3);  // framed twice: still one mark, one erasing removes it
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row)
      ASSERT_EQ(CellPicture(col, row),
                before.copy(ColX(col), RowY(row), kCardPictureWidth, kCardPictureHeight))
          << col << "," << row;
  // Makes sure the frames were drawn at all; otherwise the comparison after erasing would prove
  // nothing.
  ASSERT_NE(Picture(), before);

  view.EraseFrames();
  EXPECT_EQ(Picture(), before);
  EXPECT_FALSE(view.Marked(3, 3));
  // Erasing leaves the pen green, so a caller must choose a colour again before framing the next
  // cell.
  EXPECT_EQ(boardPicture.Surface().PenColour(), kGreen);
}

TEST_F(BoardPainting, ErasingWithNothingMarkedDrawsNothingButLeavesThePenGreen) {
  PaintOrderedBoard();
  view.SetPenColour(kRed);
  const QImage before = Picture();
  // The pen was red until here, so the green expected below can come only from this call, although
  // there is no frame to erase.
  view.EraseFrames();
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(boardPicture.Surface().PenColour(), kGreen);
}

TEST_F(BoardPainting, GapReplacesTheCardPictureAndKeepsItsFrame) {
  PaintOrderedBoard();
  view.SetPenColour(kLime);
  view.FrameCell(3, 2);
  view.PaintGap(3, 2);
  EXPECT_EQ(Pixel(ColX(3) - 4, RowY(2) - 3), kLime);
  EXPECT_EQ(Pixel(ColX(3) + 35, RowY(2) + 55), kLime);
  EXPECT_EQ(CellPicture(3, 2), CellPicture(1, 2));  // the same empty place as the ace column
}

TEST_F(BoardPainting, ResetMarksAreForgottenUntilTheNextWholePaintingWipesTheFrame) {
  PaintOrderedBoard();
  const QImage clean = Picture();
  view.SetPenColour(kRed);
  view.FrameCell(5, 5);
  view.ResetView();
  EXPECT_FALSE(view.Marked(5, 5));
  // ResetView drops the marks without painting, so this call no longer knows the frame and its red
  // corner stays. A reset therefore has to be followed by PaintBoard before the picture is clean
  // again.
  view.EraseFrames();
  EXPECT_EQ(Pixel(ColX(5) - 4, RowY(5) - 3), kRed);
  view.PaintBoard();
  EXPECT_EQ(Picture(), clean);
}

TEST_F(BoardPainting, CellsOffTheBoardAreIgnored) {
  PaintOrderedBoard();
  const QImage before = Picture();
  view.SetPenColour(kRed);
  // One step beyond each of the four edges: columns 0 and 15, rows 0 and 9.
  for (auto [col, row] : {std::pair{0, 1}, {15, 1}, {1, 0}, {1, 9}}) {
    view.FrameCell(col, row);
    view.PaintGap(col, row);
  }
  EXPECT_EQ(Picture(), before);
}

// A move to a screen of another pixel ratio draws both pictures anew: they
// become what a view at that ratio from the start shows, frames in their
// colours and a card in flight included, and back at 1 every pixel is as
// it was.
TEST_F(BoardPainting, RedrawsBothPicturesAtANewPixelRatio) {
  PlainPictureElement sharpBoard, sharpFlyingCard;
  // Set before the view is built, so that this view draws at ratio 2 from its first painting. It
  // shares board and loader with the fixture's view but has pictures and a timer of its own.
  sharpBoard.pixelRatio = 2;
  FakeTimer sharpTimer;
  BoardView sharp(board, sharpBoard, sharpFlyingCard, sharpTimer, loader);
  WriteOrderedLayout(board);
  RandomGenerator random;
  ShuffleField(board, random, 4711);
  // Both views get the same orders in the same sequence. Two frames in two colours show whether a
  // redraw remembers the colour of each frame and not just the latest pen.
  for (BoardView* each : {&view, &sharp}) {
    each->ResetView();
    each->PaintBoard();
    each->SetPenColour(kRed);
    each->FrameCell(4, 2);
    each->SetPenColour(kLime);
    each->FrameCell(1, 3);
    each->LiftCard(9, 3);
    each->PaintGap(9, 3);
    each->LaunchCard(1, 3);
  }
  // The Board moves at once; the pictures follow during the flight.
  board.at(1, 3) = board.at(9, 3);
  // From here the board is ahead of the pictures: it has the card at (1,3), while the picture
  // shows that place empty until the landing. A redraw that simply painted the board would show
  // the card twice, in flight and at its target.
  board.at(9, 3) = kEmpty;
  timer.Tick();
  sharpTimer.Tick();
  const QImage plain = Picture();
  const QImage plainCard = flyingCard.surface.Image();

  auto moveTo = [&](int ratio) {
    // Both ratios change before the one notification, which has to bring the flying card's picture
    // up to date along with the board's.
    boardPicture.pixelRatio = ratio;
    flyingCard.pixelRatio = ratio;
    boardPicture.OnPixelRatioChange();
  };
  moveTo(2);
  EXPECT_EQ(Picture(), sharpBoard.surface.Image());
  EXPECT_EQ(flyingCard.surface.Image(), sharpFlyingCard.surface.Image());
  EXPECT_EQ(boardPicture.Surface().PenColour(), kLime);
  // Equality with the first pictures shows that they are drawn anew at each ratio; scaling the
  // sharp ones down would blur the edges.
  moveTo(1);
  EXPECT_EQ(Picture(), plain);
  EXPECT_EQ(flyingCard.surface.Image(), plainCard);
  moveTo(2);
  // Equal tick counts show that the redraws neither ended the flight nor started it again.
  EXPECT_EQ(timer.RunOut(), sharpTimer.RunOut());
  EXPECT_EQ(Picture(), sharpBoard.surface.Image());
}

}  // namespace
}  // namespace zeilade::testing
