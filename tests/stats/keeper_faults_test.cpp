// The keeper against faults that come and go: a file another program holds,
// a full disk, a read-only disk. Nothing finished is lost while they last,
// and the statistics come back when they go.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/statistics_texts.h"
#include "stats/statistics_keeper.h"
#include "stats_fixture.h"

namespace zeilade {
namespace {

using stats::GameSource;
using stats::KeeperThread;
using stats::MoveKind;
using stats::StatisticsKeeper;
using stats::StatisticsStore;

// A second process that takes the file's write lock and holds it until
// Release(); the lock is taken when the constructor returns.
class LockHolder {
 public:
  explicit LockHolder(const std::filesystem::path& database) {
    int ready[2];
    if (::pipe(ready) != 0 || ::pipe(release_) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      sqlite3* db = nullptr;
      char answer = 'n';
      if (sqlite3_open(database.c_str(), &db) == SQLITE_OK &&
          sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK)
        answer = 'y';
      if (::write(ready[1], &answer, 1) != 1) ::_exit(3);
      char go;
      if (::read(release_[0], &go, 1) < 0) ::_exit(3);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      ::_exit(0);
    }
    char answer = 'n';
    if (::read(ready[0], &answer, 1) != 1) answer = 'n';
    held_ = answer == 'y';
    ::close(ready[0]);
    ::close(ready[1]);
  }
  ~LockHolder() { Release(); }
  bool held() const { return held_; }
  void Release() {
    if (child_ <= 0) return;
    if (::write(release_[1], "g", 1) != 1) ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
    child_ = 0;
  }

 private:
  pid_t child_ = 0;
  int release_[2] = {-1, -1};
  bool held_ = false;
};

class KeeperFaults : public testing::StatsFolder {
 protected:
  // One game with `moves` moves, left for the next.
  static void PlayOne(StatisticsKeeper& keeper, std::uint16_t number, int moves = 3) {
    keeper.Start(number, GameSource::Chosen, 1000 + number);
    for (int i = 0; i < moves; ++i) keeper.Move(MoveKind::ByHand, 1000 + number);
    keeper.Leave(1001 + number);
  }

  std::vector<std::uint16_t> StoredNumbers() {
    std::vector<std::uint16_t> numbers;
    StatisticsStore::OpenForReading(Folder())->ForEachGame(
        [&](const stats::GameRow& row) { numbers.push_back(row.number); });
    return numbers;
  }

  static std::vector<std::string> Notices(StatisticsKeeper& keeper) {
    std::vector<std::string> texts;
    while (const auto notice = keeper.TakeNotice())
      texts.push_back(catalogue::StatisticsNoticeText(*notice));
    return texts;
  }

