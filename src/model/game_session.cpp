#include "model/game_session.h"

#include <algorithm>

#include "model/move_rule.h"

namespace zeilade {

GameSession::GameSession(Clock& clock) : clock_(clock) {}

void GameSession::AddObserver(SessionObserver& observer) {
  observers_.push_back(&observer);
}

void GameSession::RemoveObserver(SessionObserver& observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

// --- deals ---

DealResult GameSession::NewGame() {
  const TimeOfDay now = clock_.LocalTime();
  return StartGame(static_cast<std::uint16_t>(now.hours * 100 + now.minutes));
}

DealResult GameSession::StartGame(std::uint16_t number) {
  gameNumber_ = number;
  history_.Clear();
  return Deal(DealKind::NewGame);
}

DealResult GameSession::Restart() {
  return Deal(DealKind::Restart);
}

DealResult GameSession::ChooseNumber(std::uint16_t number) {
  gameNumber_ = number;
  return Deal(DealKind::ChosenNumber);
}

DealResult GameSession::DealForReplay(std::uint16_t number, const MoveRecord& moves) {
  gameNumber_ = number;
  history_ = History::Replaying(moves);
  return Deal(DealKind::Replay);
}

std::optional<DealResult> GameSession::Resume(std::uint16_t number, const MoveRecord& moves) {
  RandomGenerator random;
  Position position = Position::Dealt(number, random);
  History history = History::Replaying(moves);
  while (history.Cursor() < moves.moveIndex) {
    const std::optional<Move> next = history.Next();
    if (!next || !IsLegalMove(position, *next)) return std::nullopt;
    position.Carry(*next);
    history.StepForward();
  }
  gameNumber_ = number;
  position_ = position;
  progress_ = position_.Progress();
  history_ = history;
  random_.seed = static_cast<std::uint32_t>(clock_.HighResolutionCounter());
  const DealResult result{DealKind::Replay, gameNumber_};
  for (SessionObserver* observer : observers_) observer->OnDealt(result);
  return result;
}

DealResult GameSession::Deal(DealKind kind) {
  position_ = Position::Dealt(gameNumber_, random_);
  progress_ = position_.Progress();
  history_.Rewind();
  // The deal's own sequence is fixed by the number; the hint's noise after
  // it is not.
  random_.seed = static_cast<std::uint32_t>(clock_.HighResolutionCounter());
  const DealResult result{kind, gameNumber_};
  for (SessionObserver* observer : observers_) observer->OnDealt(result);
  return result;
}

void GameSession::SetUp(const Position& position, std::uint16_t number, const MoveRecord& moves) {
  position_ = position;
  progress_ = position_.Progress();
  gameNumber_ = number;
  history_ = History::Replaying(moves);
}

// --- moves ---

MoveResult GameSession::Play(Move move, MoveBy by) {
  MoveResult result;
  result.move = move;
  result.by = by;
  result.gameNumber = gameNumber_;
  result.progressBefore = result.progress = progress_;
  // The history holds 500 moves. A 501st move is not made at all, so the
  // position never shows a move the history lacks and a saved record always
  // replays to the position on screen.
  if (history_.Full()) return result;
  if (!IsLegalMove(position_, move)) return result;
  position_.Carry(move);
  result.number = history_.Cursor();
  history_.Record(move);
  progress_ = position_.Progress();
  result.moved = true;
  result.progress = progress_;
  result.finished = Finished();
  for (SessionObserver* observer : observers_) observer->OnMoveMade(result);
  if (result.finished)
    for (SessionObserver* observer : observers_) observer->OnFinished(result);
  return result;
}

StepResult GameSession::Unmoved() const {
  StepResult result;
  result.gameNumber = gameNumber_;
  result.cursor = history_.Cursor();
  result.progress = progress_;
  return result;
}

StepResult GameSession::Step(Move move, bool back) {
  StepResult result = Unmoved();
  result.move = move;
  // A record read from a file may name cells that no play on this deal
  // produces; such an entry is not carried out, so no card is lost or doubled.
  if (!position_.Carry(move)) return result;
  if (back)
    history_.StepBack();
  else
    history_.StepForward();
  progress_ = position_.Progress();
  result.moved = true;
  result.cursor = history_.Cursor();
  result.progress = progress_;
  return result;
}

StepResult GameSession::Undo() {
  const std::optional<Move> previous = history_.Previous();
  if (!previous) return Unmoved();
  const StepResult result = Step(previous->Reversed(), true);
  if (result.moved)
    for (SessionObserver* observer : observers_) observer->OnUndone(result);
  return result;
}

StepResult GameSession::Redo() {
  const std::optional<Move> next = history_.Next();
  // The record may belong to another deal (a game number chosen since, a
  // hand-edited file): only a move the rule allows here is replayed, so no
  // play can reach a position that play cannot.
  if (!next || !IsLegalMove(position_, *next)) return Unmoved();
  const StepResult result = Step(*next, false);
  if (result.moved)
    for (SessionObserver* observer : observers_) observer->OnRedone(result);
  return result;
}

}  // namespace zeilade
