#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/game.h"
#include "model/layout.h"
#include "model/move_rule.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "support/board_text.h"
#include "support/recording_outlet.h"

namespace zeilade {
namespace {

// Game 1207 after its deal: (4,1) and (10,2) hold aces, the record file's
// worked example plays them into the ace column.
class Moves : public ::testing::Test {
 protected:
  Moves() {
    game.SetNotices(&dialogs);
    game.SetOutlet(&outlet);
    game.GameNumber = 1207;
    game.RestartGame();
  }

  void Choose(int sc, int sr, int tc, int tr) {
    game.choice.SourceCol = static_cast<std::uint8_t>(sc);
    game.choice.SourceRow = static_cast<std::uint8_t>(sr);
    game.choice.TargetCol = static_cast<std::uint8_t>(tc);
    game.choice.TargetRow = static_cast<std::uint8_t>(tr);
    game.choice.SelectionFlags = 5;
    game.TrySelectedMove();
  }

  // The worked example's four moves.
  void PlayFourMoves() {
    Choose(4, 1, 1, 1);
    Choose(2, 8, 4, 1);
    Choose(10, 2, 1, 8);
    Choose(13, 7, 2, 8);
  }

  FakeClock clock;
  FakeDialogs dialogs;
  testing::RecordingOutlet outlet;
  Game game{clock};
};

TEST_F(Moves, WorkedExampleIsLegalAndRecorded) {
  PlayFourMoves();
  EXPECT_EQ(game.record.LastMove, 4);
  EXPECT_EQ(game.record.MoveIndex, 5);
  const PackedCell from[] = {0x41, 0x28, 0xA2, 0xD7}, to[] = {0x11, 0x41, 0x18, 0x28};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(game.record.MoveFrom[i + 1], from[i]);
    EXPECT_EQ(game.record.MoveTo[i + 1], to[i]);
  }
  EXPECT_TRUE(testing::HoldsTwoFullPacks(game.board));
}

TEST_F(Moves, MoveStepsRunInOrderAndCaptionShowsProgressBeforeTheMove) {
  outlet.calls.clear();
  const int dealtProgress = CountProgressOf(game.board);
  game.DoMove(4, 1, 1, 1);
  const std::vector<std::string> expected = {"LiftCard(4,1)", "PaintGap(4,1)", "LaunchCard(1,1)",
                                             "EraseFrames"};
  EXPECT_EQ(outlet.calls, expected);
  EXPECT_EQ(outlet.caption,
            "                              Spiel 1207/1(" + std::to_string(dealtProgress) + ")");
  EXPECT_EQ(game.board.at(4, 1), kEmpty);
  EXPECT_EQ(RankOf(game.board.at(1, 1)), kAce);
}

TEST_F(Moves, TheMoveRuleDecidesWhatTrySelectedMoveMakes) {
  const CardCode king = game.board.at(3, 1);
  ASSERT_NE(RankOf(king), kAce);
  Choose(3, 1, 1, 2);  // not an ace into the ace column
  EXPECT_EQ(game.record.LastMove, 0);
  EXPECT_EQ(game.choice.AcePlaced, 1) << "set by any attempt into the ace column";
  EXPECT_EQ(game.choice.SelectionFlags, 0);

  Choose(4, 1, 1, 1);  // the ace of (4,1) is moved; (4,1) is a gap behind (3,1)
  const int wanted = WantedBehind(game.board, 4, 1);
  for (int col = 2; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) {
      if (game.board.at(col, row) == kEmpty) continue;
      const bool fits = int{game.board.at(col, row)} == wanted;
      const int before = game.record.MoveIndex;
      Choose(col, row, 4, 1);
      EXPECT_EQ(game.record.MoveIndex != before, fits) << col << "," << row;
      if (fits) {
        game.UndoMove();
      }
    }
  }
}

