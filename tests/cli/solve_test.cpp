#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli_run.h"
#include "record/temp_folder.h"

namespace zeilade {
namespace {

using testing::RunCli;
using testing::SplitLines;

class SolveCommand : public testing::TempFolder {
 protected:
  // The output without its times, which are all that may differ between runs.
  static std::string WithoutTimes(const std::string& text) {
    // Matches figures such as 1,5 s or 12,3 ms. Numbers without a decimal comma stay, so a change
    // in the count of moves still shows.
    return std::regex_replace(text, std::regex("[0-9]+,[0-9]+ m?s"), "T");
  }
  // A record holding only the first `keep` moves of the given one.
  void WriteCutBack(const std::string& from, const std::string& to, std::size_t keep) {
    const auto lines = SplitLines(ReadBytes(from));
    std::string text;
    for (std::size_t i = 0; i <= keep && i < lines.size(); ++i) text += lines[i] + "\n";
    WriteBytes(to, text);
  }
};

TEST_F(SolveCommand, SolvesADealWritesARecordCheckAcceptsAndRepeatsItExactly) {
  const auto first = RunCli({"solve", "1", "--knoten", "300000", "--out", "a.zld"});
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  EXPECT_TRUE(std::regex_search(first.out, std::regex("^Spiel 1: gelöst in [0-9]+ Zügen \\(")))
      << first.out;
  const auto second = RunCli({"solve", "1", "--knoten", "300000", "--out", "b.zld"});
  // Only the text before the file name is compared, as the names differ.
  EXPECT_EQ(WithoutTimes(first.out.substr(0, first.out.find("a.zld"))),
            WithoutTimes(second.out.substr(0, second.out.find("b.zld"))));
  EXPECT_EQ(ReadBytes("a.zld"), ReadBytes("b.zld"));

  const auto check = RunCli({"check", "a.zld"});
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  EXPECT_NE(check.out.find("Fertig: ja"), std::string::npos);
}

// A failed hint attempt of game 1207 ends where no card can move. Its record
// is lost at once; cut back, it continues to a solution that keeps its moves.
TEST_F(SolveCommand, ARecordIsContinuedWithItsOwnMovesKept) {
  // Status 1 is expected, an unsolved attempt; its record is written nonetheless.
  ASSERT_EQ(RunCli({"play", "1207", "--seed", "1", "--versuche", "1", "--out", "dead.zld"}).status,
            1);
  const auto dead = RunCli({"solve", "dead.zld", "--knoten", "100000", "--out", "none.zld"});
  // 1, not 3: the position is proven lost rather than left undecided.
  EXPECT_EQ(dead.status, 1) << dead.out << dead.err;
  EXPECT_NE(dead.out.find(": nicht lösbar"), std::string::npos) << dead.out;
  EXPECT_NE(dead.out.find("none.zld wurde nicht geschrieben"), std::string::npos) << dead.out;

  WriteCutBack("dead.zld", "start.zld", 30);
  const auto run = RunCli({"solve", "start.zld", "--knoten", "300000", "--out", "solved.zld"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out.rfind("Spiel 1207 nach 30 Zügen der Aufzeichnung: gelöst in ", 0), 0u)
      << run.out;
  const auto start = SplitLines(ReadBytes("start.zld"));
  const auto solved = SplitLines(ReadBytes("solved.zld"));
  // Fatal, because the loop below indexes `solved` by the lines of `start`.
  ASSERT_GT(solved.size(), start.size());
  // The header and at most 500 moves, the most a loadable record may hold.
  EXPECT_LE(solved.size(), 501u);
  for (std::size_t i = 0; i < start.size(); ++i) EXPECT_EQ(solved[i], start[i]) << i;
  EXPECT_EQ(RunCli({"check", "solved.zld"}).status, 0);
}

// Within a time, a record's position is searched as the game's verdict line
// does (its first search, then thinking on): the same record, the same
// answers, the moves played kept.
TEST_F(SolveCommand, ARecordWithinSecondsIsThoughtAboutAsTheWindowDoes) {
  ASSERT_EQ(RunCli({"play", "1207", "--seed", "1", "--versuche", "1", "--out", "dead.zld"}).status,
            1);
  WriteCutBack("dead.zld", "start.zld", 30);
  const auto dead = RunCli({"solve", "dead.zld", "--sekunden", "1"});
  EXPECT_EQ(dead.status, 1) << dead.out << dead.err;
  EXPECT_NE(dead.out.find(": nicht lösbar"), std::string::npos) << dead.out;
  const auto run = RunCli({"solve", "start.zld", "--sekunden", "2", "--out", "solved.zld"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out.rfind("Spiel 1207 nach 30 Zügen der Aufzeichnung: gelöst in ", 0), 0u)
      << run.out;
  const auto start = SplitLines(ReadBytes("start.zld"));
  const auto solved = SplitLines(ReadBytes("solved.zld"));
  ASSERT_GT(solved.size(), start.size());
  for (std::size_t i = 0; i < start.size(); ++i) EXPECT_EQ(solved[i], start[i]) << i;
  EXPECT_EQ(RunCli({"check", "solved.zld"}).status, 0);
}

TEST_F(SolveCommand, ARangeSummarisesWritesItsFilesAndTellsUndecidedApart) {
  std::filesystem::create_directory("records");
  const auto run = RunCli({"solve", "1-3", "--knoten", "300000", "--jobs", "2", "--csv", "t.csv",
                           "--ordner", "records"});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const auto lines = SplitLines(run.out);
  ASSERT_GE(lines.size(), 3u);
  // The lines must follow game order although two workers share the range.
  for (int game = 1; game <= 3; ++game)
    EXPECT_EQ(lines[game - 1].rfind("Spiel " + std::to_string(game) + ": gelöst in ", 0), 0u);
  EXPECT_NE(run.out.find("Gelöst: 3, nicht lösbar: 0, nicht entschieden: 0\n"), std::string::npos);
  EXPECT_NE(run.out.find("Zeit je Spiel: Median "), std::string::npos);
  EXPECT_NE(run.out.find("Lösungslänge im Mittel: "), std::string::npos);
  const auto csv = SplitLines(ReadBytes("t.csv"));
  ASSERT_EQ(csv.size(), 4u);
  // The table ends its lines with CR LF, and SplitLines removes just the LF.
  EXPECT_EQ(csv[0], "spiel,ergebnis,zuege,stellungen,millisekunden\r");
  EXPECT_EQ(csv[1].rfind("1,geloest,", 0), 0u);
  for (const char* name : {"records/NR001.ZLD", "records/NR002.ZLD", "records/NR003.ZLD"})
    EXPECT_EQ(RunCli({"check", name}).status, 0) << name;

  // A limit of 5 is too small to settle game 1, which must be reported as undecided, not as
  // unsolvable.
  const auto undecided = RunCli({"solve", "1-2", "--knoten", "5"});
  EXPECT_EQ(undecided.status, 3) << undecided.err;
  EXPECT_NE(undecided.out.find("Spiel 1: nicht entschieden"), std::string::npos);
  EXPECT_EQ(RunCli({"solve", "1", "--knoten", "5", "--out", "x.zld"}).status, 3);
  // Without a solution no record file is made.
  EXPECT_FALSE(std::filesystem::exists("x.zld"));
}

// A record that cannot be written stops the range: the failure is one
// German line, and the games finished before it are reported and in the
// table all the same.
TEST_F(SolveCommand, AFailingWorkerStopsTheRangeAndWhatFinishedIsKept) {
  std::filesystem::create_directories("records/NR002.ZLD");  // where game 2's record would go
  // With a single worker game 1 is done before game 2 fails, which makes the partial result
  // predictable.
  const auto run = RunCli({"solve", "1-3", "--knoten", "300000", "--jobs", "1", "--csv", "t.csv",
                           "--ordner", "records"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "zeilade-cli solve: Die Datei \"records/NR002.ZLD\" kann nicht erstellt werden. Der "
            "Name bezeichnet einen Ordner\n");
  EXPECT_EQ(run.out.rfind("Spiel 1: gelöst in ", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("\nAbgebrochen: 1 von 3 Spielen fertig, nur sie sind gezählt\n"),
            std::string::npos)
      << run.out;
  const auto csv = SplitLines(ReadBytes("t.csv"));
  // The heading and the row of game 1.
  ASSERT_EQ(csv.size(), 2u);
  EXPECT_EQ(csv[1].rfind("1,geloest,", 0), 0u);
  EXPECT_EQ(RunCli({"check", "records/NR001.ZLD"}).status, 0);
}

// The names of outputs are printed with their control characters escaped,
// by every command that names one: no name can steer the terminal.
TEST_F(SolveCommand, EveryCommandPrintsItsOutputNamesEscaped) {
  const std::string name = "a\nb\x1B[2J";
  const std::string shown = "a\\nb\\x1B[2J";
  // A real folder of that name is needed for --ordner; the file names add an extension and do not
  // collide with it.
  std::filesystem::create_directory(name);
  const struct {
    std::vector<std::string> words;
    std::string line;
  } cases[] = {
      {{"play", "1", "--seed", "1", "--versuche", "1", "--out", name + ".zld"},
       "Aufzeichnung des letzten Versuchs: " + shown + ".zld\n"},
      {{"stats", "1-1", "--versuche", "1", "--csv", name + ".csv"}, "Tabelle: " + shown + ".csv\n"},
      {{"solve", "1", "--knoten", "300000", "--out", name + ".zld"}, ": " + shown + ".zld\n"},
      {{"solve", "1", "--knoten", "5", "--out", name + ".zld"},
       "Keine Lösung, " + shown + ".zld wurde nicht geschrieben.\n"},
      {{"solve", "1-1", "--knoten", "300000", "--ordner", name, "--csv", name + ".csv"},
       "Aufzeichnungen: " + shown + "\nTabelle: " + shown + ".csv\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.front());
    const auto run = RunCli(c.words);
    EXPECT_NE(run.out.find(c.line), std::string::npos) << run.out << run.err;
    // The raw escape byte can be searched for in the whole output. A raw line break cannot, as the
    // output has its own; the match with the escaped name covers it.
    EXPECT_EQ(run.out.find('\x1B'), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace zeilade
