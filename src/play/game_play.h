#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hints/solver_run.h"
#include "model/game_session.h"
#include "play/keyboard_play.h"
#include "play/play_command.h"
#include "play/play_time.h"
#include "play/selection_controller.h"
#include "play/snapshot.h"
#include "play/statistics_recorder.h"
#include "record/game_record_commands.h"
#include "verdict/verdict_watch.h"

namespace zeilade {

namespace stats {
class StatisticsSink;
}

// What the game needs from the machine it runs on. The workers run the
// solver run's attempts and the verdict's searches; each must outlive the
// game.
struct PlayPorts {
  Clock& clock;
  Worker& solverWorker;
  Worker& verdictWorker;
  stats::StatisticsSink& statistics;
  VerdictOptions verdictOptions = {};
  // Takes the records the working folder refuses; empty: none.
  std::string recordFallbackFolder = {};
  // A steady clock in milliseconds for the time played; empty: the
  // standard library's steady clock.
  std::function<std::int64_t()> steadyMilliseconds = {};
};

// The game as every front end sees it: the session with the selection, the
// keyboard's cursor, the verdict, the solver run, the statistics and the
// record files around it, and the rules that tie them together (what a key
// means, what the solver run refuses, what a hint's outcome tells). A front
// end hands on commands and key presses by their meaning and shows what
// comes back: the session's events (the board, the flight, the caption's
// numbers), the notices and the verdict, all as data.
//
// The session's observers are told in this order: the statistics recorder
// (a win is kept before its box), the front end (a card flies before the
// selection takes its frames away), the selection, the front end's readers
// (which read the frames), the verdict.
class GamePlay final : private SessionObserver {
 public:
  explicit GamePlay(PlayPorts ports);
  ~GamePlay() override;
  GamePlay(const GamePlay&) = delete;
  GamePlay& operator=(const GamePlay&) = delete;

  // A front end joins in three steps, so its observers find their places:
  // its own observer, told second (null: none);
  void SetFrontEnd(SessionObserver* frontEnd) { frontEnd_ = frontEnd; }
  // the board's frames and cursor as it draws them, and whether a card is
  // in flight: makes the selection and the keyboard's cursor; after this the
  // front end adds the observers that read the frames (a screen reader's);
  void Attach(FramePainter& frames, CursorPainter& cursor, std::function<bool()> flightRunning);
  // and the verdict, the last observer, from here on searching every
  // position.
  void WatchVerdict();
  // Shows the card the pointer drags (null: drags are decided but not
  // shown); after Attach.
  void SetDragPainter(DragPainter* painter) { drag_->SetPainter(painter); }

  // Receives every notice, in order, as the game makes it.
  std::function<void(const Notice&)> onNotice;
  // Receives every verdict the watch shows.
  std::function<void(const Verdict&)> onVerdict;
  // Told when a move (the player's or the hint's) was refused because the
  // record is full, after the verdict noted it: for a front end whose
  // verdict runs apart from this game.
  std::function<void()> onRecordFull;

  // Runs one command. Errors (a record or number that cannot be used, a file
  // that cannot be read or written) are thrown, and the game is as before.
  Reply Do(const Command& command);
  // A typed character: T hint, V redo, Z undo, L solution move, Backspace
  // back to the last winnable position, Esc minimises. Any key ends a solver
  // run after the attempt being played; while it is on, that is all.
  Reply OnTypedKey(char32_t key);
  // Whether the command would be taken now; while the solver run is on only
  // saving is (and a second run, which the run refuses itself).
  bool Accepts(CommandKind kind) const;
  bool SolverOn() const { return solverRun_->Running(); }

  // The front end closes: a solver run ends at once without its box, and
  // the game under way is left.
  void Close();
  // The game under way is left without closing anything (a window destroyed
  // without being closed).
  void LeaveGame();

  // The whole state as text, and back: the game, its source, its moves
  // with the cursor, the hint's noise and the keyboard's cursor. Resume
  // deals once (one OnDealt) and lands where the snapshot was taken; a
  // snapshot that cannot be used is thrown as a SnapshotError, the game
  // left as it was. Refused while the solver run is on.
  std::string TakeSnapshot();
  Reply Resume(std::string_view text);
  // The game under way is kept as a snapshot for the next start: closing
  // no longer leaves it, and its statistics go on in the resumed game,
  // which counts the moves on its board as played.
  void KeepForResume() { recorder_->KeepForResume(); }

  // The day whose game is on the board, while it is the game of the day
  // (its restart included); nothing after any other deal.
  std::optional<CalendarDate> dailyDate() const { return dailyDate_; }

  GameSession& session() { return *session_; }
  const GameSession& session() const { return *session_; }
  SelectionController& selection() { return *selection_; }
  const SelectionController& selection() const { return *selection_; }
  KeyboardPlay& keyboard() { return *keyboard_; }
  const CardDrag& drag() const { return *drag_; }
  SolverRun& solverRun() { return *solverRun_; }
  const SolverRun& solverRun() const { return *solverRun_; }
  StatisticsRecorder& statisticsRecorder() { return *recorder_; }
  GameRecordCommands& recordFile() { return *recordFile_; }
  const GameRecordCommands& recordFile() const { return *recordFile_; }
  VerdictWatch& verdict() { return *watch_; }
  PlayTime& playTime() { return *playTime_; }
  const PlayTime& playTime() const { return *playTime_; }

 private:
  class RunNotices;

  Reply Run(const Command& command);
  void Tell(NoticeKind kind);
  void Tell(Notice notice);
  void PlayHint();
  void NoteRecordFull();

  // SessionObserver: the front end's place among the observers.
  void OnDealt(const DealResult& deal) override;
  void OnMoveMade(const MoveResult& move) override;
  void OnUndone(const StepResult& step) override;
  void OnRedone(const StepResult& step) override;
  void OnFinished(const MoveResult& move) override;

  PlayPorts ports_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<StatisticsRecorder> recorder_;
  std::unique_ptr<GameRecordCommands> recordFile_;
  std::unique_ptr<RunNotices> runNotices_;
  std::unique_ptr<SolverRun> solverRun_;
  std::unique_ptr<SelectionController> selection_;
  std::unique_ptr<KeyboardPlay> keyboard_;
  std::unique_ptr<CardDrag> drag_;
  std::unique_ptr<PlayTime> playTime_;
  std::unique_ptr<VerdictWatch> watch_;
  SessionObserver* frontEnd_ = nullptr;
  std::optional<CalendarDate> dailyDate_;
  bool dealingDaily_ = false;
  std::function<bool()> flightRunning_;
  RunClosing closing_;
};

}  // namespace zeilade
