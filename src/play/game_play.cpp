#include "play/game_play.h"

#include <chrono>
#include <utility>

#include "files/file_error.h"
#include "files/text_lines.h"
#include "hints/hint.h"
#include "model/record_parse.h"
#include "play/pressed_cell.h"
#include "stats/statistics_sink.h"

namespace zeilade {

// The solver run's beep and closing box, handed on as notices; the run's
// closing is kept as data when the run asks for its words.
class GamePlay::RunNotices final : public Notices {
 public:
  explicit RunNotices(GamePlay& play) : play_(play) {}
  void Beep() override { play_.Tell(NoticeKind::Beep); }
  void Notify(std::string_view) override {
    Notice notice;
    notice.kind = NoticeKind::SolverRunClosing;
    notice.closing = play_.closing_;
    play_.Tell(std::move(notice));
  }

 private:
  GamePlay& play_;
};

GamePlay::GamePlay(PlayPorts ports) : ports_(std::move(ports)) {
  session_ = std::make_unique<GameSession>(ports_.clock);
  recorder_ = std::make_unique<StatisticsRecorder>(
      *session_, ports_.statistics, ports_.clock, [this] { return solverRun_ && SolverOn(); },
      [this](const stats::StatisticsNotice& statistics) {
        Notice notice;
        notice.kind = NoticeKind::Statistics;
        notice.statistics = statistics;
        Tell(std::move(notice));
      });
  session_->AddObserver(*recorder_);
  session_->AddObserver(*this);
  auto now = ports_.steadyMilliseconds;
  if (!now)
    now = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::steady_clock::now().time_since_epoch())
          .count();
    };
  playTime_ = std::make_unique<PlayTime>(*session_, std::move(now));
  recordFile_ = std::make_unique<GameRecordCommands>(*session_, ports_.recordFallbackFolder);
  recordFile_->OnFirstFallbackSave = [this](const FallbackSave& save) {
    Notice notice;
    notice.kind = NoticeKind::SavedInFallback;
    notice.fallback = save;
    Tell(std::move(notice));
  };
  runNotices_ = std::make_unique<RunNotices>(*this);
  solverRun_ = std::make_unique<SolverRun>(*session_, ports_.clock, ports_.solverWorker,
                                           *runNotices_, [this](const RunClosing& closing) {
                                             closing_ = closing;
                                             return std::string();
                                           });
  watch_ = std::make_unique<VerdictWatch>(*session_, ports_.verdictWorker, ports_.verdictOptions);
  watch_->OnRefused = [this] { Tell(NoticeKind::Beep); };
  // A position proven lost makes the game under way a lost one in the
  // statistics, unless the player still wins it.
  watch_->OnChange = [this](const Verdict& verdict) {
    if (onVerdict) onVerdict(verdict);
    if (verdict.kind == VerdictKind::Lost) recorder_->OnPositionLost();
  };
  // The solver run has the machine to itself; the verdict looks at the game
  // it leaves.
  solverRun_->OnEnded = [this](RunEnd end) {
    if (end == RunEnd::Solved || end == RunEnd::GaveUp) watch_->SetPaused(false);
  };
}

GamePlay::~GamePlay() {
  // The session must not call back into a half-destroyed game.
  if (watch_) session_->RemoveObserver(*watch_);
  drag_.reset();
  playTime_.reset();
  keyboard_.reset();
  selection_.reset();
  session_->RemoveObserver(*this);
  session_->RemoveObserver(*recorder_);
}

void GamePlay::Attach(FramePainter& frames, CursorPainter& cursor,
                      std::function<bool()> flightRunning) {
  flightRunning_ = std::move(flightRunning);
  selection_ = std::make_unique<SelectionController>(*session_, frames, flightRunning_);
  selection_->onRefusedMove = [this] { NoteRecordFull(); };
  keyboard_ = std::make_unique<KeyboardPlay>(*session_, *selection_, cursor);
  drag_ = std::make_unique<CardDrag>(*session_, *selection_, flightRunning_);
}

void GamePlay::WatchVerdict() {
  session_->AddObserver(*watch_);
}

void GamePlay::Tell(NoticeKind kind) {
  Notice notice;
  notice.kind = kind;
  Tell(std::move(notice));
}

void GamePlay::Tell(Notice notice) {
  if (onNotice) onNotice(notice);
}

bool GamePlay::Accepts(CommandKind kind) const {
  // Saving only reads the game, and the run refuses a second run itself.
  return !SolverOn() || kind == CommandKind::Save || kind == CommandKind::RunSolver;
}