TEST_F(Moves, GapsBehindATwoOrAGapOrAnEmptyAcePlaceTakeNothing) {
  Board& b = game.board;
  game.InitLayout();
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

TEST_F(Moves, StaleChoiceOntoACardIsRefused) {
  const Board before = game.board;
  Choose(3, 1, 4, 2);  // (4,2) holds a card
  Choose(4, 1, 2, 2);
  EXPECT_EQ(game.board, before);
  EXPECT_EQ(game.record.LastMove, 0);
}

TEST_F(Moves, UndoAndRedoKeepTheRecordAndCaption) {
  PlayFourMoves();
  const Board afterFour = game.board;
  game.choice.SelectionFlags = Choice::kCardChosen;
  game.UndoMove();
  EXPECT_EQ(game.choice.SelectionFlags, 0) << "undo drops a half-made choice";
  EXPECT_EQ(game.record.MoveIndex, 4);
  EXPECT_EQ(game.record.LastMove, 4);
  EXPECT_EQ(RankOf(game.board.at(13, 7)), kKing);
  EXPECT_EQ(game.board.at(2, 8), kEmpty);
  game.CountProgress();
  const std::string undoCaption =
      "                  Spiel 1207/4(" + std::to_string(game.Progress) + ")";
  EXPECT_EQ(outlet.caption, undoCaption);

  outlet.calls.clear();
  game.RedoMove();
  EXPECT_EQ(game.board, afterFour);
  EXPECT_EQ(game.record.MoveIndex, 5);
  EXPECT_EQ(outlet.caption, undoCaption) << "redo leaves the caption";
  const std::vector<std::string> expected = {"HideRules", "LiftCard(13,7)", "PaintGap(13,7)",
                                             "LaunchCard(2,8)", "EraseFrames"};
  EXPECT_EQ(outlet.calls, expected);

  game.RedoMove();
  EXPECT_EQ(game.record.MoveIndex, 5) << "nothing left to replay";
}

TEST_F(Moves, NewMoveAfterUndoDropsTheOldFuture) {
  PlayFourMoves();
  game.UndoMove();
  game.UndoMove();
  game.UndoMove();
  EXPECT_EQ(game.record.MoveIndex, 2);
  Choose(10, 2, 1, 2);  // the other ace into another place
  EXPECT_EQ(game.record.LastMove, 2);
  EXPECT_EQ(game.record.MoveIndex, 3);
  const Board now = game.board;
  game.RedoMove();
  EXPECT_EQ(game.board, now);
}

TEST_F(Moves, UndoAtTheStartAndRedoDuringAFlightDoNothing) {
  game.UndoMove();
  EXPECT_EQ(game.record.MoveIndex, 1);
  EXPECT_EQ(outlet.caption, "                     Spiel-Nr. 1207");
  PlayFourMoves();
  game.UndoMove();
  outlet.flightRunning = true;
  game.RedoMove();
  EXPECT_EQ(game.record.MoveIndex, 4);
  game.UndoMove();  // undo does not wait for the flight
  EXPECT_EQ(game.record.MoveIndex, 3);
}

TEST_F(Moves, RestartReplaysTheRecordWithRedo) {
  PlayFourMoves();
  const Board afterFour = game.board;
  game.RestartGame();
  EXPECT_EQ(game.record.MoveIndex, 1);
  for (int i = 0; i < 4; ++i) game.RedoMove();
  EXPECT_EQ(game.board, afterFour);
  clock.SetTime(10, 30);
  game.NewGame();
  const Board fresh = game.board;
  game.RedoMove();
  EXPECT_EQ(game.board, fresh) << "a new game has nothing to replay";
}

TEST_F(Moves, TheFiveHundredAndFirstMoveIsNotMade) {
  Choose(4, 1, 1, 1);
  // Shuttle the ace between two empty places until the record is full.
  for (int i = 2; i <= MoveRecord::kCapacity; ++i) {
    const int from = (i % 2 == 0) ? 1 : 2;
    game.DoMove(1, from, 1, 3 - from);
  }
  ASSERT_EQ(game.record.LastMove, 500);
  const Board full = game.board;
  const std::string caption = outlet.caption;
  Choose(1, 1, 1, 2);
  game.DoMove(1, 1, 1, 2);
  game.DoMove(1, 2, 1, 1);
  EXPECT_EQ(game.board, full);
  EXPECT_EQ(game.record.LastMove, 500);
  EXPECT_EQ(game.record.MoveIndex, 501);
  EXPECT_EQ(outlet.caption, caption);
  game.UndoMove();
  EXPECT_EQ(game.record.MoveIndex, 500) << "a full record can still be taken back";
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
    game.RestartGame();
    game.record.MoveFrom[1] = c.from;
    game.record.MoveTo[1] = c.to;
    game.record.LastMove = 1;
    const Board before = game.board;
    game.RedoMove();
    EXPECT_EQ(game.board, before) << c.what;
    EXPECT_EQ(game.record.MoveIndex, 1) << c.what;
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
    game.RestartGame();
    game.record.MoveFrom[1] = c.from;
    game.record.MoveTo[1] = c.to;
    game.record.LastMove = 1;
    // The target is emptied by hand, as a record of another deal may find it.
    game.board.at(PackedColumn(c.to), PackedRow(c.to)) = kEmpty;
    const Board before = game.board;
    game.RedoMove();
    EXPECT_EQ(game.board, before) << c.what;
    EXPECT_EQ(game.record.MoveIndex, 1) << c.what;
  }
}

