#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/game_session.h"
#include "stats/game_row.h"
#include "stats/statistics_notice.h"

namespace zeilade {

namespace stats {
class StatisticsSink;
}

// Keeps the player's statistics from what the game session reports: every
// deal starts a game (counted from its first move), every move forward,
// hint, solution move and move taken back is tallied, a finished game is
// won with its line of play as the record's text. A deal while a game is
// under way leaves that game: "Neues Spiel", a chosen number, an opened
// record and "Zurück zum Spielanfang" alike, since the player turns away
// from the line being played (a restart starts the same number afresh, from
// the same source). The source of a number: the clock for a new game, the
// player for a chosen one, a file for a record, the day for the game of the
// day; a record the solver run leaves behind is the clock's game it played.
// That game was helped, and stays so when restarted; a game with a move of
// the solution (L) was helped too.
class StatisticsRecorder final : public SessionObserver {
 public:
  // `solverRunning` says whether a deal is the solver run's last attempt.
  // `onNotice` receives the keeper's notice once, when there is one.
  StatisticsRecorder(const GameSession& session, stats::StatisticsSink& keeper, Clock& clock,
                     std::function<bool()> solverRunning,
                     std::function<void(const stats::StatisticsNotice&)> onNotice);

  // Where the game under way came from.
  stats::GameSource source() const { return source_; }
  // The day of the game of the day under way, in days since 2000-01-01.
  std::optional<std::int64_t> day() const { return day_; }
  // Whether the game under way has been helped so far.
  bool helped() const { return solverDealt_ || solutionMoved_; }
  // The next deal of a chosen number is the game of `day`.
  void DealingDaily(std::int64_t day) { dealingDay_ = day; }
  // The next replay is a game resumed from a snapshot, whose source, day
  // and help it keeps.
  struct Origin {
    stats::GameSource source = stats::GameSource::Clock;
    std::optional<std::int64_t> day;
    bool helped = false;
  };
  void ResumeFrom(std::optional<Origin> origin) { resumed_ = origin; }

  // The game under way is known to be lost from its position.
  void OnPositionLost();
  // The window closes: the game under way is left, unless it is kept for
  // the next start.
  void OnWindowClosed();
  // The game under way is kept to be resumed: its row is not written now
  // but goes on in the resumed game.
  void KeepForResume() { keptForResume_ = true; }
  // A resumed game goes on with the moves on its board counted; one resumed
  // where it was won is no game under way.
  void CountResumedMoves(int moves);

  void OnDealt(const DealResult& deal) override;
  void OnMoveMade(const MoveResult& move) override;
  void OnUndone(const StepResult& step) override;
  void OnRedone(const StepResult& step) override;
  void OnFinished(const MoveResult& move) override;

 private:
  void Win();
  // Hands on the keeper's notice, if it has one.
  void PassNotice();

  const GameSession& session_;
  stats::StatisticsSink& keeper_;
  Clock& clock_;
  std::function<bool()> solverRunning_;
  std::function<void(const stats::StatisticsNotice&)> onNotice_;
  stats::GameSource source_ = stats::GameSource::Clock;
  std::optional<std::int64_t> day_;
  std::optional<std::int64_t> dealingDay_;
  bool solverDealt_ = false;
  bool solutionMoved_ = false;
  std::optional<Origin> resumed_;
  bool keptForResume_ = false;
};

// The record text of the line that led to the current position: the header
// and the moves before the history's cursor, one per line.
std::string WinningLineText(const GameSession& session);

}  // namespace zeilade