Reply GamePlay::Do(const Command& command) {
  // A board key is a key: it ends a running solver after its attempt.
  if (command.kind == CommandKind::BoardKey) solverRun_->StopAfterThisAttempt();
  if (!Accepts(command.kind)) return Reply{.refused = true};
  return Run(command);
}

Reply GamePlay::Run(const Command& command) {
  Reply reply;
  switch (command.kind) {
    case CommandKind::Hint:
      Tell(NoticeKind::CloseOverlay);
      PlayHint();
      break;
    case CommandKind::Undo:
      session_->Undo();
      break;
    case CommandKind::UndoUnlessFlying:
      Tell(NoticeKind::CloseOverlay);
      if (!flightRunning_ || !flightRunning_()) session_->Undo();
      break;
    case CommandKind::Redo:
      Tell(NoticeKind::CloseOverlay);
      // The flying card's target must land before the next card can leave.
      if (flightRunning_ && flightRunning_()) break;
      session_->Redo();
      break;
    case CommandKind::SolutionMove:
      Tell(NoticeKind::CloseOverlay);
      if (watch_->PlaySolutionMove() == VerdictWatch::Answer::Refused) Tell(NoticeKind::Beep);
      break;
    case CommandKind::BackToWinnable:
      Tell(NoticeKind::CloseOverlay);
      if (watch_->TakeBackToLastWinnable() == VerdictWatch::Answer::Refused) Tell(NoticeKind::Beep);
      break;
    case CommandKind::NewGame:
      session_->NewGame();
      break;
    case CommandKind::Restart:
      session_->Restart();
      break;
    case CommandKind::ChooseNumber: {
      // Text that is no whole number throws, and the panel stays open.
      const int number = StrToInt(command.text);
      Tell(NoticeKind::CloseNumberPanel);
      if (number >= 1 && number <= 9999) session_->ChooseNumber(static_cast<std::uint16_t>(number));
      break;
    }
    case CommandKind::DailyGame:
      dailyDate_ = command.date;
      dealingDaily_ = true;
      recorder_->DealingDaily(DaysSince2000(command.date));
      session_->ChooseNumber(DailyGameNumber(command.date));
      dealingDaily_ = false;
      break;
    case CommandKind::OpenStatisticsGame:
      if (command.lines.empty())
        session_->ChooseNumber(command.number);
      else
        recordFile_->OpenRecordLines(command.lines);
      break;
    case CommandKind::OpenFile:
      recordFile_->OpenChosenRecord(command.path);
      break;
    case CommandKind::OpenPath:
      if (command.path) recordFile_->OpenRecordFile(*command.path);
      break;
    case CommandKind::OpenLines:
      recordFile_->OpenRecordLines(command.lines);
      break;
    case CommandKind::OpenText:
      // Read as a record file is read: the same limit, marks and line ends,
      // the lines after the record's stop never kept. Text that is no
      // record is passed over, as the open dialog's file is.
      if (command.text.size() > kRecordFileMaxBytes)
        throw FileError::TooLarge(FileAction::Read, "", kRecordFileMaxBytes);
      recordFile_->OpenRecordLines(
          SplitTextLines(DecodeTextBytes(command.text), RecordWantsMoreLines));
      break;
    case CommandKind::Save:
      recordFile_->SaveRecord();
      break;
    case CommandKind::RunSolver:
      if (!SolverOn()) watch_->SetPaused(true);
      solverRun_->Run();
      break;
    case CommandKind::Press:
      selection_->OnBoardPress(command.button, command.x, command.y);
      drag_->OnPress(command.button, command.x, command.y);
      break;
    case CommandKind::Click:
      if (drag_->TakeClick()) selection_->OnBoardClick();
      break;
    case CommandKind::PointerMove:
      drag_->OnMove(command.x, command.y);
      break;
    case CommandKind::Release:
      reply.drop = drag_->OnRelease(command.x, command.y);
      break;
    case CommandKind::DoubleClick:
      if (const auto cell = selection::PressedCell(command.x, command.y);
          cell && session_->position().IsGap(Cell{cell->col, cell->row})) {
        Tell(NoticeKind::CloseOverlay);
        reply.boardKey = keyboard_->FillCell(Cell{cell->col, cell->row});
        if (reply.boardKey == BoardKeyOutcome::NothingFits) Tell(NoticeKind::Beep);
      }
      break;
    case CommandKind::BoardKey:
      if (command.key == BoardKey::Choose || command.key == BoardKey::Fill)
        Tell(NoticeKind::CloseOverlay);
      reply.boardKey = keyboard_->OnKey(command.key);
      if (reply.boardKey == BoardKeyOutcome::NothingFits) Tell(NoticeKind::Beep);
      break;
  }
  return reply;
}

