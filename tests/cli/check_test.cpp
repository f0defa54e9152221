/*
 * Runs the command line's check on record files and compares its exit status and output. The
 * status is 0 for a finished game, 1 for a legal but unfinished one and 2 for a file or move that
 * is refused; a refusal leaves standard output empty and puts one German line on standard error.
 * The tests write their files under bare names and pass the same names to RunCli. Files that
 * cannot be loaded are also opened through the game's own dialog command, so that both readers are
 * held to the same rules.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "model/game_session.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "record/game_record_commands.h"
#include "record/run_command.h"
#include "record/temp_folder.h"
#include "support/open_by_dialog.h"
#include "support/worked_example_record.h"

namespace zeilade {
namespace {

using testing::RunCli;
using testing::SplitLines;

// Game 1207 as the record file's worked example plays it: four legal moves.
const std::string& kWorkedExample = testing::kWorkedExampleBytes;

// WriteBytes, ::open and the command are all given bare file names, so these tests rely on the
// fixture's folder being the working directory.
class CheckCommand : public testing::TempFolder {};

TEST_F(CheckCommand, ASolutionMadeByPlayIsProvenFinished) {
  // Game 1 with seed 1 finishes in its third attempt.
  const auto play = RunCli({"play", "1", "--seed", "1", "--out", "solved.zld"});
  // Without a solved file the rest would only repeat this failure, so the test stops here and
  // shows what play printed.
  ASSERT_EQ(play.status, 0) << play.out << play.err;
  // The first line holds the game number and each further line one move, so a file of n lines has
  // n - 1 moves.
  const std::size_t moves = SplitLines(ReadBytes("solved.zld")).size() - 1;

  const auto run = RunCli({"check", "solved.zld"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Spiel-Nr.: 1\nZüge: " + std::to_string(moves) + "\nFortschritt: 104\nFertig: ja\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(CheckCommand, LegalButUnfinishedRecordsAnswerNo) {
  WriteBytes("NR001207.ZLD", kWorkedExample);
  const auto run = RunCli({"check", "NR001207.ZLD"});
  EXPECT_EQ(run.status, 1) << run.err;
  const auto lines = SplitLines(run.out);
  // Stops the test before the lines are indexed, since a shorter output would be read past its
  // end.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Spiel-Nr.: 1207");
  EXPECT_EQ(lines[1], "Züge: 4");
  EXPECT_EQ(lines[3], "Fertig: nein");

  // The reading rules of the game: LF ends, a byte-order mark, lines after the stop.
  WriteBytes("lf.zld", "\xEF\xBB\xBFNr. 1207\n4.1 -> 1.1\n\nlines after the stop\n");
  const auto lf = RunCli({"check", "lf.zld"});
  EXPECT_EQ(lf.status, 1) << lf.err;
  // The blank line ends the record, so the text after it is neither counted as a move nor refused
  // as a malformed one.
  EXPECT_EQ(SplitLines(lf.out)[1], "Züge: 1");

  // A header alone, even without a line end, is a valid record of no moves: the answer is "no"
  // with status 1, not a refusal.
  WriteBytes("header.zld", "Nr. 5");
  const auto header = RunCli({"check", "header.zld"});
  EXPECT_EQ(header.status, 1) << header.err;
  EXPECT_EQ(SplitLines(header.out)[1], "Züge: 0");
}

// Game 1207 at its start: row 1 is 2H BC AH DD ..., row 2 KD AS AS ...,
// row 7 10D ...
struct IllegalCase {
  const char* name;
  const char* record;
  const char* message;
};

// The first moves set up the fault in the last. In "wrong card behind a card" the ace leaves 4.1,
// so the free place follows the jack of clubs at 3.1 and takes only the ten of clubs. In "behind
// an empty place" both aces leave 3.2 and 4.2, so 4.2 has no card on its left. "Quoted as written"
// keeps 04.1 in the quoted line, while the reason names the parsed cell 4.1.
const IllegalCase kIllegal[] = {
    {"no card at the source", "Nr. 1207\n4.1 -> 1.1\n4.1 -> 1.2",
     "Zeile 3 (\"4.1 -> 1.2\"): Zug 2 ist nicht erlaubt: auf 4.1 liegt keine Karte"},
    {"target taken", "Nr. 1207\n4.1 -> 1.1\n7.1 -> 1.1",
     "Zeile 3 (\"7.1 -> 1.1\"): Zug 2 ist nicht erlaubt: 1.1 ist nicht frei (dort liegt Herz "
     "Ass)"},
    {"no ace into the ace column", "Nr. 1207\n2.1 -> 1.1",
     "Zeile 2 (\"2.1 -> 1.1\"): Zug 1 ist nicht erlaubt: in die Asspalte darf nur ein Ass, "
     "nicht Herz 2"},
    {"wrong card behind a card", "Nr. 1207\n4.1 -> 1.1\n2.7 -> 4.1",
     "Zeile 3 (\"2.7 -> 4.1\"): Zug 2 ist nicht erlaubt: Karo 10 passt nicht hinter Kreuz "
     "Bube (dort passt nur Kreuz 10)"},
    {"behind an empty place", "Nr. 1207\n3.2 -> 1.1\n4.2 -> 1.2\n5.2 -> 4.2",
     "Zeile 4 (\"5.2 -> 4.2\"): Zug 3 ist nicht erlaubt: links von 4.2 liegt keine Karte"},
    {"quoted as written", "Nr. 1207\n4.1 -> 01.1\n04.1 -> 1.2",
     "Zeile 3 (\"04.1 -> 1.2\"): Zug 2 ist nicht erlaubt: auf 4.1 liegt keine Karte"},
};

TEST_F(CheckCommand, AnIllegalMoveIsNamedByItsLineAndReason) {
  for (const IllegalCase& c : kIllegal) {
    SCOPED_TRACE(c.name);
    WriteBytes("illegal.zld", c.record);
    const auto run = RunCli({"check", "illegal.zld"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("zeilade-cli check: ") + c.message + "\n");
  }
}

// Files the game's loader will not take over; check refuses each of them.
struct RefusedCase {
  const char* name;
  const char* path;
  const char* bytes;  // nullptr: no file is written
  // Only a part of the message, searched for anywhere in the error line.
  const char* errorPart;
};

// An empty string still writes a file of no bytes, unlike nullptr. The header is matched with its
// capital N, a blank after the last number makes that number invalid, and 65536 is one past the
// highest game number.
const RefusedCase kRefused[] = {
    {"missing file", "missing.zld", nullptr, "kann nicht geöffnet werden"},
    {"a folder", ".", nullptr, "\".\""},
    {"empty file", "empty.zld", "", "keine Spielaufzeichnung"},
    {"no header", "plain.zld", "4.1 -> 1.1", "keine Spielaufzeichnung"},
    {"small n", "small.zld", "nr. 1207\r\n4.1 -> 1.1", "keine Spielaufzeichnung"},
    {"header without number", "nonumber.zld", "Nr. ", "Zeile 1 (\"Nr. \"): die Spielnummer fehlt"},
    {"move without its dot", "nodot.zld", "Nr. 1207\r\n4.1 -> 1.1\r\n41 -> 11",
     "Zeile 3 (\"41 -> 11\"): ein Feld fehlt oder ist leer"},
    {"letter in a move", "letter.zld", "Nr. 1207\r\n4.1 -> 1.x",
     "''x'' ist kein gültiger Integer-Wert"},
    {"trailing blank", "blank.zld", "Nr. 1207\r\n4.1 -> 1.1 ", "ist kein gültiger Integer-Wert"},
    {"cell off the board", "off.zld", "Nr. 1207\r\n15.1 -> 1.1", "Zeile 2"},
    {"game number too big", "big.zld", "Nr. 65536", "65536"},
};

// Only the number of lines matters here: the first move empties 4.1, so by the move rule each
// repetition is illegal.
std::string ManyMoves(int count) {
  std::string text = "Nr. 1207";
  for (int i = 0; i < count; ++i) text += "\r\n4.1 -> 1.1";
  return text;
}

TEST_F(CheckCommand, RefusesTheFilesTheGamesLoaderRefuses) {
  // The case added below keeps only a pointer into this string, so the string must outlive the
  // loop.
  const std::string tooLong = ManyMoves(501);
  std::vector<RefusedCase> cases(std::begin(kRefused), std::end(kRefused));
  cases.push_back({"501 moves", "long.zld", tooLong.c_str(), "höchstens 500"});

  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.bytes) WriteBytes(c.path, c.bytes);
    const auto run = RunCli({"check", c.path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << run.err;
    // The first line break must be the last character. An empty text would pass this too, because
    // npos equals 0 - 1, but the search above has already failed for it.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;

    // The game itself: an error box or silence, and the game it had stays.
    FakeClock clock;
    FakeDialogs dialogs;
    GameSession session(clock);
    // Number 4242 and a last move of 0 mark the game in progress; a record taken over by mistake
    // would change one of them.
    session.StartGame(4242);
    GameRecordCommands commands(session);
    dialogs.openAnswers.push_back(std::string(c.path));
    testing::RunCommand(dialogs, [&] { testing::OpenRecordByDialog(commands, dialogs); });
    EXPECT_EQ(session.gameNumber(), 4242);
    EXPECT_EQ(session.record().lastMove, 0);
  }
}

// Hostile files and names: one short German line, nothing raw for the terminal.
TEST_F(CheckCommand, HostileFilesGetOneShortEscapedLine) {
  // Extending the file sets its size without writing a gigabyte of data, which is enough to exceed
  // the 1 MiB limit.
  const int fd = ::open("huge.zld", O_CREAT | O_WRONLY, 0644);
  ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);  // 1 GiB, sparse
  ::close(fd);
  WriteBytes("title.zld", "Nr. 5\r\n4.1 -> 1.\x1B]0;owned\x07\r\n");
  WriteBytes("digits.zld", "Nr. " + std::string(1000000, '1'));
  const std::string ninety(90, '9');
  // Quoted text is cut after 40 characters and closed with an ellipsis. The line keeps "Nr. " and
  // 36 ones, the number by itself 40 ones. Control bytes appear as visible \x codes, in file names
  // as well.
  const struct {
    std::string path;
    std::string err;
  } cases[] = {
      {"huge.zld",
       "Die Datei \"huge.zld\" kann nicht gelesen werden. Sie ist größer als 1 MiB und damit "
       "zu groß"},
      {"title.zld",
       "Datei \"title.zld\": Zeile 2 (\"4.1 -> 1.\\x1B]0;owned\\x07\"): "
       "''\\x1B]0;owned\\x07'' ist kein gültiger Integer-Wert"},
      {"digits.zld", "Datei \"digits.zld\": Zeile 1 (\"Nr. " + std::string(36, '1') +
                         "\u2026\"): ''" + std::string(40, '1') +
                         "\u2026'' ist kein gültiger Integer-Wert"},
      {"\x1B[2J.zld",
       "Die Datei \"\\x1B[2J.zld\" kann nicht geöffnet werden. Datei oder Ordner nicht gefunden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto run = RunCli({"check", c.path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zeilade-cli check: " + c.err + "\n");
  }
  // Arguments are quoted the same way.
  EXPECT_EQ(RunCli({"deal", ninety + "x"}).err,
            "zeilade-cli deal: \"" + std::string(40, '9') +
                "\u2026\" ist keine Spielnummer (erlaubt: 0 bis 65535)\n");
}

// 500 move lines still fill the record, one beyond is refused above.
TEST_F(CheckCommand, FiveHundredMovesAreStillARecord) {
  WriteBytes("full.zld", ManyMoves(500));
  const auto run = RunCli({"check", "full.zld"});
  // Parsed as a record, then refused at its second move by the move rule.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Zeile 3 "), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zeilade
