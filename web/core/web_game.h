#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "model/game_session.h"
#include "model/ports.h"
#include "model/record_errors.h"
#include "play/game_play.h"
#include "stats/statistics_sink.h"
#include "view/frame_set.h"
#include "view/frames.h"
#include "web/core/statistics_rows.h"
#include "worker/inline_worker.h"

namespace zeilade::web {

// The commands a browser page can give the game, named apart from any key.
enum class Command {
  Hint = 1,
  Undo,
  Redo,
  Restart,
  NewGame,
  CursorLeft,
  CursorRight,
  CursorUp,
  CursorDown,
  RowStart,
  RowEnd,
  ColumnTop,
  ColumnBottom,
  Choose,
  Fill,
  // The bar's "<- zurück": refused while a card flies, unlike Z.
  BarUndo,
};

// The local time and a counter for the generator's reseeding, read from the
// standard library, which the browser's runtime backs with its own clock.
class SystemClock final : public Clock {
 public:
  TimeOfDay LocalTime() override;
  std::uint64_t HighResolutionCounter() override;
};

// The page keeps no statistics file yet: the games' tally goes nowhere.
class NoStatistics final : public stats::StatisticsSink {
 public:
  void Start(std::uint16_t, stats::GameSource, stats::Seconds) override {}
  void MarkDaily(std::int64_t) override {}
  void MarkHelped() override {}
  void Move(stats::MoveKind, stats::Seconds) override {}
  void Undo() override {}
  void JudgeUnsolvable() override {}
  void Win(std::string, stats::Seconds) override {}
  void Leave(stats::Seconds) override {}
  std::optional<stats::StatisticsNotice> TakeNotice() override { return std::nullopt; }
};

// One game as the page sees it: commands in, and after each command its
// state and what happened, as JSON text. The play core decides; this class
// hands the page's commands on to it and records what it reports so the
// page can show it.
class WebGame final : private SessionObserver, private FramePainter, private CursorPainter {
 public:
  WebGame();
  ~WebGame() override;
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  void StartGame(int number);
  // The number as typed: the play core alone decides which it deals.
  // Text that is no whole number is refused (false), worded as a
  // record's fault, and the panel stays open, as in the window.
  bool ChooseNumber(std::string_view typed);
  // The game of the player's local date, which the page reads.
  void DailyGame(CalendarDate date);
  void Give(Command command);
  void Click(Cell cell);
  // A card or gap carried onto another cell: the two clicks it stands for.
  void Drag(Cell from, Cell to);
  void RightPress();
  void SetFlightRunning(bool running) { flightRunning_ = running; }
  // "Lösung?": the play core's solver run, whole, before this returns (the
  // page's workers run inline); it leaves the last attempt's game at its
  // start with the attempt's moves for the forward step.
  void RunSolver();
  // "Beenden": the game under way is left, as closing the window leaves
  // it, and the page stands closed: only a command that deals (the solver
  // run's end included) opens a game again; every other is passed over.
  void Quit();
  bool closed() const { return closed_; }
  // A game of the statistics' lists: a won game by its winning line (a
  // record's text), any other by its number, dealt afresh.
  void OpenStatisticsGame(int number, std::string_view record);
  // The page out of sight (a hidden tab) or back: the time played stands
  // still meanwhile.
  void SetHidden(bool hidden) { play_.playTime().SetPaused(hidden); }
  // Whole seconds played in the game under way, read between commands.
  long long SecondsPlayed() const { return play_.playTime().Seconds(); }

  // The record file's name and text, as "Speichern" writes it.
  std::string SaveRecordJson() const;
  // A record file's bytes taken over; on a bad file the game stays as it
  // was and the answer says what was wrong.
  std::string OpenRecordJson(std::string_view bytes);
  // What the last file, link or typed number was refused for, for the catalogue
  // to word (a file's fault without its name): neither when it opened.
  const std::optional<RecordError>& recordFault() const { return recordFault_; }
  const std::optional<FileError>& fileFault() const { return fileFault_; }
  // The game number and the moves up to the cursor, for a link:
  // "1207:10.2-1.8,3.4-2.4". Opened again, it replays every move.
  std::string Link() const;
  std::string OpenLinkJson(std::string_view link);
  // A session kept across a reload: the caption as shown on the first line,
  // then the play core's snapshot.
  std::string Snapshot();
  bool Resume(std::string_view snapshot);
  // The play core's snapshot in a kept session's text; nothing when the
  // text has no caption line.
  static std::optional<std::string_view> PlaySnapshot(std::string_view kept);
  // The next move of the solution the verdict found, played as such.
  void PlaySolutionMove(Move move);
  // Takes moves back until the history's cursor is at most `cursor`: the
  // last winnable position the verdict found.
  void TakeBackTo(int cursor);

  // The position, frames, cursor and caption, and the events since the last
  // call (which it clears).
  std::string TakeStateJson();
  // The rows of the games finished since the last call, as JSON.
  std::string TakeRowsJson() { return statistics_.TakeRowsJson(); }

 private:
  struct Flight {
    Move move;
    CardCode card = kEmpty;
  };
  enum class CaptionKind { Deal, Move, Step };

  // Runs a command that opens a record: the answer says whether it was
  // taken, or why not.
  std::string OpenJson(const zeilade::Command& command);
  void OnNotice(const Notice& notice);

  // SessionObserver
  void OnDealt(const DealResult& deal) override;
  void OnMoveMade(const MoveResult& move) override;
  void OnUndone(const StepResult& step) override;
  void OnRedone(const StepResult& step) override;
  void OnFinished(const MoveResult& move) override;
  // FramePainter
  void SetPenColour(Rgb colour) override { pen_ = colour; }
  void FrameCell(int col, int row) override;
  void EraseFrames() override { frames_.TakeMarked(); }
  // CursorPainter
  void ShowCursor(Cell cell) override;

  SystemClock clock_;
  InlineWorker solverWorker_;
  InlineWorker verdictWorker_;
  StatisticsRows statistics_;
  GamePlay play_;
  GameSession& session_;
  FrameSet frames_;
  Rgb pen_;
  std::optional<Cell> cursor_;
  bool flightRunning_ = false;
  bool closed_ = false;
  int deals_ = 0;
  std::optional<RecordError> recordFault_;
  std::optional<FileError> fileFault_;
  // How the last solver run ended, for its closing box.
  RunClosing closing_;

  CaptionKind captionKind_ = CaptionKind::Deal;
  int captionGame_ = 0, captionNumber_ = 0, captionProgress_ = 0;
  std::vector<Flight> flights_;
  std::vector<std::string> events_;
};

}  // namespace zeilade::web
