/*
 * Runs the command line program with wrong, odd and help-seeking arguments and checks its exit
 * status and both output streams. A table pairs each faulty call with a piece of the message it
 * must cause, and one loop puts every row through the same checks. Two further tests cover names
 * that look like options and help asked for beside a mistake. The tests that touch files share a
 * temporary folder fixture, whose contents show what a call left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "record/temp_folder.h"

namespace zeilade {
namespace {

using testing::RunCli;

struct BadCall {
  std::vector<std::string> words;
  // Matched anywhere in the error text, so a row pins the reason and not the whole wording.
  const char* errorPart;
};

// Many rows sit just past a limit: 65536 for a game number, 4294967296 for a seed, 257 for the
// jobs. The 23-digit number must be reported as out of range, not as unreadable, while "-1" counts
// as no number at all. For hint and solve, 70000 must fail as a number and missing.zld as a file,
// since both commands take either.
const BadCall kBadCalls[] = {
    {{}, "Kein Befehl"},
    {{"lose", "1"}, "Unbekannter Befehl \"lose\""},
    {{"deal"}, "Die Spielnummer fehlt"},
    {{"deal", "abc"}, "\"abc\" ist keine Spielnummer"},
    {{"deal", "-1"}, "\"-1\" ist keine Spielnummer"},
    {{"deal", "65536"}, "65536 liegt nicht zwischen 0 und 65535"},
    {{"deal", "99999999999999999999999"}, "liegt nicht zwischen 0 und 65535"},
    {{"deal", "1", "2"}, "Unerwartetes Argument \"2\""},
    {{"deal", "1", "--farben"}, "Unbekannte Option \"--farben\""},
    {{"deal", "1", "--karten=ja"}, "nimmt keinen Wert an"},
    {{"check"}, "Die Datei fehlt"},
    {{"check", "missing.zld"}, "\"missing.zld\" kann nicht geöffnet werden"},
    {{"hint", "1"}, "--seed fehlt"},
    {{"hint", "1", "--seed"}, "--seed braucht einen Wert"},
    {{"hint", "1", "--seed", "4294967296"}, "4294967296 liegt nicht zwischen 0 und 4294967295"},
    {{"hint", "1", "--seed", "0x10"}, "\"0x10\" ist kein Startwert"},
    {{"hint", "1", "--seed", "1", "--seed", "2"}, "doppelt"},
    {{"hint", "70000", "--seed", "1"}, "70000 liegt nicht zwischen 0 und 65535"},
    {{"hint", "missing.zld", "--seed", "1"}, "kann nicht geöffnet werden"},
    {{"play", "1"}, "--seed fehlt"},
    {{"play", "1", "--seed", "1", "--versuche", "0"}, "--versuche: 0 liegt nicht zwischen 1"},
    {{"play", "1", "--seed", "1", "--versuche", "viele"}, "\"viele\" ist keine Zahl"},
    {{"play", "1", "--seed", "1", "--out"}, "--out braucht einen Wert"},
    {{"play", "1", "--seed", "1", "--out="}, "--out braucht einen Dateinamen"},
    {{"stats"}, "Der Bereich A-B fehlt"},
    {{"stats", "1"}, "Der Bereich \"1\" ist ungültig"},
    {{"stats", "1-"}, "Der Bereich \"1-\" ist ungültig"},
    {{"stats", "a-b"}, "ist ungültig"},
    {{"stats", "1-2-3"}, "ist ungültig"},
    {{"stats", "5-3"}, "ist leer"},
    {{"stats", "1-70000"}, "70000 liegt nicht zwischen 0 und 65535"},
    {{"stats", "1-2", "--jobs", "0"}, "--jobs: 0 liegt nicht zwischen 1 und 256"},
    {{"stats", "1-2", "--seed", "-1"}, "ist kein Startwert"},
    {{"stats", "1-2", "--csv", "no-such-folder/s.csv"}, "kann nicht erstellt werden"},
    {{"solve"}, "Die Spielnummer, die Datei oder der Bereich A-B fehlt"},
    {{"solve", "70000"}, "70000 liegt nicht zwischen 0 und 65535"},
    {{"solve", "1-70000"}, "70000 liegt nicht zwischen 0 und 65535"},
    {{"solve", "missing.zld"}, "\"missing.zld\" kann nicht geöffnet werden"},
    {{"solve", "1", "--sekunden", "x"}, "--sekunden: \"x\" ist keine Zahl"},
    {{"solve", "1", "--knoten", "0"}, "--knoten: 0 liegt nicht zwischen 1"},
    {{"solve", "1", "--sekunden", "1", "--knoten", "5"}, "schließen einander aus"},
    {{"solve", "1", "--out="}, "--out braucht einen Namen"},
    {{"solve", "1-2", "--out", "a.zld"}, "--out gilt nur für ein einzelnes Spiel"},
    {{"solve", "1", "--ordner", "."}, "--ordner gilt nur für einen Bereich A-B"},
    {{"solve", "1-2", "--ordner", "no-such-folder"},
     "Der Ordner \"no-such-folder\" kann nicht verwendet werden. Der Ordner existiert nicht"},
    {{"solve", "1-2", "--jobs", "257"}, "--jobs: 257 liegt nicht zwischen 1 und 256"},
    {{"stats", "1-2", "--jobs", "257"}, "--jobs: 257 liegt nicht zwischen 1 und 256"},
};

class BadArguments : public testing::TempFolder {};

TEST_F(BadArguments, OneGermanLineOnTheErrorStreamStatusTwoAndNothingWritten) {
  for (const BadCall& call : kBadCalls) {
    std::string shown;
    for (const auto& word : call.words) shown += word + " ";
    SCOPED_TRACE(shown);
    const auto run = RunCli(call.words);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(call.errorPart), std::string::npos) << run.err;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(run.err.rfind("zeilade-cli", 0), 0u) << run.err;
    // The first line break must also be the last character, which makes it exactly one line. For
    // an empty text both sides would be npos and agree; the prefix test above is what rules that
    // out.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  // Checked once after all rows, so a file left by any of them fails here, such as the a.zld named
  // in the call for a range.
  EXPECT_TRUE(Names().empty());
}

// A value is the word after its option, whatever it looks like, and "--"
// ends the options: names that look like options still reach the command.
TEST_F(BadArguments, OptionLookingNamesAreTakenAsNamesWhereTheyStand) {
  const auto toFile = RunCli({"play", "1", "--seed", "1", "--versuche", "1", "--out", "--help"});
  // "Aufruf:" opens the help text, so its absence shows that --help was taken as the file name.
  EXPECT_EQ(toFile.out.find("Aufruf:"), std::string::npos) << toFile.out;
  EXPECT_NE(toFile.out.find("Aufzeichnung des letzten Versuchs: --help"), std::string::npos);
  // Six characters reach just past the number: the carriage return after the 1 tells game 1 from
  // game 10 or 1207.
  EXPECT_EQ(ReadBytes("--help").substr(0, 6), "Nr. 1\r");

  // Reads the file the play call above wrote, so the order matters. Status 1 instead of the 2 that
  // a missing file gives shows that the file was found.
  const auto afterDashes = RunCli({"check", "--", "--help"});
  EXPECT_EQ(afterDashes.status, 1) << afterDashes.err;
  EXPECT_EQ(RunCli({"check", "--", "--seed"}).err,
            "zeilade-cli check: Die Datei \"--seed\" kann nicht geöffnet werden. Datei oder Ordner "
            "nicht gefunden\n");
}

// "kaputt" is neither a number nor a range, yet --help after it must win: status 0, the command's
// own usage on the output stream and nothing on the error stream.
TEST(HelpTexts, EveryCommandDescribesItselfEvenBesideAMistake) {
  for (const char* command : {"deal", "check", "hint", "play", "stats", "solve"}) {
    SCOPED_TRACE(command);
    const auto run = RunCli({command, "kaputt", "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind(std::string("Aufruf: zeilade-cli ") + command, 0), 0u) << run.out;
    EXPECT_EQ(run.err, "");
  }
  const auto overview = RunCli({"--help"});
  EXPECT_EQ(overview.status, 0);
  for (const char* command :
       {"deal N", "check DATEI", "hint (N | DATEI)", "play N", "stats A-B", "solve N|DATEI|A-B"})
    EXPECT_NE(overview.out.find(command), std::string::npos) << command;
}

}  // namespace
}  // namespace zeilade
