#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/move_record.h"
#include "model/ports.h"
#include "model/random_generator.h"

namespace zeilade {

// The chosen card and gap, written by the pointer selection and the hint.
struct Choice {
  static constexpr std::uint8_t kGapChosen = 1;
  static constexpr std::uint8_t kCardChosen = 4;
  static constexpr std::uint8_t kBothChosen = 5;

  std::uint8_t SourceCol = 0;
  std::uint8_t SourceRow = 0;
  std::uint8_t TargetCol = 0;
  std::uint8_t TargetRow = 0;
  std::uint8_t SelectionFlags = 0;
  // Set by every attempt into the ace column, so the second handling of the
  // same press does not choose the ace that now lies under the pointer.
  std::uint8_t AcePlaced = 0;
};

// The solver's state; the finished test and the hint write SolveState too.
struct SolverState {
  static constexpr std::uint8_t kIdle = 0;
  static constexpr std::uint8_t kAttemptRunning = 1;
  static constexpr std::uint8_t kAttemptDue = 99;
  static constexpr std::uint8_t kFinished = 104;
  static constexpr std::int32_t kMaxAttempts = 100;

  // A key press during a run: the attempt being played is the last one.
  void StopAfterThisAttempt() { SolveAttempts = kMaxAttempts; }

  std::uint8_t SolveState = kIdle;
  std::int32_t SolveAttempts = 0;
  std::uint8_t SolveBest = 0;
  std::int32_t SolveProgressSum = 0;
};

// One game of Grosse Zeilade: the board, the move record, the generator,
// the choice and the solver's state, with the routines that change them.
// The screen follows through the GameOutlet; sound and boxes go through Notices.
class Game {
 public:
  explicit Game(Clock& clock);

  void SetOutlet(GameOutlet* outlet) { outlet_ = outlet ? outlet : &nullOutlet_; }
  void SetNotices(Notices* notices) { notices_ = notices ? notices : &nullNotices_; }
  GameOutlet& Outlet() const { return *outlet_; }
  Notices& Notifier() const { return *notices_; }

  // --- cards and board ---
  void InitLayout();
  void CountProgress();
  void CheckFinished();

  // --- game numbers and the deal ---
  void PickGameNumber();
  void DealGame();
  void ReseedFromClock();
  void RestartGame();  // restart of the current game number
  void NewGame();      // a new game with the clock's number
  // The player's chosen number, dealt afresh; the move record stays, so the
  // forward step can replay it on the new deal.
  void ChooseGameNumber(std::uint16_t number);
  // Deals game `number` and takes `moves` over as its record, ready for the
  // forward step from move 1 (a loaded record, a solver run's last attempt).
  void DealForReplay(std::uint16_t number, const MoveRecord& moves);

  // --- moves, undo, redo ---
  void TrySelectedMove();
  void DoMove(int sc, int sr, int tc, int tr);
  void UndoMove();  // undo
  // Replays the next recorded move, but only when the move rule allows it on
  // the board as it stands; otherwise nothing happens and MoveIndex stays.
  void RedoMove();

  Board board;
  MoveRecord record;
  RandomGenerator random;
  Choice choice;
  SolverState solve;
  // Cards in place on the board; recounted by every deal, move, undo and redo.
  std::uint8_t Progress = 0;
  std::uint16_t GameNumber = 0;

 private:
  // Carries out one recorded step (undo or redo) with its flight; false, and
  // nothing touched, when the entry cannot come from play on this deal.
  bool ReplayStep(PackedCell from, PackedCell to);

  struct NullNotices final : Notices {
    void Beep() override {}
    void Notify(std::string_view) override {}
  };

  Clock& clock_;
  GameOutlet nullOutlet_;
  NullNotices nullNotices_;
  GameOutlet* outlet_ = &nullOutlet_;
  Notices* notices_ = &nullNotices_;
};

}  // namespace zeilade
