/*
 * Tests the play command by its status, its two output streams and the record files it leaves, and
 * holds it against the game's own classes. Most tests read the output line by line: a heading, one
 * line for each attempt, a summary and, with --out, a line naming the record. Two tests build a
 * game session on fakes and compare it with the command, once attempt by attempt and once by
 * loading the record.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/fixed_clock.h"
#include "cli/game_attempts.h"
#include "cli_run.h"
#include "hints/solver_run.h"
#include "model/layout.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "record/game_record_commands.h"
#include "record/temp_folder.h"
#include "support/open_by_dialog.h"
#include "worker/inline_worker.h"

namespace zeilade {
namespace {

using testing::RunCli;
using testing::SplitLines;

class PlayCommand : public testing::TempFolder {};

TEST_F(PlayCommand, SameSeedSameAttemptsAndSameRecord) {
  const auto first = RunCli({"play", "1207", "--seed", "1", "--versuche", "4", "--out", "a.zld"});
  const auto second = RunCli({"play", "1207", "--seed", "1", "--versuche", "4", "--out", "b.zld"});
  EXPECT_EQ(first.status, second.status);
  // A heading, four attempts, the summary and the line naming the record; an attempt solved before
  // the fourth would make it shorter.
  EXPECT_EQ(SplitLines(first.out).size(), 1u + 4u + 1u + 1u) << first.out;
  // From the last "Aufzeichnung" on, the texts differ by the file names, so just what stands
  // before it is compared.
  EXPECT_EQ(first.out.substr(0, first.out.rfind("Aufzeichnung")),
            second.out.substr(0, second.out.rfind("Aufzeichnung")));
  EXPECT_EQ(ReadBytes("a.zld"), ReadBytes("b.zld"));
}

// The part of an attempt's line after its number: "(Startwert 42): ...".
std::string AttemptTail(const std::string& line) {
  return line.substr(line.find('('));
}

TEST_F(PlayCommand, AttemptIUsesSeedPlusIMinusOneWrappingAt32Bits) {
  // The third seed is 4294967294 + 3 - 1 = 2^32, which wraps to 0.
  const auto three = RunCli({"play", "1207", "--seed", "4294967294", "--versuche", "3"});
  const auto lines = SplitLines(three.out);
  ASSERT_EQ(lines.size(), 5u) << three.out;
  EXPECT_EQ(lines[1].rfind("Versuch 1 (Startwert 4294967294): ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("Versuch 2 (Startwert 4294967295): ", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3].rfind("Versuch 3 (Startwert 0): ", 0), 0u) << lines[3];

  // Seed 0 on its own must replay the wrapped attempt, whatever was played before it; the tails
  // leave out the numbers 1 and 3.
  const auto alone = RunCli({"play", "1207", "--seed", "0", "--versuche", "1"});
  EXPECT_EQ(AttemptTail(SplitLines(alone.out)[1]), AttemptTail(lines[3]));
}

TEST_F(PlayCommand, StopsAtTheFirstSolvedAttempt) {
  const auto run = RunCli({"play", "1", "--seed", "1"});
  EXPECT_EQ(run.status, 0) << run.err;
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 5u) << run.out;
  EXPECT_NE(lines[1].find("nicht gelöst"), std::string::npos);
  // The comma matters: "gelöst" alone would also be found in "nicht gelöst".
  EXPECT_NE(lines[3].find("Fortschritt 104, gelöst"), std::string::npos);
  EXPECT_EQ(lines[4], "Gelöst im Versuch 3.");
}

// The attempts add up to 378, and 378 / 5 = 75.6 is shown as 75: the mean is cut, not rounded.
TEST_F(PlayCommand, UnsolvedSummaryGivesBestAndMeanProgress) {
  const auto run = RunCli({"play", "1207", "--seed", "1", "--versuche", "5"});
  EXPECT_EQ(run.status, 1);
  // Attempts end at 92, 43, 95, 65 and 83.
  EXPECT_EQ(SplitLines(run.out).back(),
            "Nicht gelöst in 5 Versuchen: bester Fortschritt 95, im Durchschnitt 75.");
}

// The solver run of the game plays the clock's game and reseeds from the
// counter after each deal; with a clock at 12:07 whose counter counts up by
// one from S, it must play exactly the attempts of "play 1207 --seed S".
TEST_F(PlayCommand, AttemptsAreTheSolverRunsOnAFixedGame) {
  for (std::uint32_t seed : {1u, 77u}) {
    SCOPED_TRACE(seed);
    FakeClock clock;
    clock.SetTime(12, 7);
    clock.counter = seed;
    clock.counterStep = 1;
    FakeDialogs dialogs;
    InlineWorker worker;
    GameSession solverGame(clock);
    // Only the attempts count here, not the closing box's words.
    SolverRun solver(solverGame, clock, worker, dialogs,
                     [](const RunClosing&) { return std::string(); });
    const RunEnd end = solver.Run();

    cli::FixedClock fixed;
    GameSession session(fixed);
    // The same limit as the solver run's, or an unsolved game could end after different numbers of
    // attempts.
    const cli::GameAttempts outcome =
        cli::PlayGameAttempts(session, 1207, seed, SolverRun::kMaxAttempts);
    EXPECT_EQ(outcome.solved, end == RunEnd::Solved);
    EXPECT_EQ(outcome.attempts, solver.AttemptsPlayed());
    EXPECT_EQ(session.record().lastMove, solverGame.record().lastMove);
    EXPECT_EQ(session.record().moveFrom, solverGame.record().moveFrom);
    EXPECT_EQ(session.record().moveTo, solverGame.record().moveTo);
    if (!outcome.solved) {
      EXPECT_EQ(outcome.bestProgress, solver.State().best);
    }
  }
}

TEST_F(PlayCommand, TheGameLoadsTheRecordAndReplaysItToTheEnd) {
  // Seed 1 solves game 1, so the record ends on a finished board, as the IsFinished check below
  // needs.
  const auto play = RunCli({"play", "1", "--seed", "1", "--out", "NR001.ZLD"});
  ASSERT_EQ(play.status, 0) << play.err;
  const auto check = RunCli({"check", "NR001.ZLD"});
  EXPECT_EQ(check.status, 0) << check.err;

  FakeClock clock;
  FakeDialogs dialogs;
  GameSession session(clock);
  GameRecordCommands commands(session);
  dialogs.openAnswers.push_back("NR001.ZLD");
  testing::OpenRecordByDialog(commands, dialogs);
  EXPECT_EQ(session.gameNumber(), 1);
  const std::string movesLine = SplitLines(check.out)[1];
  EXPECT_EQ("Züge: " + std::to_string(session.record().lastMove), movesLine);
  // moveIndex is the next move to redo and starts at 1 after loading: with 3 moves, three Redos
  // take it to 4.
  for (int i = 0; i < session.record().lastMove; ++i) session.Redo();
  EXPECT_EQ(session.record().moveIndex, session.record().lastMove + 1);
  EXPECT_TRUE(IsFinished(session.board()));

  // Saved again by the game under its own name, the record is the same bytes.
  const std::string written = ReadBytes("NR001.ZLD");
  commands.SaveRecord();
  EXPECT_EQ(ReadBytes("NR001.ZLD"), written);
}

TEST_F(PlayCommand, AnOutFileThatCannotBeWrittenLeavesNothingBehind) {
  // This seed solves the game, yet the failed file decides the status: 2, not 0.
  const auto run = RunCli({"play", "1", "--seed", "1", "--out", "no-such-folder/x.zld"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("kann nicht erstellt werden"), std::string::npos) << run.err;
  EXPECT_TRUE(Names().empty());
}

}  // namespace
}  // namespace zeilade
