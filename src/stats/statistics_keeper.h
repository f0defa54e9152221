#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "stats/game_tally.h"
#include "stats/statistics_error.h"
#include "stats/statistics_notice.h"
#include "stats/statistics_sink.h"
#include "stats/statistics_store.h"

namespace zeilade::stats {

// Where the keeper writes: on a thread of its own, so a file another
// program holds, a slow disk or the check of a large file never stops the
// window; on one started by Open, so that opening the file waits until the
// window has been seen; or at once on the caller's thread (the tests).
enum class KeeperThread { Own, OwnOnOpen, Caller };

// At most this many finished games wait in memory while the file cannot be
// written; a game beyond them is not kept. With winning lines of at most
// 500 moves (about 7 KB) that is under 8 MB.
inline constexpr std::size_t kMostWaitingGames = 1000;

// How long the dialog waits to read the file: never long enough for the
// window to be seen to stop.
inline constexpr int kDialogBusyMilliseconds = 50;

// What the window holds for its statistics: the tally of the game under
// way and the writer its rows go to. No fault of the file ever reaches the
// game. A finished game waits in memory until it is written; a write that
// fails (the file held by another program, a full disk, a file that cannot
// be opened) is tried again at the next finished game, with every game
// waiting, and the player is told once when the statistics stop and once
// when they come back. Damage is looked for when the file is opened, before
// a game goes in: a damaged file is moved aside and a new one made.
class StatisticsKeeper final : public StatisticsSink {
 public:
  // Opens (or makes) the statistics in `folder` for play: at once, or on
  // the keeper's thread (with OwnOnOpen, once Open is called).
  // `busyMilliseconds`: how long a write waits for another program.
  explicit StatisticsKeeper(std::filesystem::path folder,
                            KeeperThread thread = KeeperThread::Caller,
                            int busyMilliseconds = kWriterBusyMilliseconds);
  // Tries once more to write what waits, then ends the thread.
  ~StatisticsKeeper() override;
  // With OwnOnOpen, starts the keeper's thread, which opens and checks the
  // file first; until then finished games wait in memory. Once is enough;
  // nothing for the other kinds.
  void Open();
  StatisticsKeeper(const StatisticsKeeper&) = delete;
  StatisticsKeeper& operator=(const StatisticsKeeper&) = delete;

  void Start(std::uint16_t number, GameSource source, Seconds now) override;
  void MarkDaily(std::int64_t day) override { tally_.MarkDaily(day); }
  void MarkHelped() override { tally_.MarkHelped(); }
  void Move(MoveKind kind, Seconds now) override;
  void Undo() override { tally_.Undo(); }
  void JudgeUnsolvable() override { tally_.JudgeUnsolvable(); }
  void Win(std::string record, Seconds now) override;
  void Leave(Seconds now) override;

  // False while the statistics cannot be written.
  bool Active() const;
  // How many finished games wait to be written.
  std::size_t Waiting() const;
  // What to tell the player, each once, oldest first; nothing when all
  // were taken.
  std::optional<StatisticsNotice> TakeNotice() override;
  // Called (on the keeper's thread) whenever a notice comes up. Set an
  // empty one before the listener goes.
  void SetNoticeListener(std::function<void()> listener);

  // For the dialog, read on the caller's thread, waiting at most
  // kDialogBusyMilliseconds for the file; nothing when the file could not
  // be read (a notice says why, unless the statistics are off already). A
  // file the writer has not made or converted yet reads as no games.
  std::optional<StatisticsOverview> Overview();
  // Forgets every game, the waiting ones too.
  void Reset();

  // Waits until every write asked for so far was tried (opening the file
  // first, where Open was not called yet).
  void Flush();

 private:
  void Keep(const std::optional<GameRow>& row);
  // Asks for an attempt: on the keeper's thread, or here and now.
  void Wake();
  void Run();
  // One attempt to bring the file up to date; on the writing thread only.
  void Attempt();
  void Note(StatisticsNotice notice);
  void Fail(const StatisticsError& error);
  void Succeed(std::int64_t written);

  const std::filesystem::path folder_;
  const KeeperThread threadKind_;
  const int busyMilliseconds_;
  GameTally tally_;  // the caller's thread only

  // The writing thread's own.
  std::optional<StatisticsStore> store_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<GameRow> waiting_;
  std::deque<StatisticsNotice> notices_;
  std::function<void()> listener_;
  bool resetWanted_ = false;
  bool replaceWanted_ = false;
  bool failing_ = false;
  bool asked_ = false;    // an attempt is asked for
  bool running_ = false;  // an attempt is under way
  bool stopping_ = false;
  std::thread thread_;  // the caller's thread only
};

}  // namespace zeilade::stats