// The record of one game replayed after another number was chosen: every
// step the forward command takes is a legal move on the board it meets, and
// the first refused step stops the replay where it is.
TEST_F(Moves, ARecordOfAnotherDealReplaysOnlyLegalMoves) {
  for (const std::uint16_t number :
       {std::uint16_t{1}, std::uint16_t{77}, std::uint16_t{815}, std::uint16_t{2359}}) {
    game.GameNumber = 1207;
    game.RestartGame();
    PlayFourMoves();
    game.ChooseGameNumber(number);
    for (int press = 0; press < 6; ++press) {
      const Board before = game.board;
      const int index = game.record.MoveIndex;
      const PackedCell from = game.record.MoveFrom[index], to = game.record.MoveTo[index];
      const bool legal =
          index <= game.record.LastMove &&
          IsLegalMove(before, PackedColumn(from), PackedRow(from), PackedColumn(to), PackedRow(to));
      game.RedoMove();
      EXPECT_EQ(game.record.MoveIndex, legal ? index + 1 : index) << "game " << number;
      EXPECT_EQ(game.board == before, !legal) << "game " << number;
    }
    for (int row = 1; row <= kRows; ++row) {
      const CardCode card = game.board.at(kAceColumn, row);
      EXPECT_TRUE(card == kEmpty || RankOf(card) == kAce) << "game " << number;
    }
    EXPECT_TRUE(testing::HoldsTwoFullPacks(game.board));
  }
}

// Random legal moves, undos, redos and restarts never lose or double a card,
// Progress is always the board's, and undoing everything gives back the
// dealt board.
TEST(MovesRandomized, InvariantsHoldAndFullUndoRestoresTheDeal) {
  FakeClock clock;
  Game game{clock};
  std::mt19937 rng(12345);
  for (int gameNumber : {1, 77, 1207, 2359, 9999}) {
    game.GameNumber = static_cast<std::uint16_t>(gameNumber);
    game.record.LastMove = 0;
    game.RestartGame();
    const Board dealt = game.board;
    for (int step = 0; step < 400; ++step) {
      const int action = static_cast<int>(rng() % 20);
      if (action < 12) {
        std::vector<std::array<int, 4>> legal;
        for (int tc = 1; tc <= kColumns; ++tc)
          for (int tr = 1; tr <= kRows; ++tr)
            for (int sc = 1; sc <= kColumns; ++sc)
              for (int sr = 1; sr <= kRows; ++sr)
                if (IsLegalMove(game.board, sc, sr, tc, tr)) legal.push_back({sc, sr, tc, tr});
        if (legal.empty()) continue;
        const auto& m = legal[rng() % legal.size()];
        game.DoMove(m[0], m[1], m[2], m[3]);
      } else if (action < 16) {
        game.UndoMove();
      } else if (action < 19) {
        game.RedoMove();
      } else {
        game.RestartGame();  // the record stays for the forward step
      }
      ASSERT_TRUE(testing::HoldsTwoFullPacks(game.board)) << "game " << gameNumber;
      // Every caption shows the Progress of the board beside it.
      ASSERT_EQ(game.Progress, CountProgressOf(game.board)) << "game " << gameNumber;
      ASSERT_GE(game.record.MoveIndex, 1);
      ASSERT_LE(game.record.MoveIndex, game.record.LastMove + 1);
    }
    while (game.record.MoveIndex > 1) game.UndoMove();
    EXPECT_EQ(game.board, dealt) << "game " << gameNumber;
  }
}

}  // namespace
}  // namespace zeilade
