/*
 * Damages, blocks, kills or starves the statistics database on purpose and checks what the store
 * does with it. The tests share a fixture with a folder of their own: each brings the files into a
 * bad state, by raw bytes, by SQL or by a child process, and then opens the store for play, for
 * reading or both. Opening for play may move a file aside and begin a new one, while opening for
 * reading must change nothing, so where a test tries both on a damaged file, reading comes first.
 * Three groups run one test body over a table of cases. The expected messages are the German texts
 * the player reads.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/statistics_texts.h"
#include "record/ordinary_user.h"
#include "stats/statistics_error.h"
#include "stats/statistics_store.h"
#include "stats_fixture.h"

namespace zeilade {
namespace {

using stats::StatisticsError;
using stats::StatisticsFault;
using stats::StatisticsStore;
using testing::Won;

// The using lines make these helpers public because the damage functions in the case table are not
// members and reach them through a Faults&.
class Faults : public testing::StatsFolder {
 public:
  using StatsFolder::ReadBytes;
  using StatsFolder::Sql;
  using StatsFolder::WriteBytes;

  // A store with two games, closed again.
  void TwoGames() {
    // The store closes when the function returns; with no connection left, SQLite has brought its
    // log back into the main file, so tests may copy or overwrite that one file. The two games get
    // the ids 1 and 2, which the full disk test relies on.
    StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
    store.Record(Won(1, 100));
    store.Record(testing::Lost(2, 5));
  }

 protected:
  // The names in the folder that hold the old file moved aside.
  std::vector<std::string> MovedAside() const {
    std::vector<std::string> names;
    // rfind with position 0 is a test for the beginning of the name. It lets through the moved
    // database and also any log moved along with it, so one move can give several names.
    for (const std::string& name : Names())
      if (name.rfind("statistik-defekt-", 0) == 0) names.push_back(name);
    return names;
  }
};

// The damage is a plain function pointer, so the lambdas in the table can capture nothing and get
// all they need as arguments. The name becomes the end of the test's name, where GoogleTest takes
// only letters, digits and underscores.
struct DamageCase {
  const char* name;
  void (*damage)(Faults& test, const std::filesystem::path& database);
};

class Damage : public Faults, public ::testing::WithParamInterface<DamageCase> {};

// Every kind of damage: the old bytes are kept under a new name, a new file
// takes the old one's place, the player is told once, and reading alone
// reports the damage without moving anything.
TEST_P(Damage, TheFileIsMovedAsideWholeAndANewOneMade) {
  GetParam().damage(*this, DatabasePath());
  // Taken before any store opens the file, as the measure for both later comparisons: reading must
  // leave these bytes in place, playing must keep them under the new name.
  const std::string damaged = ReadBytes(DatabasePath().string());

  // The case with a lone log has no database to read, so it goes straight to opening for play.
  if (std::filesystem::exists(DatabasePath())) {
    try {
      // Summary is asked as well as the opening, since damage behind a readable first page may
      // show only when a table is read.
      StatisticsStore::OpenForReading(Folder())->Summary();
      ADD_FAILURE() << "read a damaged file";
    } catch (const StatisticsError& error) {
      EXPECT_EQ(error.fault(), StatisticsFault::Damaged) << error.what();
    }
    EXPECT_EQ(ReadBytes(DatabasePath().string()), damaged);
    EXPECT_TRUE(MovedAside().empty());
  }

  std::filesystem::path movedAside;
  StatisticsStore store = StatisticsStore::OpenForPlay(Folder(), &movedAside);
  EXPECT_EQ(store.Summary().played, 0);
  store.Record(Won(3, 33));
  EXPECT_EQ(store.Summary().played, 1);

  const std::vector<std::string> aside = MovedAside();
  ASSERT_FALSE(aside.empty());
  // The moved database is named; its logs went along under that name.
  const std::string named = aside.front().substr(0, aside.front().find(".sqlite") + 7);
  // The cut above ends after the 7 characters of ".sqlite", so a log's name such as
  // "statistik-defekt-X.sqlite-wal" gives the name of its database, whichever of the two the
  // folder lists first.
  EXPECT_EQ(movedAside, Folder() / named);
  for (const std::string& name : aside) {
    EXPECT_EQ(name.rfind(named, 0), 0u) << name;
  }
  // Empty where there was no database, only a log: then there are no old bytes to compare.
  if (!damaged.empty()) {
    EXPECT_EQ(ReadBytes((Folder() / named).string()), damaged);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Damage,
    ::testing::Values(DamageCase{"NotADatabase",
                                 [](Faults& test, const std::filesystem::path& path) {
                                   // Plain text without the fixed header that every SQLite file
                                   // with content begins with.
                                   test.WriteBytes(path.string(), "Nr. 1207\n1.2 -> 1.1\n");
                                 }},
                      DamageCase{"AnotherProgramsDatabase",
                                 [](Faults& test, const std::filesystem::path& path) {
                                   // A sound SQLite file, but with none of the game's tables: it
                                   // has to be treated as damaged just like broken bytes.
                                   test.Sql(
                                       path,
                                       "CREATE TABLE notes(text); INSERT INTO notes VALUES ('x');");
                                 }},
                      DamageCase{"APageOverwritten",
                                 [](Faults& test, const std::filesystem::path& path) {
                                   test.TwoGames();
                                   std::string bytes = test.ReadBytes(path.string());
                                   // More than 12288 bytes, that is more than three pages of 4096,
                                   // so that there are pages behind the first one to overwrite.
                                   ASSERT_GT(bytes.size(), 3 * 4096u);
                                   // Page 2 onwards: the schema stays readable, the tables do not.
                                   for (std::size_t i = 4096; i < bytes.size(); ++i)
                                     bytes[i] = '\x5A';
                                   test.WriteBytes(path.string(), bytes);
                                 }},
                      DamageCase{"ALogWithoutItsDatabase",
                                 [](Faults& test, const std::filesystem::path& path) {
                                   test.WriteBytes(path.string() + "-wal", "old log");
                                 }}),
    [](const auto& kind) { return std::string(kind.param.name); });

// Damage far from what the lists read is found when the game opens the
// file, before a game goes in; reading alone reports it.
TEST_F(Faults, DamageDeepInTheFileIsFoundWhenTheGameOpensIt) {
  {
    // The block closes the store before the file is read as bytes; 200 games are enough to spread
    // the table over several pages.
    StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
    for (int i = 0; i < 200; ++i) store.Record(Won(static_cast<std::uint16_t>(i), 100));
  }
  // The oldest games' page: far from what the lists look at.
  const long page = std::stol(Sql(DatabasePath(),
                                  "SELECT pageno FROM dbstat WHERE name = 'games' AND "
                                  "pagetype = 'leaf' ORDER BY pageno LIMIT 1"));
  std::string bytes = ReadBytes(DatabasePath().string());
  // SQLite counts pages from 1, so page p begins at byte (p - 1) * 4096: page 5 at 16384. Exactly
  // one page is overwritten, the rest stays whole.
  for (std::size_t i = 0; i < 4096; ++i) bytes[static_cast<std::size_t>(page - 1) * 4096 + i] = 'Z';
  WriteBytes(DatabasePath().string(), bytes);

  try {
    // Going through every game must come upon the broken page, wherever it lies.
    StatisticsStore::OpenForReading(Folder())->ForEachGame([](const stats::GameRow&) {});
    ADD_FAILURE() << "read a damaged page";
  } catch (const StatisticsError& error) {
    EXPECT_EQ(error.fault(), StatisticsFault::Damaged);
  }
  std::filesystem::path movedAside;
  StatisticsStore store = StatisticsStore::OpenForPlay(Folder(), &movedAside);
  store.Record(Won(1, 10));
  EXPECT_EQ(store.Summary().played, 1);
  // Exactly one name: the database went aside alone, with no log beside it.
  ASSERT_EQ(MovedAside().size(), 1u);
  EXPECT_EQ(ReadBytes(movedAside.string()), bytes);
}

// A second game writing at the same moment: a write waits for it, a read
// does not (WAL), and both games land.
TEST_F(Faults, AnotherWriterIsWaitedForAndReadersGoOn) {
  StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
  store.Record(Won(1, 100));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DatabasePath().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, and the insert stays uncommitted, so from here
  // on the store finds another writer at work.
  ASSERT_EQ(sqlite3_exec(other,
                         "BEGIN IMMEDIATE; INSERT INTO games(game_number, source, started_at, "
                         "ended_at, result, moves, hints, undos, solution_moves) VALUES "
                         "(2, 'clock', 0, 1, 'abandoned', 3, 0, 0, 0);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(store.Summary().played, 1);  // the other's game is not committed yet
  // Commits after 300 ms from a second thread, because the main thread is by then held up in
  // Record. Until the join, only this thread uses the other connection.
  std::thread committer([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  // Has to wait for the lock and succeed; if it gave up at once on a busy database, the game would
  // be lost.
  store.Record(Won(3, 90));
  // The join comes before the close, or the connection could be closed under the running COMMIT.
  committer.join();
  sqlite3_close(other);
  // One game from before, one from the other connection and one that waited make 3.
  EXPECT_EQ(store.Summary().played, 3);
}

// Two moves so close together are likely to ask for the same name with the same time in it; the
// second must not replace the first.
TEST_F(Faults, TwoDamagedFilesInOneSecondBothStay) {
  for (const char* text : {"first", "second"}) {
    // In the second round this overwrites the new database that the first round has just made. The
    // store opened below is a temporary, closed again at the end of its statement.
    WriteBytes(DatabasePath().string(), text);
    StatisticsStore::OpenForPlay(Folder());
  }
  const std::vector<std::string> aside = MovedAside();
  ASSERT_EQ(aside.size(), 2u);
  // Compared by content as a set, since the order of the names need not tell which file came
  // first.
  std::set<std::string> kept;
  for (const std::string& name : aside) kept.insert(ReadBytes((Folder() / name).string()));
  EXPECT_EQ(kept, (std::set<std::string>{"first", "second"}));
}

// Root may write anywhere; the player meets these as an ordinary user.
TEST_F(Faults, AReadOnlyFolderRefusesWritingButStillReads) {
  TwoGames();
  // 0755 leaves writing to the folder's owner; others may list it and read in it.
  std::filesystem::permissions(Folder(), std::filesystem::perms(0755));
  const std::string before = ReadBytes(DatabasePath().string());
  // Both attempts are told in one string, so a single comparison checks the kind of fault, the
  // player's text and the number of games still readable.
  const std::string answer = testing::AsOrdinaryUser([&] {
    std::string seen;
    try {
      StatisticsStore::OpenForPlay(Folder());
      seen = "opened for play; ";
    } catch (const StatisticsError& error) {
      seen = std::string(error.fault() == StatisticsFault::ReadOnly ? "read-only: " : "other: ") +
             catalogue::StatisticsErrorText(error) + "; ";
    }
    try {
      seen +=
          "played " + std::to_string(StatisticsStore::OpenForReading(Folder())->Summary().played);
    } catch (const StatisticsError& error) {
      seen += catalogue::StatisticsErrorText(error);
    }
    return seen;
  });
  EXPECT_EQ(answer, "read-only: Die Statistik \"" + DatabasePath().string() +
                        "\" kann nicht geschrieben werden. Zugriff verweigert; played 2");
  EXPECT_EQ(ReadBytes(DatabasePath().string()), before);
}

TEST_F(Faults, AFolderThatCannotBeMadeIsTold) {
  // An ordinary file in the middle of the path makes creating the folder fail with ENOTDIR,
  // whoever runs the test, root included.
  WriteBytes((Folder() / "file").string(), "x");
  try {
    StatisticsStore::OpenForPlay(Folder() / "file" / "zeilade");
    ADD_FAILURE() << "opened";
  } catch (const StatisticsError& error) {
    EXPECT_EQ(error.fault(), StatisticsFault::CannotOpen);
    EXPECT_EQ(error.systemError(), ENOTDIR);
    EXPECT_NE(catalogue::StatisticsErrorText(error).find("Ein Teil des Pfades ist kein Ordner"),
              std::string::npos)
        << error.what();
  }
}

// A child records games in a loop and tells the parent, through a pipe,
// the id of each game once Record has returned. `limit` runs the child under
// a file size limit (a full disk); otherwise the parent kills it with
// SIGKILL `delay` after it reported `killAfterGames` games, most likely in
// the middle of the next one. Returns the ids the child reported.
std::set<std::int64_t> WriteInAChild(const std::filesystem::path& folder, rlim_t limit,
                                     int killAfterGames, std::chrono::microseconds delay,
                                     std::string* lastError) {
  int channel[2];
  if (::pipe(channel) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    // The leading E tells an error line from the lines with ids, which begin with a digit.
    std::string message = "E";
    try {
      // Opened after the fork, because an SQLite connection must not be carried over into a child
      // process.
      StatisticsStore store = StatisticsStore::OpenForPlay(folder);
      // SIGXFSZ is ignored above, so a write beyond the limit fails with EFBIG instead of ending
      // the child, and the store meets a failed write. The limit counts for each file by itself,
      // the log included.
      if (limit) {
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
      }
      // Has no end of its own: an exception from the store or the parent's SIGKILL ends it.
      for (int i = 0;; ++i) {
        stats::GameRow row = Won(static_cast<std::uint16_t>(i), 100 + i % 50);
        // Adds 0 to 5400 characters in steps of 900, so some rows are longer than a page of 4096
        // bytes and a kill can fall into writes of different sizes.
        row.record.append(std::string(static_cast<std::size_t>(i % 7) * 900, '1'));
        const std::int64_t id = store.Record(row);
        // Sent only after Record has returned, so each id the parent reads stands for a game the
        // store has promised to keep. What is already in the pipe outlives the child.
        const std::string line = std::to_string(id) + "\n";
        if (::write(channel[1], line.data(), line.size()) < 0) ::_exit(3);
      }
    } catch (const StatisticsError& error) {
      message += catalogue::StatisticsErrorText(error);
    } catch (...) {
      message += "(not a StatisticsError)";
    }
    message += "\n";
    // _exit leaves the child without running the test program's exit handlers or flushing output
    // buffers copied by the fork.
    if (::write(channel[1], message.data(), message.size()) < 0) ::_exit(3);
    ::_exit(0);
  }
  ::close(channel[1]);
  // The parent has closed its own write end above; otherwise read would not report the end after
  // the child is gone, and the loop below would wait for ever.
  std::string text;
  char chunk[4096];
  // With a limit the child ends through its own error, so the kill counts as done from the start.
  bool killed = limit != 0;
  // Reads on to the end of the pipe even after the kill, so that ids sent during the delay count
  // as promised too.
  for (ssize_t got; (got = ::read(channel[0], chunk, sizeof chunk)) > 0;) {
    text.append(chunk, static_cast<std::size_t>(got));
    if (!killed && std::count(text.begin(), text.end(), '\n') >= killAfterGames) {
      std::this_thread::sleep_for(delay);
      ::kill(child, SIGKILL);
      killed = true;
    }
  }
  ::close(channel[0]);
  ::waitpid(child, nullptr, 0);
  std::set<std::int64_t> ids;
  std::size_t start = 0;
  // Takes only lines closed by a newline: "12\n13\n1" gives 12 and 13, and the cut-off rest is
  // dropped, not taken for game 1.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = text.substr(start, end - start);
    if (!line.empty() && line[0] == 'E')
      *lastError = line.substr(1);
    else if (!line.empty())
      ids.insert(std::stoll(line));
  }
  return ids;
}

// Opens for play, not for reading, so the store's own test for damage runs on the file and would
// move it aside if it failed.
std::set<std::int64_t> StoredIds(const std::filesystem::path& folder) {
  std::set<std::int64_t> ids;
  StatisticsStore store = StatisticsStore::OpenForPlay(folder);
  store.ForEachGame([&](const stats::GameRow& row) { ids.insert(row.id); });
  return ids;
}

TEST_F(Faults, AKilledWriterLeavesAWholeFileWithEveryCommittedGame) {
  std::mt19937 random(20261216);
  std::set<std::int64_t> committed;
  // All rounds use the same folder, so each child goes on with the file that the kill before left
  // behind.
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    std::string error;
    // The kill falls after 1 to 20 reported games and a further 0 to 7999 microseconds; the fixed
    // seed repeats these numbers, though not the exact moment of the kill.
    const int games = 1 + static_cast<int>(random() % 20);
    const auto delay = std::chrono::microseconds(random() % 8'000);
    const std::set<std::int64_t> reported = WriteInAChild(Folder(), 0, games, delay, &error);
    // A killed child sends no error line; text here means that the store failed before the kill.
    EXPECT_EQ(error, "");
    // Gathered over the rounds, so a later round also notices the loss of a game from an earlier
    // one.
    committed.insert(reported.begin(), reported.end());
    EXPECT_EQ(Sql(DatabasePath(), "PRAGMA integrity_check"), "ok");
    const std::set<std::int64_t> stored = StoredIds(Folder());
    // Checked in one direction only: the file may hold a game more than was reported, if the kill
    // came between the commit and the write to the pipe.
    for (std::int64_t id : committed) EXPECT_TRUE(stored.count(id)) << "lost game " << id;
    EXPECT_TRUE(MovedAside().empty());
  }
  // Eight rounds with at least one game each give 8 already; more shows that kills also fell later
  // in a run.
  EXPECT_GT(committed.size(), 8u);
}

TEST_F(Faults, AFullDiskStopsWritingButLosesNoGame) {
  TwoGames();
  std::string error;
  // Leaves 64 KiB of room above the present size, so the child can open the store and write before
  // the limit stops it. The 0 games and the empty delay have no effect when a limit is set.
  const std::set<std::int64_t> reported = WriteInAChild(
      Folder(), std::filesystem::file_size(DatabasePath()) + 64 * 1024, 0, {}, &error);
  EXPECT_NE(error.find("Die Statistik \""), std::string::npos) << error;
  EXPECT_EQ(Sql(DatabasePath(), "PRAGMA integrity_check"), "ok");
  const std::set<std::int64_t> stored = StoredIds(Folder());
  // The ids of the two games recorded before the disk was full.
  EXPECT_TRUE(stored.count(1) && stored.count(2));
  for (std::int64_t id : reported) EXPECT_TRUE(stored.count(id)) << "lost game " << id;
}

// An empty tail means the database's own name; "-wal" and "-shm" mean the log and the index that
// SQLite keeps beside it.
struct RefusalCase {
  const char* name;
  void (*make)(const std::filesystem::path& database);
  std::string reason;   // as the player reads it
  const char* refused;  // the tail of the name the message is about
};

class Refusals : public Faults, public ::testing::WithParamInterface<RefusalCase> {};

// What is no ordinary file under one of the names is refused by playing and
// by reading alike, with its true reason, and stays as it is: nothing moved
// aside, no log made beside it (never a "/dev/null-journal").
TEST_P(Refusals, NoOrdinaryFileIsRefusedWithItsReasonAndLeftAlone) {
  GetParam().make(DatabasePath());
  // Listed after the obstacle is made, so the list contains it and shows both a removal and an
  // addition.
  const std::vector<std::string> before = Names();
  const std::string named = DatabasePath().string() + GetParam().refused;
  for (const bool forPlay : {true, false}) {
    SCOPED_TRACE(forPlay);
    try {
      if (forPlay)
        StatisticsStore::OpenForPlay(Folder());
      else
        StatisticsStore::OpenForReading(Folder());
      ADD_FAILURE() << "opened";
    } catch (const StatisticsError& error) {
      EXPECT_EQ(catalogue::StatisticsErrorText(error),
                "Die Statistik \"" + named + "\" kann nicht geöffnet werden. " + GetParam().reason);
    }
    // Checked after each of the two attempts, so a change made by playing is not blamed on
    // reading.
    EXPECT_EQ(Names(), before);
  }
  for (const char* tail : {"-journal", "-wal", "-shm"})
    EXPECT_FALSE(std::filesystem::exists(std::string("/dev/null") + tail)) << tail;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Refusals,
    ::testing::Values(
        RefusalCase{"ALinkToADevice",
                    [](const std::filesystem::path& path) {
                      std::filesystem::create_symlink("/dev/null", path);
                    },
                    "Das ist keine gewöhnliche Datei", ""},
        RefusalCase{"APipe",
                    [](const std::filesystem::path& path) { ::mkfifo(path.c_str(), 0600); },
                    "Das ist keine gewöhnliche Datei", ""},
        RefusalCase{
            "AFolder",
            [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
            "Der Name bezeichnet einen Ordner", ""},
        RefusalCase{"AFolderForTheIndex",
                    [](const std::filesystem::path& path) {
                      // A real database comes first, so that only the index is at fault. The
                      // temporary store is closed at the end of the statement and SQLite clears
                      // its index away, which leaves the name free for the folder.
                      StatisticsStore::OpenForPlay(path.parent_path()).Record(Won(1, 10));
                      std::filesystem::create_directory(path.string() + "-shm");
                    },
                    "Der Name bezeichnet einen Ordner", "-shm"},
        RefusalCase{"APipeForTheLog",
                    [](const std::filesystem::path& path) {
                      // As with the index: the log's name must be free again, or mkfifo would fail
                      // because the name exists.
                      StatisticsStore::OpenForPlay(path.parent_path()).Record(Won(1, 10));
                      ::mkfifo((path.string() + "-wal").c_str(), 0600);
                    },
                    "Das ist keine gewöhnliche Datei", "-wal"},
        RefusalCase{"ALoopOfLinks",
                    [](const std::filesystem::path& path) {
                      // The two links point at each other, so following either one ends in ELOOP
                      // and not at a file.
                      std::filesystem::create_symlink(path.string() + "-loop", path);
                      std::filesystem::create_symlink(path, path.string() + "-loop");
                    },
                    "Die symbolischen Verknüpfungen bilden eine Schleife", ""}),
    [](const auto& kind) { return std::string(kind.param.name); });

struct OldFileCase {
  const char* name;
  const char* sql;
  bool movedAside;
  const char* reading;  // what the command line says of it, before the game opened it
};

class OldFiles : public Faults, public ::testing::WithParamInterface<OldFileCase> {};

// A file of ours at version 0 is converted when it holds nothing, and
// moved aside when it holds tables no version of the game made; either
// way the game starts with working statistics, at this start and the next.
TEST_P(OldFiles, AreConvertedOrMovedAsideNeverAFailureAtEveryStart) {
  // These statements return no rows, so any text in the answer would mean that the old file was
  // not made as intended.
  ASSERT_EQ(Sql(DatabasePath(), GetParam().sql), "");
  try {
    StatisticsStore::OpenForReading(Folder())->Summary();
    // Reached when reading succeeds, which is right only for a case with an empty text; both cases
    // below expect a message, so for them getting here is a failure.
    EXPECT_STREQ(GetParam().reading, "");
  } catch (const StatisticsError& error) {
    EXPECT_EQ(catalogue::StatisticsErrorText(error),
              "Die Statistik \"" + DatabasePath().string() + "\" " + GetParam().reading);
  }
  // The first start converts or replaces the file and counts 1 game; the second must find that
  // file usable and count 2, which it could not after another move aside.
  for (int start = 0; start < 2; ++start) {
    StatisticsStore store = StatisticsStore::OpenForPlay(Folder());
    store.Record(Won(3, 33));
    EXPECT_EQ(store.Summary().played, start + 1);
  }
  EXPECT_EQ(MovedAside().empty(), !GetParam().movedAside);
}

// Both cases carry the same application id and leave the version at SQLite's default of 0, so the
// table alone decides between converting and moving aside.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OldFiles,
    ::testing::Values(OldFileCase{"OursButEmpty", "PRAGMA application_id = 1514946884;", false,
                                  "hat ein älteres Format; das Spiel wandelt sie beim nächsten "
                                  "Start um"},
                      OldFileCase{"OursWithTablesButNoVersion",
                                  "PRAGMA application_id = 1514946884; CREATE TABLE games(id "
                                  "INTEGER PRIMARY KEY, moves INTEGER);",
                                  true, "ist beschädigt"}),
    [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace zeilade
