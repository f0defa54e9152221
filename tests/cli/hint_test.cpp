/*
 * Checks the hint command against the library it builds on. A hand-built board is played through
 * PlayOneHint to compare the explanation term by term, while whole commands are compared with
 * FindBestMove run on an equally seeded session. Records are the other starting point: the hint
 * must continue from the last recorded position, answer "keine" with status 1 where no card can
 * move, and refuse an illegal record with status 2.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/fixed_clock.h"
#include "cli/hint_command.h"
#include "cli_run.h"
#include "hints/move_evaluator.h"
#include "model/record_text.h"
#include "record/temp_folder.h"
#include "support/hand_board.h"

namespace zeilade {
namespace {

using testing::RunCli;
using testing::SplitLines;
using testing::WorkedExampleBoard;

TEST(HintCommand, WorkedExampleExplainsBothJacksAndPlaysTheOneBehindTheSeven) {
  // Includes 0 and the largest 32-bit value; the seed changes the draws shown, not the move chosen
  // here.
  for (std::uint32_t seed : {0u, 7u, 4294967295u}) {
    SCOPED_TRACE(seed);
    cli::FixedClock clock;
    GameSession session(clock);
    session.SetUp(Position(WorkedExampleBoard()));
    std::ostringstream explanation;
    const cli::HintAnswer answer = cli::PlayOneHint(session, seed, &explanation);

    ASSERT_TRUE(answer.moved);
    EXPECT_EQ(RecordMoveLine(answer.from, answer.to), "10.5 -> 6.3");
    EXPECT_EQ(session.board().at(6, 3), 0x4B);

    // The draws shown are the generator's from `seed`, one per candidate.
    RandomGenerator random;
    random.seed = seed;
    // Declarators are evaluated from left to right, so `first` is the draw of the first candidate.
    const std::uint32_t first = random.RandomBelow(3), second = random.RandomBelow(3);
    const auto lines = SplitLines(explanation.str());
    ASSERT_EQ(lines.size(), 3u) << explanation.str();
    EXPECT_EQ(lines[0], "Kandidaten in der Reihenfolge der Suche:");
    EXPECT_EQ(lines[1],
              "1. 3.7 -> 6.3  B\u2660  Basis 12, Terme T7 -1809 T8 -57, Wert -1854, "
              "Zufall " +
                  std::to_string(first) + ", neuer bester Zug");
    // The value is the base plus its terms: 12 + 721 + 87 = 820. That beats the first candidate's
    // 12 - 1809 - 57 = -1854, so the second becomes the best in turn.
    EXPECT_EQ(lines[2],
              "2. 10.5 -> 6.3  B\u2660  Basis 12, Terme T1 +721 T8 +87, Wert 820, "
              "Zufall " +
                  std::to_string(second) + ", neuer bester Zug");
  }
}

TEST(HintCommand, GameNumberGivesTheEvaluatorsChoiceForTheSeed) {
  for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
    SCOPED_TRACE(seed);
    cli::FixedClock clock;
    GameSession session(clock);
    session.StartGame(1437);
    // Set after StartGame, so the scan begins from exactly this state whatever the deal left in
    // the generator.
    session.random().seed = seed;
    const HintScan best = FindBestMove(session.board(), session.random());
    const std::string expected = RecordMoveLine(PackCell(best.bestSourceCol, best.bestSourceRow),
                                                PackCell(best.bestTargetCol, best.bestTargetRow));

    const auto run = RunCli({"hint", "1437", "--seed", std::to_string(seed)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected + "\n");
    const auto explained =
        RunCli({"hint", "1437", "--seed=" + std::to_string(seed), "--erklaeren"});
    const auto lines = SplitLines(explained.out);
    // All eight aces for each of the eight ace places, then the move.
    ASSERT_EQ(lines.size(), 1u + 64u + 1u);
    EXPECT_EQ(lines.back(), expected);
  }
}

class HintOnRecord : public testing::TempFolder {};

TEST_F(HintOnRecord, ContinuesFromTheRecordsLastPosition) {
  // The hint after move k of an attempt, seeded with the attempt's state at
  // that point, is the attempt's move k + 1.
  cli::FixedClock clock;
  GameSession session(clock);
  session.StartGame(1207);
  session.random().seed = 5;
  // Each hint is seeded with the state the last one left, so the three calls form one unbroken
  // attempt.
  for (int i = 0; i < 3; ++i) cli::PlayOneHint(session, session.random().seed, nullptr);
  const std::uint32_t stateAfterThree = session.random().seed;
  const cli::HintAnswer answer = cli::PlayOneHint(session, stateAfterThree, nullptr);
  // Moves are stored from index 1, so index 4 is the fourth.
  const std::string fourth =
      RecordMoveLine(session.record().moveFrom[4], session.record().moveTo[4]);
  EXPECT_EQ(RecordMoveLine(answer.from, answer.to), fourth) << "the answer is the move played";

  MoveRecord three = session.record();
  // The session already holds the fourth move; lowering lastMove keeps it out of the written
  // record.
  three.lastMove = 3;
  std::string text;
  for (const std::string& line : RecordLines(1207, three)) text += line + "\r\n";
  WriteBytes("three.zld", text);
  const auto run = RunCli({"hint", "three.zld", "--seed", std::to_string(stateAfterThree)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, fourth + "\n");
}

TEST_F(HintOnRecord, SaysNoneWhereTheAttemptGotStuck) {
  // Game 1207, seed 1: the first attempt ends without a move after 194 moves.
  const auto play =
      RunCli({"play", "1207", "--seed", "1", "--versuche", "1", "--out", "stuck.zld"});
  // Status 1 means unsolved; the record is written all the same and feeds the hints below.
  ASSERT_EQ(play.status, 1) << play.err;
  ASSERT_NE(play.out.find("nicht gelöst"), std::string::npos);
  for (const char* seed : {"0", "1", "4294967295"}) {
    const auto run = RunCli({"hint", "stuck.zld", "--seed", seed, "--erklaeren"});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "Kandidaten in der Reihenfolge der Suche:\nKein Kandidat.\nkeine\n");
  }
}

TEST_F(HintOnRecord, AnIllegalRecordIsRefusedLikeCheckDoes) {
  // 2.1 holds the 2 of hearts, which may not enter the ace column.
  WriteBytes("bad.zld", "Nr. 1207\r\n2.1 -> 1.1");
  const auto run = RunCli({"hint", "bad.zld", "--seed", "1"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("Zeile 2"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zeilade
