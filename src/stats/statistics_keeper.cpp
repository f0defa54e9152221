#include "stats/statistics_keeper.h"

#include <utility>

namespace zeilade::stats {
namespace {

// At most this many notices wait to be read; a flood of them says no more.
constexpr std::size_t kMostNotices = 8;

}  // namespace

StatisticsKeeper::StatisticsKeeper(std::filesystem::path folder, KeeperThread thread,
                                   int busyMilliseconds)
    : folder_(std::move(folder)), threadKind_(thread), busyMilliseconds_(busyMilliseconds) {
  // The file is opened and checked first, before any game is written.
  if (threadKind_ == KeeperThread::Own) {
    asked_ = true;
    thread_ = std::thread([this] { Run(); });
  } else if (threadKind_ == KeeperThread::OwnOnOpen) {
    asked_ = true;
  } else {
    Attempt();
  }
}

StatisticsKeeper::~StatisticsKeeper() {
  if (threadKind_ == KeeperThread::Caller) return;
  if (!thread_.joinable()) {
    // Never opened: the games that wait get their one attempt here.
    Attempt();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    asked_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void StatisticsKeeper::Open() {
  if (threadKind_ != KeeperThread::OwnOnOpen || thread_.joinable()) return;
  thread_ = std::thread([this] { Run(); });
}

void StatisticsKeeper::Start(std::uint16_t number, GameSource source, Seconds now) {
  Keep(tally_.Start(number, source, now));
}

void StatisticsKeeper::Move(MoveKind kind, Seconds now) {
  tally_.Move(kind, now);
}

void StatisticsKeeper::Win(std::string record, Seconds now) {
  Keep(tally_.Win(std::move(record), now));
}

void StatisticsKeeper::Leave(Seconds now) {
  Keep(tally_.Leave(now));
}

bool StatisticsKeeper::Active() const {
  std::lock_guard lock(mutex_);
  return !failing_;
}

std::size_t StatisticsKeeper::Waiting() const {
  std::lock_guard lock(mutex_);
  return waiting_.size();
}

std::optional<StatisticsNotice> StatisticsKeeper::TakeNotice() {
  std::lock_guard lock(mutex_);
  if (notices_.empty()) return std::nullopt;
  StatisticsNotice notice = std::move(notices_.front());
  notices_.pop_front();
  return notice;
}

void StatisticsKeeper::SetNoticeListener(std::function<void()> listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

std::optional<StatisticsOverview> StatisticsKeeper::Overview() {
  try {
    // A connection of its own: the writer may be waiting for the file
    // meanwhile, and in WAL mode a reader never waits for a writer.
    std::optional<StatisticsStore> reader =
        StatisticsStore::OpenForReading(folder_, kDialogBusyMilliseconds);
    if (!reader) return StatisticsOverview{};
    StatisticsOverview overview = reader->Overview();
    if (overview.skipped.count > 0) Note(RowsSkipped{overview.skipped});
    return overview;
  } catch (const StatisticsError& error) {
    // The file the writer converts at the start is not yet readable as such.
    if (error.fault() == StatisticsFault::OlderSchema) return StatisticsOverview{};
    if (error.fault() == StatisticsFault::Damaged) {
      {
        std::lock_guard lock(mutex_);
        replaceWanted_ = true;
      }
      Wake();
      return StatisticsOverview{};
    }
    // While the statistics are off, the player was told why already.
    if (Active()) Note(StatisticsUnreadable{error});
    return std::nullopt;
  }
}

void StatisticsKeeper::Reset() {
  {
    std::lock_guard lock(mutex_);
    waiting_.clear();
    resetWanted_ = true;
  }
  Wake();
}

void StatisticsKeeper::Flush() {
  if (threadKind_ == KeeperThread::Caller) return;
  Open();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !asked_ && !running_; });
}

void StatisticsKeeper::Keep(const std::optional<GameRow>& row) {
  if (!row) return;
  {
    std::lock_guard lock(mutex_);
    if (waiting_.size() < kMostWaitingGames) waiting_.push_back(*row);
  }
  Wake();
}

void StatisticsKeeper::Wake() {
  if (threadKind_ == KeeperThread::Caller) return Attempt();
  {
    std::lock_guard lock(mutex_);
    asked_ = true;
  }
  changed_.notify_all();
}

void StatisticsKeeper::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return asked_; });
    asked_ = false;
    running_ = true;
    const bool last = stopping_;
    lock.unlock();
    Attempt();
    lock.lock();
    running_ = false;
    changed_.notify_all();
    if (last) return;
  }
}

void StatisticsKeeper::Attempt() {
  try {
    if (!store_) {
      std::filesystem::path movedAside;
      store_ = StatisticsStore::OpenForPlay(folder_, &movedAside, busyMilliseconds_);
      if (!movedAside.empty()) Note(DamagedFileMovedAside{std::move(movedAside)});
    }
    bool reset = false;
    bool replace = false;
    {
      std::lock_guard lock(mutex_);
      reset = std::exchange(resetWanted_, false);
      replace = std::exchange(replaceWanted_, false);
    }
    if (replace) {
      store_.reset();
      std::filesystem::path movedAside;
      store_ = StatisticsStore::ReplaceDamaged(folder_, &movedAside, busyMilliseconds_);
      Note(DamagedFileMovedAside{std::move(movedAside)});
    }
    if (reset) {
      try {
        store_->Reset();
      } catch (...) {
        std::lock_guard lock(mutex_);
        resetWanted_ = true;  // tried again with the next attempt
        throw;
      }
    }
    std::int64_t written = 0;
    for (;;) {
      std::optional<GameRow> row;
      {
        std::lock_guard lock(mutex_);
        if (!waiting_.empty()) row = waiting_.front();
      }
      if (!row) break;
      try {
        store_->Record(*row);
      } catch (const StatisticsError& error) {
        // Damage deep in the file, met only where it is written: the game
        // at hand goes into a new file, so it is not lost either.
        if (error.fault() != StatisticsFault::Damaged) throw;
        store_.reset();
        std::filesystem::path movedAside;
        store_ = StatisticsStore::ReplaceDamaged(folder_, &movedAside, busyMilliseconds_);
        Note(DamagedFileMovedAside{std::move(movedAside)});
        store_->Record(*row);
      }
      {
        std::lock_guard lock(mutex_);
        // A reset meanwhile emptied the queue; the game is in the file
        // and goes with the reset at the next attempt.
        if (!waiting_.empty() && !resetWanted_) waiting_.pop_front();
      }
      ++written;
    }
    Succeed(written);
  } catch (const StatisticsError& error) {
    // Opened afresh next time: the fault may have been the file itself.
    store_.reset();
    Fail(error);
  }
}

void StatisticsKeeper::Note(StatisticsNotice notice) {
  std::function<void()> listener;
  {
    std::lock_guard lock(mutex_);
    if (notices_.size() >= kMostNotices) return;
    notices_.push_back(std::move(notice));
    listener = listener_;
  }
  if (listener) listener();
}

void StatisticsKeeper::Fail(const StatisticsError& error) {
  bool first = false;
  {
    std::lock_guard lock(mutex_);
    first = !std::exchange(failing_, true);
  }
  if (first) Note(StatisticsStopped{error});
}

void StatisticsKeeper::Succeed(std::int64_t written) {
  bool back = false;
  {
    std::lock_guard lock(mutex_);
    back = std::exchange(failing_, false);
  }
  if (back) Note(StatisticsResumed{written});
}

}  // namespace zeilade::stats
