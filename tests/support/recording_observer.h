/*
 * Turns the calls of a session into a list of text lines, so a test can compare the order of
 * events in one go. The latest move and step are kept in full for details the text leaves out. A
 * new deal clears nothing, so events add up over several games.
 */
#pragma once

#include <string>
#include <vector>

#include "model/session_events.h"

namespace zeilade::testing {

// Remembers what a session told its observers, in order, as short lines:
// "Dealt 1207", "Moved 4,1-1,1", "Undone 1,1-4,1", "Redone 4,1-1,1", "Finished".
class RecordingObserver final : public SessionObserver {
 public:
  std::vector<std::string> events;
  MoveResult lastMove;
  StepResult lastStep;

  void OnDealt(const DealResult& deal) override {
    events.push_back("Dealt " + std::to_string(deal.gameNumber));
  }
  void OnMoveMade(const MoveResult& move) override {
    lastMove = move;
    events.push_back("Moved " + Text(move.move));
  }
  void OnUndone(const StepResult& step) override {
    lastStep = step;
    events.push_back("Undone " + Text(step.move));
  }
  void OnRedone(const StepResult& step) override {
    lastStep = step;
    events.push_back("Redone " + Text(step.move));
  }
  // Adds a line only; lastMove changes solely through OnMoveMade.
  void OnFinished(const MoveResult&) override { events.push_back("Finished"); }

  // Writes the cells in the order given and does not turn them round for an undo.
  static std::string Text(Move move) {
    return std::to_string(move.from.col) + "," + std::to_string(move.from.row) + "-" +
           std::to_string(move.to.col) + "," + std::to_string(move.to.row);
  }
};

}  // namespace zeilade::testing