  void MakeFile() { StatisticsStore::OpenForPlay(Folder()).Record(testing::Lost(1, 1)); }
};

// The window's keeper writes on its own thread: with the lock held for as
// long as it takes, every call returns, the games wait, and they go in
// once the lock is free, without a word to the player.
TEST_F(KeeperFaults, AHeldLockNeverHoldsUpTheCaller) {
  MakeFile();
  LockHolder holder(DatabasePath());
  ASSERT_TRUE(holder.held());
  // Longer than any test run: a call that waited for it would never return.
  StatisticsKeeper keeper(Folder(), KeeperThread::Own, 3'600'000);
  for (std::uint16_t number = 10; number < 13; ++number) PlayOne(keeper, number);
  EXPECT_TRUE(keeper.Overview().has_value()) << "a reader never waits for a writer";
  EXPECT_GE(keeper.Waiting(), 2u);
  holder.Release();
  keeper.Flush();
  EXPECT_EQ(keeper.Waiting(), 0u);
  EXPECT_EQ(StoredNumbers(), (std::vector<std::uint16_t>{1, 10, 11, 12}));
  EXPECT_TRUE(Notices(keeper).empty());
}

// A write that waited in vain is told once; the games wait in memory and
// go in, in order, at the first game after the lock is free.
TEST_F(KeeperFaults, AWriteThatFailedIsTriedAgainAtTheNextGame) {
  MakeFile();
  LockHolder holder(DatabasePath());
  ASSERT_TRUE(holder.held());
  StatisticsKeeper keeper(Folder(), KeeperThread::Caller, 20);
  PlayOne(keeper, 10);
  EXPECT_FALSE(keeper.Active());
  EXPECT_EQ(Notices(keeper),
            std::vector<std::string>{"Ohne Statistik: Die Statistik \"" + DatabasePath().string() +
                                     "\" wird gerade von einem anderen Programm geschrieben"});
  PlayOne(keeper, 11);
  EXPECT_EQ(keeper.Waiting(), 2u);
  EXPECT_TRUE(Notices(keeper).empty()) << "told once";
  holder.Release();
  PlayOne(keeper, 12);
  EXPECT_TRUE(keeper.Active());
  EXPECT_EQ(keeper.Waiting(), 0u);
  EXPECT_EQ(StoredNumbers(), (std::vector<std::uint16_t>{1, 10, 11, 12}));
  EXPECT_EQ(Notices(keeper), std::vector<std::string>{"Die Statistik wird wieder geführt; die "
                                                      "Spiele seither sind eingetragen"});
}

TEST_F(KeeperFaults, AtMostTheBoundWaitsInMemory) {
  MakeFile();
  LockHolder holder(DatabasePath());
  StatisticsKeeper keeper(Folder(), KeeperThread::Caller, 0);
  for (std::size_t i = 0; i < stats::kMostWaitingGames + 5; ++i)
    PlayOne(keeper, static_cast<std::uint16_t>(i + 2));
  EXPECT_EQ(keeper.Waiting(), stats::kMostWaitingGames);
  holder.Release();
  PlayOne(keeper, 9999);
  EXPECT_EQ(StoredNumbers().size(), 1 + stats::kMostWaitingGames);
}

// Runs `body` in a child with a tmpfs of `kilobytes` mounted on `folder`, in
// a mount namespace of its own, so the mount goes with the child whatever
// happens. Returns what the body returned, or "(no mount)" where the system
// allows none (not root, no namespaces).
std::string OnASmallDisk(const std::filesystem::path& folder, int kilobytes,
                         const std::function<std::string()>& body) {
  int channel[2];
  if (::pipe(channel) != 0) return "(no pipe)";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    std::string answer = "(no mount)";
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0) {
      try {
        answer = body();
      } catch (const std::exception& error) {
        answer = std::string("(exception) ") + error.what();
      }
    }
    if (::write(channel[1], answer.data(), answer.size()) < 0) ::_exit(3);
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string text;
  char chunk[4096];
  for (ssize_t got; (got = ::read(channel[0], chunk, sizeof chunk)) > 0;)
    text.append(chunk, static_cast<std::size_t>(got));
  ::close(channel[0]);
  ::waitpid(child, nullptr, 0);
  return text;
}

// Fills the disk with a file of its own until no byte more fits.
void FillDisk(const std::filesystem::path& filler) {
  std::ofstream out(filler, std::ios::binary);
  const std::string block(4096, 'f');
  while (out.write(block.data(), block.size()) && out.flush()) {
  }
  for (int i = 0; i < 4096 && out; ++i) out.put('f').flush();
}

// A full disk stops the writing, not the game; the games wait and go in
// once space is free, and the file stays whole throughout.
TEST_F(KeeperFaults, AFullDiskLosesNoGameAndTheStatisticsComeBack) {
  const std::filesystem::path disk = Folder() / "disk";
  std::filesystem::create_directories(disk);
  const std::string answer = OnASmallDisk(disk, 1024, [&] {
    std::string seen;
    StatisticsKeeper keeper(disk, KeeperThread::Caller);
    PlayOne(keeper, 1);
    FillDisk(disk / "filler");
    for (std::uint16_t number = 2; number < 40 && keeper.Active(); ++number)
      PlayOne(keeper, number, 400);
    seen += keeper.Active() ? "still writing; " : "stopped; ";
    for (const std::string& notice : Notices(keeper)) seen += notice + "; ";
    const std::size_t waiting = keeper.Waiting();
    PlayOne(keeper, 50);
    seen += "waiting " + std::to_string(keeper.Waiting() - waiting) + " more; ";
    std::filesystem::remove(disk / "filler");
    PlayOne(keeper, 51);
    for (const std::string& notice : Notices(keeper)) seen += notice + "; ";
    seen += "waiting " + std::to_string(keeper.Waiting()) + "; ";
    seen += "check " + testing::StatsSql(disk / "statistik.sqlite", "PRAGMA integrity_check");
    std::int64_t played = StatisticsStore::OpenForReading(disk)->Summary().played;
    seen += "; played " + std::to_string(played) + " of " + std::to_string(waiting + 3);
    return seen;
  });
  if (answer == "(no mount)") GTEST_SKIP() << "no tmpfs can be mounted here";
  const std::string path = (disk / "statistik.sqlite").string();
  EXPECT_EQ(answer.rfind("stopped; Ohne Statistik: Die Statistik \"" + path +
                             "\" kann nicht geschrieben werden. Nicht genügend Speicherplatz auf "
                             "dem Datenträger; waiting 1 more; Die Statistik wird wieder geführt; "
                             "die Spiele seither sind eingetragen; waiting 0; check ok; played ",
                         0),
            0u)
      << answer;
  const std::size_t at = answer.rfind("played ");
  const std::string counts = answer.substr(at + 7);
  EXPECT_EQ(counts.substr(0, counts.find(' ')), counts.substr(counts.rfind(' ') + 1)) << answer;
}

// A disk full before the file is even made: the games wait, and go in
// once there is room.
TEST_F(KeeperFaults, ADiskFullFromTheStartLosesNoGame) {
  const std::filesystem::path disk = Folder() / "disk";
  std::filesystem::create_directories(disk);
  const std::string answer = OnASmallDisk(disk, 256, [&] {
    FillDisk(disk / "filler");
    // As the window has it: on the keeper's own thread.
    StatisticsKeeper keeper(disk, KeeperThread::Own);
    keeper.Flush();
    std::string seen = keeper.Active() ? "writing; " : "stopped; ";
    PlayOne(keeper, 1);
    PlayOne(keeper, 2);
    keeper.Flush();
    seen += "waiting " + std::to_string(keeper.Waiting()) + "; ";
    std::filesystem::remove(disk / "filler");
    PlayOne(keeper, 3);
    keeper.Flush();
    for (const std::string& notice : Notices(keeper)) seen += notice + "; ";
    seen += "waiting " + std::to_string(keeper.Waiting()) + "; played " +
            std::to_string(StatisticsStore::OpenForReading(disk)->Summary().played);
    return seen;
  });
  if (answer == "(no mount)") GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(answer, "stopped; waiting 2; Ohne Statistik: Die Statistik \"" +
                        (disk / "statistik.sqlite").string() +
                        "\" kann nicht geschrieben werden. Nicht genügend Speicherplatz auf dem "
                        "Datenträger; Die Statistik wird wieder geführt; die Spiele seither sind "
                        "eingetragen; waiting 0; played 3");
}

// Left by a game on a full disk: its log and index, not yet checkpointed.
// The command line reads them all the same.
TEST_F(KeeperFaults, AFullDiskWithTheLogLeftBehindIsStillRead) {
  const std::filesystem::path disk = Folder() / "disk";
  std::filesystem::create_directories(disk);
  const std::string answer = OnASmallDisk(disk, 2048, [&] {
    {
      StatisticsStore store = StatisticsStore::OpenForPlay(disk);
      for (std::uint16_t number = 1; number <= 20; ++number) store.Record(testing::Won(number, 50));
      FillDisk(disk / "filler");
    }
    std::string seen;
    for (const char* tail : {"-wal", "-shm"})
      seen += std::filesystem::exists(disk / (std::string("statistik.sqlite") + tail)) ? "kept "
                                                                                       : "gone ";
    try {
      seen += "played " + std::to_string(StatisticsStore::OpenForReading(disk)->Summary().played);
    } catch (const stats::StatisticsError& error) {
      seen += catalogue::StatisticsErrorText(error);
    }
    return seen;
  });
  if (answer == "(no mount)") GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(answer, "kept kept played 20");
}

// A disk mounted read-only is told as such when playing, and still read.
TEST_F(KeeperFaults, AReadOnlyDiskIsToldByItsReason) {
  const std::filesystem::path disk = Folder() / "disk";
  std::filesystem::create_directories(disk);
  const std::string answer = OnASmallDisk(disk, 1024, [&] {
    { StatisticsStore::OpenForPlay(disk).Record(testing::Won(5, 50)); }
    if (::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return std::string("(no remount)");
    StatisticsKeeper keeper(disk, KeeperThread::Caller);
    std::string seen;
    for (const std::string& notice : Notices(keeper)) seen += notice + "; ";
    seen += "played " + std::to_string(StatisticsStore::OpenForReading(disk)->Summary().played);
    return seen;
  });
  if (answer == "(no mount)") GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(answer, "Ohne Statistik: Die Statistik \"" + (disk / "statistik.sqlite").string() +
                        "\" kann nicht geschrieben werden. Der Datenträger ist schreibgeschützt; "
                        "played 1");
}

}  // namespace
}  // namespace zeilade
