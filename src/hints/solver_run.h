#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "hints/solver_attempt.h"
#include "model/game_session.h"
#include "model/move_record.h"
#include "model/ports.h"
#include "worker/worker.h"

namespace zeilade {

// The run's state between attempts; a key press during a run sets the
// attempt count to its end.
struct SolverState {
  static constexpr std::uint8_t kIdle = 0;
  static constexpr std::uint8_t kAttemptRunning = 1;
  static constexpr std::uint8_t kAttemptDue = 99;
  static constexpr std::uint8_t kFinished = 104;
  static constexpr std::int32_t kMaxAttempts = 100;

  // A key press during a run: the attempt being played is the last one.
  void StopAfterThisAttempt() { attempts = kMaxAttempts; }

  std::uint8_t phase = kIdle;
  std::int32_t attempts = 0;
  std::uint8_t best = 0;
  std::int32_t progressSum = 0;
};

// How a solver run ended.
enum class RunEnd {
  Started,       // it goes on away from the caller; OnEnded tells its end
  Solved,        // an attempt finished its game
  GaveUp,        // 100 attempts, or a key press, without a finished game
  WindowClosed,  // the window closed during the run; nothing follows
  Refused,       // a run was already in progress
};

// How a run ended, for its closing box: an attempt finished its game, or
// none did and the run tells the best and the average final Progress of
// its attempts.
struct RunClosing {
  bool solved = false;
  int best = 0;
  int average = 0;

  friend bool operator==(const RunClosing&, const RunClosing&) = default;
};

// One attempt as the run tells it to the window.
struct AttemptReport {
  int attempt = 0;  // counted from 1 in this run
  std::uint16_t gameNumber = 0;
  MoveRecord record;  // the attempt's moves, from move 1
  AttemptResult result;
  std::uint8_t best = 0;         // the best final Progress of the failed attempts so far
  std::int32_t progressSum = 0;  // their sum
};

// The solver run: game after game, each dealt as "Neues Spiel" deals it, is
// played on hints until one is finished, 100 attempts are played or a key
// press ends the run after the attempt being played. The attempts run on
// the worker, on a session of their own; the window's session stays as it
// was until the end (its deals would read the clock between the attempts'
// deals, and the attempts must read it as "Neues Spiel" after "Neues Spiel"
// would). At the end: the closing box after the beep, its text worded by
// the caller from how the run ended, and the session back at the start of
// the last attempt's game with its moves ready for the forward step.
//
// Every member runs on the session's (the window's) thread. The run keeps
// the solver variables: the counts and the state while its closing box is
// shown, idle after.
class SolverRun {
 public:
  static constexpr int kMaxAttempts = SolverState::kMaxAttempts;

  // The closing box's text for how a run ended.
  using ClosingWords = std::function<std::string(const RunClosing&)>;

  // The clock is read on the worker's thread while the run lasts.
  SolverRun(GameSession& session, Clock& clock, Worker& worker, Notices& notices,
            ClosingWords closingWords)
      : session_(session),
        clock_(clock),
        worker_(worker),
        notices_(notices),
        closingWords_(std::move(closingWords)) {}
  ~SolverRun();
  SolverRun(const SolverRun&) = delete;
  SolverRun& operator=(const SolverRun&) = delete;

  // Starts a run. Returns Refused while one is on, Started while it goes on
  // on a worker thread, otherwise (an inline worker) how it ended.
  RunEnd Run();
  bool Running() const { return running_; }
  const SolverState& State() const { return solve_; }
  // A key press: the attempt being played is the last one.
  void StopAfterThisAttempt();
  // The window closes: the run ends at once, with no box and no restart,
  // and the worker is joined.
  void RequestClose();
  // Attempts this run has reported.
  int AttemptsPlayed() const { return last_.attempt; }
  const AttemptReport& LastAttempt() const { return last_; }

  // After each attempt, and at the end of every run.
  std::function<void(const AttemptReport&)> OnAttempt;
  std::function<void(RunEnd)> OnEnded;

 private:
  void ShowAttempt(const AttemptReport& report);
  void Finish(bool solved);
  void End(RunEnd end);

  GameSession& session_;
  Clock& clock_;
  Worker& worker_;
  Notices& notices_;
  ClosingWords closingWords_;
  SolverState solve_;
  bool running_ = false;
  bool closeRequested_ = false;
  RunEnd end_ = RunEnd::GaveUp;
  AttemptReport last_;
  // Shared with the run's job, which looks at it between attempts.
  std::shared_ptr<std::atomic<bool>> stopAfterAttempt_;
};

}  // namespace zeilade