void GamePlay::PlayHint() {
  const HintResult hint = zeilade::PlayHint(*session_);
  if (hint.outcome == HintOutcome::NoMove) {
    Tell(NoticeKind::Beep);
    Tell(NoticeKind::NoMoveLeft);
  }
  if (hint.outcome == HintOutcome::RecordFull) NoteRecordFull();
}

void GamePlay::NoteRecordFull() {
  watch_->NoteRefusedMove();
  if (onRecordFull) onRecordFull();
}

Reply GamePlay::OnTypedKey(char32_t key) {
  // Any key ends a running solver after its current attempt; while the run
  // is on, that is all a key does besides minimising.
  solverRun_->StopAfterThisAttempt();
  if (key == 27) return Reply{.minimises = true};
  if (SolverOn()) return Reply{.refused = true};
  switch (key) {
    case 'T':
    case 't':
      return Run({.kind = CommandKind::Hint});
    case 'V':
    case 'v':
      return Run({.kind = CommandKind::Redo});
    case 'Z':
    case 'z':
      return Run({.kind = CommandKind::Undo});
    case 'L':
    case 'l':
      return Run({.kind = CommandKind::SolutionMove});
    case '\b':
      return Run({.kind = CommandKind::BackToWinnable});
    default:
      return {};
  }
}

void GamePlay::Close() {
  // A solver run in progress stops as soon as the front end closes.
  solverRun_->RequestClose();
  recorder_->OnWindowClosed();
}

void GamePlay::LeaveGame() {
  recorder_->OnWindowClosed();
}

std::string GamePlay::TakeSnapshot() {
  Snapshot snapshot;
  snapshot.gameNumber = session_->gameNumber();
  snapshot.source = recorder_->source();
  snapshot.day = recorder_->day();
  snapshot.helped = recorder_->helped();
  snapshot.seed = session_->random().seed;
  // Only the moves the history holds; entries past the last move are stale.
  const MoveRecord& record = session_->record();
  snapshot.record.lastMove = record.lastMove;
  snapshot.record.moveIndex = record.moveIndex;
  for (int number = 1; number <= record.lastMove; ++number) {
    snapshot.record.moveFrom[number] = record.moveFrom[number];
    snapshot.record.moveTo[number] = record.moveTo[number];
  }
  if (keyboard_) snapshot.keyboardCursor = keyboard_->Cursor();
  return SnapshotText(snapshot);
}

Reply GamePlay::Resume(std::string_view text) {
  if (SolverOn()) return Reply{.refused = true};
  const Snapshot snapshot = ParseSnapshot(text);
  recorder_->ResumeFrom(StatisticsRecorder::Origin{snapshot.source, snapshot.day, snapshot.helped});
  // The game of the day goes on as that day's game, the front end told so
  // with the deal.
  const std::optional<CalendarDate> dailyBefore = dailyDate_;
  if (snapshot.day) {
    dailyDate_ = DateOfDaysSince2000(*snapshot.day);
    dealingDaily_ = true;
  }
  const bool resumed = session_->Resume(snapshot.gameNumber, snapshot.record).has_value();
  dealingDaily_ = false;
  if (!resumed) {
    dailyDate_ = dailyBefore;
    recorder_->ResumeFrom(std::nullopt);
    throw SnapshotError(SnapshotProblem::MoveNotAllowed, 0);
  }
  // The hint's noise goes on as it would have.
  session_->random().seed = snapshot.seed;
  recorder_->CountResumedMoves(snapshot.record.moveIndex - 1);
  if (keyboard_) keyboard_->PlaceCursor(snapshot.keyboardCursor);
  return {};
}

// --- the front end's place among the session's observers ---

void GamePlay::OnDealt(const DealResult& deal) {
  if (!dealingDaily_ && deal.kind != DealKind::Restart) dailyDate_.reset();
  if (frontEnd_) frontEnd_->OnDealt(deal);
}
void GamePlay::OnMoveMade(const MoveResult& move) {
  if (frontEnd_) frontEnd_->OnMoveMade(move);
}
void GamePlay::OnUndone(const StepResult& step) {
  if (frontEnd_) frontEnd_->OnUndone(step);
}
void GamePlay::OnRedone(const StepResult& step) {
  if (frontEnd_) frontEnd_->OnRedone(step);
}
void GamePlay::OnFinished(const MoveResult&) {
  Tell(NoticeKind::Beep);
  Tell(NoticeKind::Finished);
}

}  // namespace zeilade
