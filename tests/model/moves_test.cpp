#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/game_session.h"
#include "model/layout.h"
#include "model/move_rule.h"
#include "platform/fake/fake_clock.h"
#include "support/board_text.h"
#include "support/dealt_board.h"
#include "support/recording_observer.h"

namespace zeilade {
namespace {

// Game 1207 after its deal: (4,1) and (10,2) hold aces, the record file's
// worked example plays them into the ace column.
class Moves : public ::testing::Test {
 protected:
  Moves() {
    session.AddObserver(observer);
    session.StartGame(1207);
  }

  MoveResult Play(int sc, int sr, int tc, int tr) { return session.Play({{sc, sr}, {tc, tr}}); }

  // The worked example's four moves.
  void PlayFourMoves() {
    Play(4, 1, 1, 1);
    Play(2, 8, 4, 1);
    Play(10, 2, 1, 8);
    Play(13, 7, 2, 8);
  }

  const MoveRecord& record() const { return session.record(); }
  const Board& board() const { return session.board(); }

  FakeClock clock;
  testing::RecordingObserver observer;
  GameSession session{clock};
};

TEST_F(Moves, WorkedExampleIsLegalAndRecorded) {
  PlayFourMoves();
  EXPECT_EQ(record().lastMove, 4);
  EXPECT_EQ(record().moveIndex, 5);
  const PackedCell from[] = {0x41, 0x28, 0xA2, 0xD7}, to[] = {0x11, 0x41, 0x18, 0x28};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(record().moveFrom[i + 1], from[i]);
    EXPECT_EQ(record().moveTo[i + 1], to[i]);
  }
  EXPECT_TRUE(testing::HoldsTwoFullPacks(board()));
}

TEST_F(Moves, AMoveReportsItsCellsNumberAndProgressBeforeTheMove) {
  observer.events.clear();
  const int dealtProgress = CountProgressOf(board());
  const MoveResult result = Play(4, 1, 1, 1);
  EXPECT_TRUE(result.moved);
  EXPECT_EQ(result.move, (Move{{4, 1}, {1, 1}}));
  EXPECT_EQ(result.by, MoveBy::Player);
  EXPECT_EQ(result.gameNumber, 1207);
  EXPECT_EQ(result.number, 1);
  EXPECT_EQ(result.progressBefore, dealtProgress);
  EXPECT_EQ(result.progress, CountProgressOf(board()));
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(observer.events, std::vector<std::string>{"Moved 4,1-1,1"});
  EXPECT_EQ(observer.lastMove.number, 1);
  EXPECT_EQ(board().at(4, 1), kEmpty);
  EXPECT_EQ(RankOf(board().at(1, 1)), kAce);
}

TEST_F(Moves, TheMoveRuleDecidesWhatPlayMakes) {
  const CardCode king = board().at(3, 1);
  ASSERT_NE(RankOf(king), kAce);
  observer.events.clear();
  EXPECT_FALSE(Play(3, 1, 1, 2).moved);  // not an ace into the ace column
  EXPECT_EQ(record().lastMove, 0);
  EXPECT_TRUE(observer.events.empty()) << "a refused move tells nobody";

  Play(4, 1, 1, 1);  // the ace of (4,1) is moved; (4,1) is a gap behind (3,1)
  const int wanted = WantedBehind(board(), 4, 1);
  for (int col = 2; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) {
      if (board().at(col, row) == kEmpty) continue;
      const bool fits = int{board().at(col, row)} == wanted;
      const int before = record().moveIndex;
      EXPECT_EQ(Play(col, row, 4, 1).moved, fits) << col << "," << row;
      EXPECT_EQ(record().moveIndex != before, fits) << col << "," << row;
      if (fits) session.Undo();
    }
  }
}

