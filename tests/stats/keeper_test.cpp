#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/statistics_texts.h"
#include "stats/statistics_keeper.h"
#include "stats_fixture.h"

namespace zeilade {
namespace {

using stats::GameResult;
using stats::GameRow;
using stats::GameSource;
using stats::MoveKind;
using stats::StatisticsKeeper;
using stats::StatisticsStore;

class Keeper : public testing::StatsFolder {
 protected:
  // Games 1207 won and 9 left, with an untouched deal of 5 in between.
  static void PlayTwoGames(StatisticsKeeper& keeper) {
    keeper.Start(1207, GameSource::File, 100);
    keeper.Move(MoveKind::Solution, 110);
    keeper.Move(MoveKind::Hint, 120);
    keeper.Win("Nr. 1207\n1.2 -> 1.1", 130);
    // No move follows this deal, so the next Start ends it without a row: three starts give two
    // stored games.
    keeper.Start(5, GameSource::Clock, 140);
    keeper.Start(9, GameSource::Chosen, 150);
    keeper.Move(MoveKind::ByHand, 160);
    keeper.Undo();
    keeper.Leave(170);
  }

  // A file with one game whose winning lines' page is overwritten; its bytes.
  std::string WriteDamagedFile() {
    {
      StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
      store.Record(testing::Won(1, 100));
    }
    const long page = std::stol(
        Sql(DatabasePath(), "SELECT rootpage FROM sqlite_schema WHERE name = 'winning_lines'"));
    std::string bytes = ReadBytes(DatabasePath().string());
    for (std::size_t i = 0; i < 4096; ++i)
      bytes[static_cast<std::size_t>(page - 1) * 4096 + i] = 'Z';
    WriteBytes(DatabasePath().string(), bytes);
    return bytes;
  }

  // Opens a second store while the keeper still lives, so a row shows up here only once it has
  // reached the file. The newest game comes first.
  std::vector<GameRow> Stored() { return StatisticsStore::OpenForPlay(Folder()).LastGames(10); }

  // The notice as the command line words it; empty when there is none.
  static std::string NoticeText(StatisticsKeeper& keeper) {
    const auto notice = keeper.TakeNotice();
    return notice ? catalogue::StatisticsNoticeText(*notice) : std::string();
  }
};

TEST_F(Keeper, RecordsAWonAndAnAbandonedGame) {
  StatisticsKeeper keeper(Folder());
  PlayTwoGames(keeper);
  EXPECT_TRUE(keeper.Active());
  EXPECT_EQ(NoticeText(keeper), "");
  const std::vector<GameRow> rows = Stored();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].number, 9);
  EXPECT_EQ(rows[0].result, GameResult::Abandoned);
  EXPECT_EQ(rows[0].undos, 1);
  EXPECT_EQ(rows[1].number, 1207);
  EXPECT_EQ(rows[1].result, GameResult::Won);
  EXPECT_EQ(rows[1].source, GameSource::File);
  EXPECT_EQ(rows[1].record, "Nr. 1207\n1.2 -> 1.1");
  EXPECT_EQ(keeper.Overview()->summary.played, 2);
}

TEST_F(Keeper, WithoutItsFolderTheGameGoesOnAndIsToldOnce) {
  WriteBytes((Folder() / "file").string(), "x");
  // A plain file stands where a parent folder is needed, so this path cannot be created.
  StatisticsKeeper keeper(Folder() / "file" / "zeilade");
  EXPECT_FALSE(keeper.Active());
  EXPECT_EQ(NoticeText(keeper).rfind("Ohne Statistik: Die Statistik \"", 0), 0u);
  EXPECT_EQ(NoticeText(keeper), "");
  PlayTwoGames(keeper);
  keeper.Reset();
  EXPECT_FALSE(keeper.Overview().has_value());
  EXPECT_EQ(NoticeText(keeper), "");
}

// Damage on a page opening alone would not read is found at the start:
// the player is told before the first game, and no game goes into the
// damaged file.
TEST_F(Keeper, DamageIsFoundAtTheStartBeforeAGameIsWritten) {
  const std::string bytes = WriteDamagedFile();

  StatisticsKeeper keeper(Folder());
  EXPECT_NE(NoticeText(keeper).find("beschädigt"), std::string::npos);
  PlayTwoGames(keeper);
  EXPECT_TRUE(keeper.Active());
  EXPECT_EQ(NoticeText(keeper), "");
  const std::vector<GameRow> rows = Stored();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].record, "Nr. 1207\n1.2 -> 1.1");
  std::vector<std::string> aside;
  for (const std::string& name : Names())
    if (name.rfind("statistik-defekt-", 0) == 0 && name.find(".sqlite") + 7 == name.size())
      aside.push_back(name);
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes((Folder() / aside.front()).string()), bytes);
}

// A keeper whose thread waits for Open touches no file before it, and loses
// no game finished meanwhile: Open writes them, and so do a Flush and the
// end of a keeper never opened. Damage is still found before they go in.
TEST_F(Keeper, OpenedLaterKeepsTheGamesFinishedBefore) {
  enum class Then { Open, Flush, End };
  for (const bool damaged : {false, true}) {
    for (const Then then : {Then::Open, Then::Flush, Then::End}) {
      SCOPED_TRACE(::testing::Message() << "damaged " << damaged << ", then " << int(then));
      for (const std::string& name : Names()) std::filesystem::remove_all(Folder() / name);
      if (damaged) WriteDamagedFile();
      const auto before = Names();
      {
        StatisticsKeeper keeper(Folder(), stats::KeeperThread::OwnOnOpen);
        PlayTwoGames(keeper);
        EXPECT_EQ(Names(), before) << "the file waits for Open";
        EXPECT_EQ(keeper.Waiting(), 2u);
        if (then == Then::Open) keeper.Open();
        if (then != Then::End) keeper.Flush();
        if (then != Then::End) {
          EXPECT_EQ(keeper.Waiting(), 0u);
          EXPECT_EQ(NoticeText(keeper).find("beschädigt") != std::string::npos, damaged);
        }
      }
      const std::vector<GameRow> rows = Stored();
      ASSERT_EQ(rows.size(), 2u) << "the damaged file's game went aside with it";
      EXPECT_EQ(rows[1].record, "Nr. 1207\n1.2 -> 1.1");
    }
  }
}

}  // namespace
}  // namespace zeilade
