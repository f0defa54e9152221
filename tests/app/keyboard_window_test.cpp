/*
 * Plays and inspects the window through the keyboard, the picture on the screen and the
 * accessibility tree. The fixture's helpers turn a cell into arrow presses, and each press runs
 * the flight timer out, so the next one meets a board at rest. The session is read to check what
 * the keys did, while the shown image and the accessible names show whether the window followed.
 * The closing test checks the German cell and card names without a window.
 */
#include <QAccessible>
#include <QImage>

#include "app/keyboard_access.h"
#include "app/texts.h"
#include "app/window_fixture.h"
#include "platform/picture/picture_element.h"
#include "platform/picture/qt_picture_surface.h"
#include "solver/portfolio.h"
#include "view/colours.h"
#include "view/geometry.h"

namespace zeilade {
namespace {

class KeyboardWindow : public testing::WindowTest {
 public:
  void Key(Qt::Key key) {
    QTest::keyClick(window.get(), key);
    timer.RunOut();
  }
  // Moves the cursor with arrows only.
  void CursorTo(Cell cell) {
    // Without a cursor the first arrow only brings it up at column 1, row 1, so one press is spent
    // on that. From there column 4, row 2 takes three presses of Right and one of Down. The loops
    // end only on arrival, so the arrows must be accepted throughout: this is no helper for use
    // during a solver run.
    if (!window->keyboard().Cursor()) Key(Qt::Key_Down);
    while (window->keyboard().Cursor()->col < cell.col) Key(Qt::Key_Right);
    while (window->keyboard().Cursor()->col > cell.col) Key(Qt::Key_Left);
    while (window->keyboard().Cursor()->row < cell.row) Key(Qt::Key_Down);
    while (window->keyboard().Cursor()->row > cell.row) Key(Qt::Key_Up);
    ASSERT_EQ(window->keyboard().Cursor(), cell);
  }
  // Refers to the surface's own image, so a test that compares with an earlier state first copies
  // it into a QImage.
  const QImage& Shown() {
    return static_cast<const QtPictureSurface&>(window->boardPicture().Surface()).Image();
  }
  // Counts exact matches of the cursor colour. The start picture has none of them, so the count is
  // the size of the frame.
  int CursorPixels() {
    const QImage& image = Shown();
    int count = 0;
    const QRgb cursor = qRgb(kCursorColour.r, kCursorColour.g, kCursorColour.b);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == cursor;
    return count;
  }
  QAccessibleInterface* Board() {
    return QAccessible::queryAccessibleInterface(dynamic_cast<QObject*>(&window->boardPicture()));
  }
  QString CellName(Cell cell) {
    // Children run row by row, 14 to a row and from 0, while cells count from 1: column 1, row 2
    // is child (2 - 1) * 14 + 1 - 1 = 14.
    return Board()->child((cell.row - 1) * 14 + cell.col - 1)->text(QAccessible::Name);
  }
};

// The solver's answer for the start-up game, played with keys alone: the
// cursor to the card and Enter, to the gap and Space; or, where the card is
// the first one F would take, F on the gap. Nothing but key presses reach
// the window.
TEST_F(KeyboardWindow, WinsAGameWithKeyPressesOnly) {
  Portfolio portfolio(18);
  DecideOptions options;
  options.budget.positions = 20'000'000;
  const SearchResult solution = portfolio.Decide(session().board(), options);
  ASSERT_EQ(solution.outcome, SearchOutcome::Solved);

  const QImage before = Shown();
  int filled = 0;
  for (const SolutionMove& step : solution.moves) {
    const Move move{UnpackCell(step.from), UnpackCell(step.to)};
    // Asked before the move is played, since the answer depends on the board as it stands. F takes
    // the first card of this list, so it may stand in for the solver's move only if that card is
    // the one the solver wants.
    const auto fitting = KeyboardPlay::CardsFitting(session().board(), move.to);
    const int movesBefore = session().history().Cursor();
    if (!fitting.empty() && fitting.front() == move.from) {
      CursorTo(move.to);
      Key(Qt::Key_F);
      ++filled;
    } else {
      CursorTo(move.from);
      Key(Qt::Key_Return);
      CursorTo(move.to);
      Key(Qt::Key_Space);
    }
    // Checked at every step: one refused or doubled key would put the board out of step with the
    // rest of the solution.
    ASSERT_EQ(session().history().Cursor(), movesBefore + 1);
    ASSERT_EQ(session().history().Previous(), move);
  }
  EXPECT_TRUE(session().Finished());
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Notice), std::vector<std::string>{" FERTIG! "});
  // Together the two bounds prove that both ways of playing were used, F at least once and
  // card-then-gap at least once.
  EXPECT_GT(filled, 0);
  EXPECT_LT(filled, static_cast<int>(solution.moves.size()));
  EXPECT_NE(Shown(), before);
}