TEST_F(Moves, GapsBehindATwoOrAGapOrAnEmptyAcePlaceTakeNothing) {
  Board b = Position::Ordered().board();
  // Ordered layout: twos in column 14. Make a gap behind the two of (14,1)?
  // Column 14 has no right neighbour, so build the cases by hand.
  b.at(5, 1) = kEmpty;  // (5,1) gap behind queen of clubs; make it a two behind
  b.at(4, 1) = 0x82;
  EXPECT_FALSE(MoveFits(b, 14, 1, 5, 1)) << "nothing follows a two";
  b.at(6, 2) = kEmpty;
  b.at(7, 2) = kEmpty;
  for (int col = 2; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row)
      EXPECT_FALSE(b.at(col, row) != kEmpty && MoveFits(b, col, row, 7, 2)) << "behind a gap";
  b.at(2, 3) = kEmpty;
  EXPECT_FALSE(MoveFits(b, 3, 3, 2, 3)) << "column 2 next to an empty ace place";
  b.at(1, 3) = 0x4E;
  EXPECT_TRUE(MoveFits(b, 3, 2, 2, 3)) << "the king of spades behind the ace of spades";
  EXPECT_FALSE(MoveFits(b, 3, 3, 2, 3)) << "the king of hearts does not fit";
}

TEST_F(Moves, MovesOntoACardOrFromAGapOrOffTheBoardAreRefused) {
  const Board before = board();
  const Move refused[] = {
      {{3, 1}, {4, 2}},   // (4,2) holds a card
      {{4, 1}, {2, 2}},   // so does (2,2)
      {{1, 1}, {1, 2}},   // (1,1) is empty
      {{4, 1}, {0, 1}},   // off the board
      {{4, 1}, {1, 9}},   // off the board
      {{15, 1}, {1, 1}},  // from off the board
  };
  for (const Move& move : refused) {
    EXPECT_FALSE(session.Play(move).moved);
    Position position = session.position();
    EXPECT_FALSE(ApplyMove(position, move));
    EXPECT_EQ(position, session.position());
  }
  EXPECT_EQ(board(), before);
  EXPECT_EQ(record().lastMove, 0);
}

TEST_F(Moves, UndoAndRedoKeepTheRecordAndReportTheirSteps) {
  PlayFourMoves();
  const Board afterFour = board();
  observer.events.clear();
  const StepResult undone = session.Undo();
  EXPECT_TRUE(undone.moved);
  EXPECT_EQ(undone.move, (Move{{2, 8}, {13, 7}})) << "the card flies back";
  EXPECT_EQ(undone.cursor, 4);
  EXPECT_EQ(undone.progress, CountProgressOf(board()));
  EXPECT_EQ(undone.gameNumber, 1207);
  EXPECT_EQ(record().moveIndex, 4);
  EXPECT_EQ(record().lastMove, 4);
  EXPECT_EQ(RankOf(board().at(13, 7)), kKing);
  EXPECT_EQ(board().at(2, 8), kEmpty);
  EXPECT_EQ(session.progress(), CountProgressOf(board()));

  const StepResult redone = session.Redo();
  EXPECT_TRUE(redone.moved);
  EXPECT_EQ(redone.move, (Move{{13, 7}, {2, 8}}));
  EXPECT_EQ(redone.cursor, 5);
  EXPECT_EQ(board(), afterFour);
  EXPECT_EQ(record().moveIndex, 5);
  EXPECT_EQ(observer.events, (std::vector<std::string>{"Undone 2,8-13,7", "Redone 13,7-2,8"}));

  EXPECT_FALSE(session.Redo().moved);
  EXPECT_EQ(record().moveIndex, 5) << "nothing left to replay";
}

TEST_F(Moves, NewMoveAfterUndoDropsTheOldFuture) {
  PlayFourMoves();
  session.Undo();
  session.Undo();
  session.Undo();
  EXPECT_EQ(record().moveIndex, 2);
  Play(10, 2, 1, 2);  // the other ace into another place
  EXPECT_EQ(record().lastMove, 2);
  EXPECT_EQ(record().moveIndex, 3);
  const Board now = board();
  session.Redo();
  EXPECT_EQ(board(), now);
}

TEST_F(Moves, UndoAtTheStartDoesNothing) {
  observer.events.clear();
  const StepResult result = session.Undo();
  EXPECT_FALSE(result.moved);
  EXPECT_EQ(result.cursor, 1);
  EXPECT_EQ(record().moveIndex, 1);
  EXPECT_TRUE(observer.events.empty());
}

