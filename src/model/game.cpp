#include "model/game.h"

#include "model/captions.h"
#include "model/deal.h"
#include "model/layout.h"
#include "model/move_rule.h"

namespace zeilade {

Game::Game(Clock& clock) : clock_(clock) {}

// --- cards and board ---

void Game::InitLayout() {
  outlet_->ShowCaption(CaptionText::GameNumber(GameNumber).view());
  choice.AcePlaced = 0;
  outlet_->ResetView();  // geometry and frame marks
  WriteOrderedLayout(board);
  CountProgress();
}

void Game::CountProgress() {
  Progress = CountProgressOf(board);
}

void Game::CheckFinished() {
  CountProgress();
  if (Progress != 104 || !IsFinished(board)) return;
  notices_->Beep();
  notices_->Notify(" FERTIG! ");
  solve.SolveState = SolverState::kFinished;
}

// --- game numbers and the deal ---

void Game::PickGameNumber() {
  const TimeOfDay now = clock_.LocalTime();
  GameNumber = static_cast<std::uint16_t>(now.hours * 100 + now.minutes);
}

void Game::DealGame() {
  ShuffleField(board, random, GameNumber);
  // Progress follows every change of the board, so each caption tells the
  // truth about the board it stands beside.
  CountProgress();
  record.MoveIndex = 1;
  ReseedFromClock();
}

void Game::ReseedFromClock() {
  random.RandomSeed = static_cast<std::uint32_t>(clock_.HighResolutionCounter());
}

void Game::RestartGame() {
  InitLayout();
  DealGame();
  outlet_->PaintBoard();
}

void Game::NewGame() {
  PickGameNumber();
  record.LastMove = 0;
  choice.SelectionFlags = 0;
  RestartGame();
}

void Game::ChooseGameNumber(std::uint16_t number) {
  GameNumber = number;
  RestartGame();
}

void Game::DealForReplay(std::uint16_t number, const MoveRecord& moves) {
  GameNumber = number;
  record = moves;
  RestartGame();
  record.MoveIndex = 1;
}

// --- moves, undo, redo ---

void Game::TrySelectedMove() {
  const int sc = choice.SourceCol, sr = choice.SourceRow;
  const int tc = choice.TargetCol, tr = choice.TargetRow;
  // A choice can outlive a restart; a target that holds a card again is
  // refused like any move the rule refuses, so no card lands on another.
  const bool targetFree = IsOnBoard(tc, tr) && board.at(tc, tr) == kEmpty;
  const bool sourceHolds = IsOnBoard(sc, sr) && board.at(sc, sr) != kEmpty;
  if (targetFree && sourceHolds && MoveFits(board, sc, sr, tc, tr)) DoMove(sc, sr, tc, tr);
  if (tc == kAceColumn) choice.AcePlaced = 1;
  choice.SelectionFlags = 0;
}

void Game::DoMove(int sc, int sr, int tc, int tr) {
  // The record holds 500 moves. A 501st move is not made at all, so the
  // Board never shows a move the record lacks and a saved record always
  // replays to the position on screen.
  if (record.Full()) return;

  outlet_->LiftCard(sc, sr);
  outlet_->PaintGap(sc, sr);
  outlet_->LaunchCard(tc, tr);
  board.at(tc, tr) = board.at(sc, sr);
  board.at(sc, sr) = kEmpty;
  record.MoveFrom[record.MoveIndex] = PackCell(sc, sr);
  record.MoveTo[record.MoveIndex] = PackCell(tc, tr);
  // Progress of the board before this move; it is recounted below.
  outlet_->ShowCaption(CaptionText::AfterMove(GameNumber, record.MoveIndex, Progress).view());
  ++record.MoveIndex;
  record.LastMove = static_cast<std::uint16_t>(record.MoveIndex - 1);
  outlet_->EraseFrames();
  CheckFinished();
}

bool Game::ReplayStep(PackedCell from, PackedCell to) {
  const int fc = PackedColumn(from), fr = PackedRow(from);
  const int tc = PackedColumn(to), tr = PackedRow(to);
  // A record read from a file may name cells that no play on this deal
  // produces; such an entry is not carried out, so no card is lost or doubled.
  if (!IsOnBoard(fc, fr) || !IsOnBoard(tc, tr)) return false;
  if (board.at(fc, fr) == kEmpty || board.at(tc, tr) != kEmpty) return false;
  outlet_->LiftCard(fc, fr);
  outlet_->PaintGap(fc, fr);
  outlet_->LaunchCard(tc, tr);
  board.at(tc, tr) = board.at(fc, fr);
  board.at(fc, fr) = kEmpty;
  return true;
}

void Game::UndoMove() {
  if (record.MoveIndex <= 1) return;
  const int index = record.MoveIndex - 1;
  if (index > MoveRecord::kCapacity) return;
  if (!ReplayStep(record.MoveTo[index], record.MoveFrom[index])) return;
  record.MoveIndex = static_cast<std::uint16_t>(index);
  choice.SelectionFlags = 0;
  CountProgress();
  outlet_->ShowCaption(CaptionText::AfterUndo(GameNumber, record.MoveIndex, Progress).view());
}

void Game::RedoMove() {
  outlet_->HideRules();
  if (record.MoveIndex > record.LastMove) return;
  if (outlet_->FlightRunning()) return;
  const int index = record.MoveIndex;
  if (index < 1 || index > MoveRecord::kCapacity) return;
  // The record may belong to another deal (a game number chosen since, a
  // hand-edited file): only a move the rule allows here is replayed, so no
  // play can reach a position that play cannot.
  const PackedCell from = record.MoveFrom[index], to = record.MoveTo[index];
  if (!IsLegalMove(board, PackedColumn(from), PackedRow(from), PackedColumn(to), PackedRow(to)))
    return;
  if (!ReplayStep(from, to)) return;
  outlet_->EraseFrames();
  ++record.MoveIndex;
  CountProgress();
}

}  // namespace zeilade
