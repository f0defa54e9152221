#include "app/window_fixture.h"
#include "model/card.h"
#include "model/layout.h"
#include "platform/picture/picture_element.h"

namespace zeilade {
namespace {

// Keys and bar items around a card flight: which commands wait for the
// landing and which act at once.
class Commands : public testing::WindowTest {
 public:
  // The hint's first move always lays an ace into the ace column.
  void HintAndKeepFlying() {
    TypeKey('T');
    ASSERT_EQ(session().record().lastMove, 1);
    ASSERT_TRUE(timer.Enabled());
  }
  void ClickBesideTheBoard(Qt::MouseButton button) {
    QTest::mouseClick(window->centralWidget(), button, {}, QPoint(760, 300));
  }
};

TEST_F(Commands, KeysGiveHintUndoAndForwardInEitherCase) {
  for (char hint : {'T', 't'}) {
    TypeKey(hint);
    timer.RunOut();
  }
  ASSERT_EQ(session().record().lastMove, 2);
  TypeKey('z');
  TypeKey('Z');
  timer.RunOut();
  EXPECT_EQ(session().record().moveIndex, 1);
  TypeKey('v');
  timer.RunOut();
  TypeKey('V');
  timer.RunOut();
  EXPECT_EQ(session().record().moveIndex, 3);
  EXPECT_EQ(Caption().rfind("                  Spiel 1207/1(", 0), 0u)
      << "the caption of the last undo stays";
}

TEST_F(Commands, ForwardWaitsForTheLandingButUndoByKeyDoesNot) {
  HintAndKeepFlying();
  TypeKey('Z');
  EXPECT_EQ(session().record().moveIndex, 1) << "Z takes back during a flight";
  TypeKey('V');
  EXPECT_EQ(session().record().moveIndex, 1) << "V is refused while the card flies";
  timer.RunOut();
  TypeKey('V');
  EXPECT_EQ(session().record().moveIndex, 2);
}

TEST_F(Commands, BarItemBackWaitsForTheLandingButARightPressBesideTheBoardDoesNot) {
  HintAndKeepFlying();
  ClickBarItem("barUndo");
  EXPECT_EQ(session().record().moveIndex, 2) << "the bar item is refused during a flight";
  ClickBesideTheBoard(Qt::RightButton);
  EXPECT_EQ(session().record().moveIndex, 1) << "a right press beside the board undoes at once";
  timer.RunOut();
  TypeKey('V');
  timer.RunOut();
  ClickBesideTheBoard(Qt::LeftButton);
  EXPECT_EQ(session().record().moveIndex, 2) << "a left press beside the board does nothing";
  ClickBarItem("barUndo");
  EXPECT_EQ(session().record().moveIndex, 1);
}

TEST_F(Commands, RightPressOnTheBoardUndoesOnlyWhenNoCardFlies) {
  HintAndKeepFlying();
  QWidget* board = window->centralWidget()->childAt(300, 200);
  ASSERT_NE(board, nullptr);
  QTest::mouseClick(board, Qt::RightButton, {},
                    board->mapFrom(window->centralWidget(), QPoint(300, 200)));
  EXPECT_EQ(session().record().moveIndex, 2);
  timer.RunOut();
  QTest::mouseClick(board, Qt::RightButton, {},
                    board->mapFrom(window->centralWidget(), QPoint(300, 200)));
  EXPECT_EQ(session().record().moveIndex, 1);
}

TEST_F(Commands, AMoveMadeWithThePointerFliesAndLands) {
  // Game 1207 has an ace at column 4, row 1: click it, then the first ace place.
  QWidget* board = window->centralWidget()->childAt(200, 30);
  ASSERT_NE(board, nullptr);
  const auto cellCentre = [board, this](int col, int row) {
    return board->mapFrom(window->centralWidget(),
                          QPoint(44 * col + 16, 60 * (row - 1) + 8 + 26 - 1));
  };
  const int dealtProgress = CountProgressOf(session().board());
  QTest::mouseClick(board, Qt::LeftButton, {}, cellCentre(4, 1));
  QTest::mouseClick(board, Qt::LeftButton, {}, cellCentre(1, 1));
  EXPECT_EQ(RankOf(session().board().at(1, 1)), kAce);
  EXPECT_EQ(session().board().at(4, 1), kEmpty);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_LE(timer.RunOut(), 10);
  EXPECT_EQ(Caption(),
            "                              Spiel 1207/1(" + std::to_string(dealtProgress) + ")");
}

TEST_F(Commands, HintWithNoMoveLeftBeepsAndSaysSo) {
  Board board = session().board();
  // Every ace in the ace column, every field gap behind a two: nothing moves.
  for (int row = 1; row <= 8; ++row) board.at(1, row) = MakeCard(0x80 >> ((row - 1) % 4), kAce);
  for (int row = 1; row <= 8; ++row) {
    board.at(13, row) = MakeCard(0x10, kTwo);
    board.at(14, row) = kEmpty;
  }
  session().SetUp(Position(board), 1207);
  TypeKey('t');
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "Sorry - nichts geht mehr");
  EXPECT_EQ(dialogs.boxes[0].beepsBefore, 1);
  EXPECT_EQ(session().record().lastMove, 0);
}

// The window turns what the session reports into the status item's text:
// the move's number with the Progress before it, the cursor and Progress
// after a step back, nothing new for a step forward, the number after a deal.
TEST_F(Commands, CaptionsFollowMovesStepsAndDeals) {
  const int dealtProgress = session().progress();
  TypeKey('T');
  timer.RunOut();
  EXPECT_EQ(Caption(),
            "                              Spiel 1207/1(" + std::to_string(dealtProgress) + ")");
  TypeKey('Z');
  timer.RunOut();
  const std::string undone =
      "                  Spiel 1207/1(" + std::to_string(session().progress()) + ")";
  EXPECT_EQ(Caption(), undone);
  TypeKey('V');
  timer.RunOut();
  ASSERT_EQ(session().record().moveIndex, 2);
  EXPECT_EQ(Caption(), undone) << "a step forward leaves the caption";
  window->RestartGame();
  EXPECT_EQ(Caption(), "                     Spiel-Nr. 1207");
}

TEST_F(Commands, TheMoveThatFinishesTheGameBeepsAndSaysFertig) {
  // Every row in one suit from its ace to its two, but for the two of clubs
  // of row 1, which waits in column 14: the hint's only move finishes it.
  Board board;
  const int suits[] = {kClubs, kSpades, kHearts, kDiamonds};
  for (int row = 1; row <= 8; ++row)
    for (int col = 1; col <= 13; ++col)
      board.at(col, row) = MakeCard(suits[(row - 1) % 4], 15 - col);
  board.at(14, 1) = board.at(13, 1);
  board.at(13, 1) = kEmpty;
  session().SetUp(Position(board), 1207);
  TypeKey('T');
  ASSERT_TRUE(session().Finished());
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, " FERTIG! ");
  EXPECT_EQ(dialogs.boxes[0].beepsBefore, 1);
  EXPECT_EQ(dialogs.beeps, 1);
}

}  // namespace
}  // namespace zeilade

#include <QDate>

#include "model/daily_deal.h"

namespace zeilade {
namespace {

// "Spiel des Tages" deals the game of the local date and the title says
// which day's it is, until another game is dealt.
TEST_F(Commands, TheDailyGameIsNamedInTheTitle) {
  const QDate today = QDate::currentDate();
  window->MenuItem("dailyGame")->trigger();
  EXPECT_EQ(session().gameNumber(), DailyGameNumber({today.year(), today.month(), today.day()}));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("   GROSSE ZEILADE – Spiel des Tages ") +
                                       today.toString(QStringLiteral("dd.MM.yyyy")));
  window->MenuItem("newGame")->trigger();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("   GROSSE ZEILADE"));
}

}  // namespace
}  // namespace zeilade
