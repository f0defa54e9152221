#include <gtest/gtest.h>

#include <string>

#include "catalogue/statistics_texts.h"
#include "stats/game_tally.h"
#include "stats/statistics_location.h"

namespace zeilade {
namespace {

using stats::GameRow;
using stats::MoveKind;

struct TallyCase {
  const char* events;  // one letter per event, ten seconds apart (see Play)
  const char* rows;    // the rows handed over, in order
};

std::string Describe(const GameRow& row) {
  return std::to_string(row.number) + " " + catalogue::GameResultName(row.result) + " " +
         std::to_string(row.moves) + "/" + std::to_string(row.hints) + "/" +
         std::to_string(row.undos) + "/" + std::to_string(row.solutionMoves) + " " +
         std::to_string(row.startedAt) + "-" + std::to_string(row.endedAt) +
         (row.record.empty() ? "" : " [" + row.record + "]") + ";";
}

// S deal (game 1, then 2 …), m move by hand, h hint, l solution move,
// u undo, x judged unsolvable, W won, L left.
std::string Play(const std::string& events) {
  stats::GameTally tally;
  std::string rows;
  std::uint16_t number = 0;
  stats::Seconds now = 0;
  const auto take = [&](const std::optional<GameRow>& row) {
    if (row) rows += Describe(*row);
  };
  for (const char event : events) {
    now += 10;
    switch (event) {
      case 'S':
        take(tally.Start(++number, stats::GameSource::Clock, now));
        break;
      case 'm':
        tally.Move(MoveKind::ByHand, now);
        break;
      case 'h':
        tally.Move(MoveKind::Hint, now);
        break;
      case 'l':
        tally.Move(MoveKind::Solution, now);
        break;
      case 'u':
        tally.Undo();
        break;
      case 'x':
        tally.JudgeUnsolvable();
        break;
      case 'W':
        take(tally.Win("Nr. " + std::to_string(number), now));
        break;
      case 'L':
        take(tally.Leave(now));
        break;
    }
  }
  return rows;
}

class Tally : public ::testing::TestWithParam<TallyCase> {};

TEST_P(Tally, HandsOverTheRowOfEachPlayedGame) {
  EXPECT_EQ(Play(GetParam().events), GetParam().rows) << GetParam().events;
}

INSTANTIATE_TEST_SUITE_P(
    Events, Tally,
    ::testing::Values(
        // A game counts from its first move; its clock starts there too.
        TallyCase{"SL", ""}, TallyCase{"SuxL", ""}, TallyCase{"mhWL", ""},
        TallyCase{"SmhluL", "1 aufgegeben 3/1/1/1 20-60;"},
        // A new deal ends the game under way as left.
        TallyCase{"SmSmW", "1 aufgegeben 1/0/0/0 20-30;2 gewonnen 1/0/0/0 40-50 [Nr. 2];"},
        TallyCase{"SmxmL", "1 nicht mehr lösbar 2/0/0/0 20-50;"},
        // Taking a move back can make the game solvable again.
        TallyCase{"SmxuL", "1 aufgegeben 1/0/1/0 20-50;"},
        TallyCase{"SmxSmL", "1 nicht mehr lösbar 1/0/0/0 20-40;2 aufgegeben 1/0/0/0 50-60;"},
        // Nothing after a win belongs to it.
        TallyCase{"SmWmuLL", "1 gewonnen 1/0/0/0 20-30 [Nr. 1];"}));

struct FolderCase {
  const char* xdgDataHome;
  const char* home;
  const char* folder;
};

class Folder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(Folder, FollowsTheDataHomeAsQtDoes) {
  EXPECT_EQ(stats::StatisticsFolder(GetParam().xdgDataHome, GetParam().home).string(),
            GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, Folder,
    ::testing::Values(FolderCase{"/data", "/home/a", "/data/zeilade"},
                      FolderCase{"/data/", "/home/a", "/data/zeilade"},
                      FolderCase{nullptr, "/home/a", "/home/a/.local/share/zeilade"},
                      FolderCase{"", "/home/a", "/home/a/.local/share/zeilade"},
                      FolderCase{"relative", "/home/a", "relative/zeilade"},
                      FolderCase{nullptr, nullptr, "/.local/share/zeilade"}));

}  // namespace
}  // namespace zeilade