TEST_F(KeyboardWindow, TheCursorFrameAppearsOnlyWithTheFirstArrowKey) {
  const QImage designed = Shown();
  ASSERT_EQ(CursorPixels(), 0);
  // Keys other than arrows leave the designed picture alone.
  for (Qt::Key key :
       {Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Space, Qt::Key_F})
    Key(key);
  EXPECT_EQ(Shown(), designed);
  EXPECT_FALSE(window->keyboard().Cursor());

  // The first arrow shows the cursor at the top of the ace column whichever way it points.
  Key(Qt::Key_Left);
  ASSERT_EQ(window->keyboard().Cursor(), (Cell{1, 1}));
  // The frame lies on the outer three pixels of the card picture, nowhere else.
  const int rim = 2 * (kCardPictureWidth + kCardPictureHeight) * 3 - 4 * 9;
  // The four sides are counted at full length, three pixels thick, and each 3 by 3 corner is taken
  // off once because it lies in two sides. A picture of 10 by 20 would give 2 * 30 * 3 - 36 = 144,
  // the same as 200 pixels less the inner 4 by 14.
  EXPECT_EQ(CursorPixels(), rim);
  EXPECT_EQ(Shown().pixel(ColX(1), RowY(1)), qRgb(255, 0, 255));
  EXPECT_EQ(Shown().pixel(ColX(1) - 1, RowY(1)), designed.pixel(ColX(1) - 1, RowY(1)));
  Key(Qt::Key_End);
  // An unchanged count after the jump to column 14 means the old frame was wiped, not merely
  // joined by a second one.
  EXPECT_EQ(CursorPixels(), rim);
  // Two pixels in from the left edge is the innermost column of the three-pixel frame.
  EXPECT_EQ(Shown().pixel(ColX(14) + 2, RowY(1) + 20), qRgb(255, 0, 255));
  EXPECT_EQ(Shown().pixel(ColX(1), RowY(1)), designed.pixel(ColX(1), RowY(1)));
}

TEST_F(KeyboardWindow, BoardKeysAreRefusedWhileTheSolverRuns) {
  // The run's attempts end at the first pump; a key within stops it.
  Key(Qt::Key_Down);
  // The pump can call back more than once in a run; the keys are sent on the first call only, and
  // the flag also proves that the callback ran at all.
  bool checked = false;
  pump.onProcess = [this, &checked](int) {
    if (checked) return;
    checked = true;
    const auto history = session().history();
    // Sent directly instead of through Key, which would also run the flight timer out in the
    // middle of the solver's run.
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_F);
    EXPECT_EQ(window->keyboard().Cursor(), (Cell{1, 1}));
    EXPECT_EQ(session().history(), history);
  };
  window->RunSolver();
  EXPECT_TRUE(checked);
}

