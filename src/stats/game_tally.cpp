/*
 * Counts one game as it is played and turns it into a GameRow when it is won, left or replaced by
 * the next. Start opens a game; while none is open the other calls change nothing, and a game
 * without a move yields no row.
 */
#include "stats/game_tally.h"

#include <utility>

namespace zeilade::stats {

std::optional<GameRow> GameTally::Start(std::uint16_t number, GameSource source, Seconds now) {
  // Must come before emplace, which would wipe the old game's counts.
  std::optional<GameRow> left = Leave(now);
  game_.emplace();
  game_->number = number;
  game_->source = source;
  unsolvable_ = false;
  helped_ = false;
  return left;
}

void GameTally::MarkDaily(std::int64_t day) {
  if (!game_) return;
  game_->source = GameSource::Day;
  game_->day = day;
}

void GameTally::MarkHelped() {
  if (game_) helped_ = true;
}

void GameTally::Move(MoveKind kind, Seconds now) {
  if (!game_) return;
  // Time runs from the first move, not from Start.
  if (game_->moves == 0) game_->startedAt = now;
  ++game_->moves;
  if (kind == MoveKind::Hint) ++game_->hints;
  if (kind == MoveKind::Solution) ++game_->solutionMoves;
}

void GameTally::Undo() {
  if (!game_ || game_->moves == 0) return;
  // The move count stays: three moves and one undo give moves 3, undos 1.
  ++game_->undos;
  // The verdict was on the position just taken back.
  unsolvable_ = false;
}

void GameTally::JudgeUnsolvable() {
  if (game_) unsolvable_ = true;
}

std::optional<GameRow> GameTally::Win(std::string record, Seconds now) {
  if (!game_ || game_->moves == 0) return std::nullopt;
  game_->record = std::move(record);
  return Finish(GameResult::Won, now);
}

std::optional<GameRow> GameTally::Leave(Seconds now) {
  if (!game_ || game_->moves == 0) {
    game_.reset();
    return std::nullopt;
  }
  return Finish(unsolvable_ ? GameResult::Unsolvable : GameResult::Abandoned, now);
}

std::optional<GameRow> GameTally::Finish(GameResult result, Seconds now) {
  GameRow row = std::move(*game_);
  game_.reset();
  row.result = result;
  row.endedAt = now;
  // One replayed solution move counts as help, even without MarkHelped.
  row.help = helped_ || row.solutionMoves > 0 ? GameHelp::Used : GameHelp::None;
  return row;
}

}  // namespace zeilade::stats
