#include "play/statistics_recorder.h"

#include <optional>
#include <utility>

#include "model/record_text.h"
#include "stats/statistics_sink.h"

namespace zeilade {
namespace {

stats::MoveKind KindOf(MoveBy by) {
  switch (by) {
    case MoveBy::Hint:
      return stats::MoveKind::Hint;
    case MoveBy::Solution:
      return stats::MoveKind::Solution;
    case MoveBy::Player:
      break;
  }
  return stats::MoveKind::ByHand;
}

}  // namespace

std::string WinningLineText(const GameSession& session) {
  MoveRecord line = session.record();
  // Moves taken back and not replayed are no part of the line that won.
  line.lastMove = static_cast<std::uint16_t>(line.moveIndex - 1);
  std::string text;
  for (const std::string& lineText : RecordLines(session.gameNumber(), line)) {
    if (!text.empty()) text += '\n';
    text += lineText;
  }
  return text;
}

StatisticsRecorder::StatisticsRecorder(const GameSession& session, stats::StatisticsSink& keeper,
                                       Clock& clock, std::function<bool()> solverRunning,
                                       std::function<void(const stats::StatisticsNotice&)> onNotice)
    : session_(session),
      keeper_(keeper),
      clock_(clock),
      solverRunning_(std::move(solverRunning)),
      onNotice_(std::move(onNotice)) {}

void StatisticsRecorder::OnDealt(const DealResult& deal) {
  const std::optional<std::int64_t> dealingDay = std::exchange(dealingDay_, std::nullopt);
  if (deal.kind != DealKind::Restart) {
    day_.reset();
    solverDealt_ = false;
  }
  solutionMoved_ = false;
  switch (deal.kind) {
    case DealKind::NewGame:
      source_ = stats::GameSource::Clock;
      break;
    case DealKind::ChosenNumber:
      source_ = dealingDay ? stats::GameSource::Day : stats::GameSource::Chosen;
      day_ = dealingDay;
      break;
    case DealKind::Replay:
      solverDealt_ = solverRunning_ && solverRunning_();
      source_ = solverDealt_ ? stats::GameSource::Clock : stats::GameSource::File;
      if (resumed_) {
        source_ = resumed_->source;
        day_ = resumed_->day;
        solverDealt_ = resumed_->helped;
      }
      resumed_.reset();
      break;
    case DealKind::Restart:
      break;  // the same number from the same source, as helped as before
  }
  // A day's game without its day cannot be told apart from a chosen one.
  if (source_ == stats::GameSource::Day && !day_) source_ = stats::GameSource::Chosen;
  keeper_.Start(deal.gameNumber, source_, clock_.SecondsSinceEpoch());
  if (day_) keeper_.MarkDaily(*day_);
  if (solverDealt_) keeper_.MarkHelped();
  PassNotice();
}

void StatisticsRecorder::OnMoveMade(const MoveResult& move) {
  if (move.by == MoveBy::Solution) solutionMoved_ = true;
  keeper_.Move(KindOf(move.by), clock_.SecondsSinceEpoch());
}

void StatisticsRecorder::OnUndone(const StepResult&) {
  keeper_.Undo();
}

void StatisticsRecorder::OnRedone(const StepResult&) {
  keeper_.Move(stats::MoveKind::ByHand, clock_.SecondsSinceEpoch());
  // The forward step can finish a game too, though it says nothing of it.
  if (session_.Finished()) Win();
}

void StatisticsRecorder::OnFinished(const MoveResult&) {
  Win();
}

void StatisticsRecorder::OnPositionLost() {
  keeper_.JudgeUnsolvable();
}

void StatisticsRecorder::OnWindowClosed() {
  if (keptForResume_) return;
  keeper_.Leave(clock_.SecondsSinceEpoch());
  PassNotice();
}

void StatisticsRecorder::CountResumedMoves(int moves) {
  // A game resumed where it was won was written when it was won: as after
  // the win itself, nothing of it counts again until the next deal.
  if (session_.Finished()) {
    keeper_.Leave(clock_.SecondsSinceEpoch());
    return;
  }
  for (int move = 0; move < moves; ++move)
    keeper_.Move(stats::MoveKind::ByHand, clock_.SecondsSinceEpoch());
}

void StatisticsRecorder::Win() {
  keeper_.Win(WinningLineText(session_), clock_.SecondsSinceEpoch());
  PassNotice();
}

void StatisticsRecorder::PassNotice() {
  const std::optional<stats::StatisticsNotice> notice = keeper_.TakeNotice();
  if (notice && onNotice_) onNotice_(*notice);
}

}  // namespace zeilade