TEST_F(Moves, RestartReplaysTheRecordWithRedo) {
  PlayFourMoves();
  const Board afterFour = board();
  session.Restart();
  EXPECT_EQ(record().moveIndex, 1);
  for (int i = 0; i < 4; ++i) session.Redo();
  EXPECT_EQ(board(), afterFour);
  clock.SetTime(10, 30);
  session.NewGame();
  const Board fresh = board();
  session.Redo();
  EXPECT_EQ(board(), fresh) << "a new game has nothing to replay";
}

TEST_F(Moves, TheFiveHundredAndFirstMoveIsNotMade) {
  Play(4, 1, 1, 1);
  // Shuttle the ace between two empty places until the record is full.
  for (int i = 2; i <= MoveRecord::kCapacity; ++i) {
    const int from = (i % 2 == 0) ? 1 : 2;
    ASSERT_TRUE(Play(1, from, 1, 3 - from).moved);
  }
  ASSERT_EQ(record().lastMove, 500);
  EXPECT_TRUE(session.history().Full());
  const Board full = board();
  observer.events.clear();
  EXPECT_FALSE(Play(1, 1, 1, 2).moved);
  EXPECT_FALSE(Play(1, 2, 1, 1).moved);
  EXPECT_EQ(board(), full);
  EXPECT_EQ(record().lastMove, 500);
  EXPECT_EQ(record().moveIndex, 501);
  EXPECT_TRUE(observer.events.empty()) << "no caption changes for a move not made";
  session.Undo();
  EXPECT_EQ(record().moveIndex, 500) << "a full record can still be taken back";
}

// One move of a record as a record file may hold it.
MoveRecord OneMoveRecord(PackedCell from, PackedCell to) {
  MoveRecord record;
  record.moveFrom[1] = from;
  record.moveTo[1] = to;
  record.lastMove = 1;
  return record;
}

TEST_F(Moves, CorruptRecordEntriesAreNotCarriedOut) {
  struct Case {
    const char* what;
    PackedCell from, to;
  };
  const Case cases[] = {
      {"source off the board", PackCell(15, 1), PackCell(1, 1)},
      {"row 0", PackCell(3, 0), PackCell(1, 1)},
      {"target off the board", PackCell(4, 1), PackCell(1, 9)},
      {"target holds a card", PackCell(4, 1), PackCell(5, 1)},
      {"source is empty", PackCell(1, 2), PackCell(1, 1)},
  };
  for (const Case& c : cases) {
    session.DealForReplay(1207, OneMoveRecord(c.from, c.to));
    const Board before = board();
    EXPECT_FALSE(session.Redo().moved) << c.what;
    EXPECT_EQ(board(), before) << c.what;
    EXPECT_EQ(record().moveIndex, 1) << c.what;
    Position position = session.position();
    EXPECT_FALSE(position.Carry(session.history().At(1))) << c.what;
    EXPECT_EQ(position, session.position()) << c.what;
  }
}

TEST_F(Moves, ForwardReplaysOnlyMovesTheRuleAllowsHere) {
  struct Case {
    const char* what;
    PackedCell from, to;
  };
  // Game 1207: aces at (4,1) and (10,2); (5,1) holds a card; the ace column is empty.
  const Case cases[] = {
      {"a non-ace into an ace place", PackCell(5, 1), PackCell(1, 1)},
      {"a card into a gap behind an empty ace place", PackCell(3, 3), PackCell(2, 3)},
  };
  for (const Case& c : cases) {
    // The target is emptied by hand, as a record of another deal may find it.
    Board dealt = testing::DealtBoard(1207);
    dealt.at(PackedColumn(c.to), PackedRow(c.to)) = kEmpty;
    session.SetUp(Position(dealt), 1207, OneMoveRecord(c.from, c.to));
    EXPECT_FALSE(session.Redo().moved) << c.what;
    EXPECT_EQ(board(), dealt) << c.what;
    EXPECT_EQ(record().moveIndex, 1) << c.what;
  }
}