TEST_F(KeyboardWindow, AScreenReaderReadsTheBoardAsATableOfNamedCells) {
  QAccessibleInterface* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table);
  EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Spielbrett"));
  ASSERT_EQ(board->childCount(), 112);
  auto* table =
      static_cast<QAccessibleTableInterface*>(board->interface_cast(QAccessible::TableInterface));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 8);
  EXPECT_EQ(table->columnCount(), 14);
  for (int index = 0; index < 112; ++index) {
    QAccessibleInterface* cell = board->child(index);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(board->indexOfChild(cell), index);
    auto* tableCell = static_cast<QAccessibleTableCellInterface*>(
        cell->interface_cast(QAccessible::TableCellInterface));
    ASSERT_NE(tableCell, nullptr);
    // The accessible table counts rows and columns from 0, the board from 1. Note that cellAt
    // takes the row first, while a Cell holds the column first.
    const Cell at{tableCell->columnIndex() + 1, tableCell->rowIndex() + 1};
    EXPECT_EQ(table->cellAt(at.row - 1, at.col - 1), cell);
    EXPECT_EQ(cell->text(QAccessible::Name),
              texts::CellName(at.col, at.row, session().board().at(at.col, at.row),
                              texts::CellMark::None));
  }
  EXPECT_EQ(CellName({1, 2}), QStringLiteral("Ass-Spalte, Reihe 2: leer"));

  // F on the top ace place lays the first ace of the field there.
  Key(Qt::Key_Up);
  // Focus follows the board cursor: this first arrow put it on column 1, row 1, which is child 0.
  EXPECT_EQ(board->focusChild(), board->child(0));
  EXPECT_TRUE(board->child(0)->state().focused);
  // The key has to be pressed before the history is read, so that Previous() is the move F has
  // just made.
  const Move move = [this] {
    Key(Qt::Key_F);
    return *session().history().Previous();
  }();
  EXPECT_EQ(CellName(move.to),
            QStringLiteral("Ass-Spalte, Reihe 1: ") + texts::CardName(session().board().at(1, 1)));
  EXPECT_TRUE(CellName(move.from).endsWith(QStringLiteral(": Lücke")))
      << CellName(move.from).toStdString();
  EXPECT_TRUE(texts::CardName(session().board().at(1, 1)).endsWith(QStringLiteral(" Ass")));

  // Enter on an ace place chooses it: the place is chosen, every ace fits.
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_EQ(CellName({1, 2}), QStringLiteral("Ass-Spalte, Reihe 2: leer, gewählt"));
  // Only the chosen cell is reported as selected. The ace at child 0 is marked as fitting in its
  // name, but its state stays unselected.
  EXPECT_TRUE(board->child(14)->state().selected);
  EXPECT_TRUE(CellName({1, 1}).endsWith(QStringLiteral(" Ass, passt")));
  EXPECT_FALSE(board->child(0)->state().selected);
}

TEST(CellNames, SayRowPlaceAndCardInGerman) {
  // Places are counted without the ace column, so column 6 is Platz 5; column 1 has a name of its
  // own and no place number.
  EXPECT_EQ(texts::CellName(6, 3, 0x4A, texts::CellMark::None),
            QStringLiteral("Reihe 3, Platz 5: Pik Zehn"));
  EXPECT_EQ(texts::CellName(7, 3, kEmpty, texts::CellMark::Fits),
            QStringLiteral("Reihe 3, Platz 6: Lücke, passt"));
  EXPECT_EQ(texts::CellName(1, 2, kEmpty, texts::CellMark::None),
            QStringLiteral("Ass-Spalte, Reihe 2: leer"));
  EXPECT_EQ(texts::CellName(1, 8, 0x2E, texts::CellMark::Chosen),
            QStringLiteral("Ass-Spalte, Reihe 8: Herz Ass, gewählt"));
  // The low four bits carry the rank, from 2 up to 14 for the ace, and the high four bits hold one
  // bit for the suit: 0x8D is Kreuz with rank 13, the king.
  EXPECT_EQ(texts::CardName(0x8D), QStringLiteral("Kreuz König"));
  EXPECT_EQ(texts::CardName(0x12), QStringLiteral("Karo Zwei"));
  EXPECT_EQ(texts::CardName(0x1B), QStringLiteral("Karo Bube"));
  EXPECT_EQ(texts::CardName(0x4C), QStringLiteral("Pik Dame"));
}

}  // namespace
}  // namespace zeilade