// The record of one game replayed after another number was chosen: every
// step the forward command takes is a legal move on the board it meets, and
// the first refused step stops the replay where it is.
TEST_F(Moves, ARecordOfAnotherDealReplaysOnlyLegalMoves) {
  for (const std::uint16_t number :
       {std::uint16_t{1}, std::uint16_t{77}, std::uint16_t{815}, std::uint16_t{2359}}) {
    session.StartGame(1207);
    PlayFourMoves();
    session.ChooseNumber(number);
    for (int press = 0; press < 6; ++press) {
      const Board before = board();
      const int index = record().moveIndex;
      const PackedCell from = record().moveFrom[index], to = record().moveTo[index];
      const bool legal =
          index <= record().lastMove &&
          IsLegalMove(before, PackedColumn(from), PackedRow(from), PackedColumn(to), PackedRow(to));
      EXPECT_EQ(session.Redo().moved, legal) << "game " << number;
      EXPECT_EQ(record().moveIndex, legal ? index + 1 : index) << "game " << number;
      EXPECT_EQ(board() == before, !legal) << "game " << number;
    }
    for (int row = 1; row <= kRows; ++row) {
      const CardCode card = board().at(kAceColumn, row);
      EXPECT_TRUE(card == kEmpty || RankOf(card) == kAce) << "game " << number;
    }
    EXPECT_TRUE(testing::HoldsTwoFullPacks(board()));
  }
}

// Random legal moves, undos, redos and restarts never lose or double a card,
// Progress is always the board's, every report matches what changed, and
// undoing everything gives back the dealt board.
TEST(MovesRandomized, InvariantsHoldAndFullUndoRestoresTheDeal) {
  FakeClock clock;
  GameSession session{clock};
  std::mt19937 rng(12345);
  for (int gameNumber : {1, 77, 1207, 2359, 9999}) {
    session.StartGame(static_cast<std::uint16_t>(gameNumber));
    const Board dealt = session.board();
    for (int step = 0; step < 400; ++step) {
      const Board before = session.board();
      const int action = static_cast<int>(rng() % 20);
      Move carried{};
      bool moved = false;
      if (action < 12) {
        std::vector<Move> legal;
        for (int tc = 1; tc <= kColumns; ++tc)
          for (int tr = 1; tr <= kRows; ++tr)
            for (int sc = 1; sc <= kColumns; ++sc)
              for (int sr = 1; sr <= kRows; ++sr)
                if (IsLegalMove(session.board(), sc, sr, tc, tr))
                  legal.push_back({{sc, sr}, {tc, tr}});
        if (legal.empty()) continue;
        const MoveResult result = session.Play(legal[rng() % legal.size()]);
        ASSERT_TRUE(result.moved);
        ASSERT_EQ(result.progressBefore, CountProgressOf(before));
        moved = true;
        carried = result.move;
      } else if (action < 16) {
        const StepResult result = session.Undo();
        moved = result.moved;
        carried = result.move;
      } else if (action < 19) {
        const StepResult result = session.Redo();
        moved = result.moved;
        carried = result.move;
      } else {
        session.Restart();  // the record stays for the forward step
        continue;
      }
      // The reported move is exactly what changed on the board.
      Board expected = before;
      if (moved) {
        expected.at(carried.to.col, carried.to.row) = before.at(carried.from.col, carried.from.row);
        expected.at(carried.from.col, carried.from.row) = kEmpty;
      }
      ASSERT_EQ(session.board(), expected) << "game " << gameNumber;
      ASSERT_TRUE(testing::HoldsTwoFullPacks(session.board())) << "game " << gameNumber;
      // Every caption shows the Progress of the board beside it.
      ASSERT_EQ(session.progress(), CountProgressOf(session.board())) << "game " << gameNumber;
      ASSERT_GE(session.record().moveIndex, 1);
      ASSERT_LE(session.record().moveIndex, session.record().lastMove + 1);
    }
    while (session.record().moveIndex > 1) session.Undo();
    EXPECT_EQ(session.board(), dealt) << "game " << gameNumber;
  }
}

}  // namespace
}  // namespace zeilade
