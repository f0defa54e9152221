#pragma once

#include <optional>

#include "model/session_events.h"
#include "play/keyboard_play.h"

class QKeyEvent;

namespace zeilade {

class BoardReader;
class BoardView;

// The board key a key press stands for: arrows, Home, End, Page Up and
// Page Down move the cursor, Enter and Space choose, F fills.
std::optional<BoardKey> BoardKeyOf(const QKeyEvent& event);

// Play with a screen reader: the board read out through the reader, which
// hears of every cursor move of the game's KeyboardPlay and of every cell
// whose card or frame has changed.
class KeyboardAccess final : private SessionObserver {
 public:
  KeyboardAccess(GameSession& session, const SelectionController& selection,
                 const KeyboardPlay& play, const BoardView& view, BoardReader& reader);
  ~KeyboardAccess() override;
  KeyboardAccess(const KeyboardAccess&) = delete;
  KeyboardAccess& operator=(const KeyboardAccess&) = delete;

  // What a board key did, for the reader to tell.
  void Told(BoardKeyOutcome outcome);
  std::optional<Cell> Cursor() const { return play_.Cursor(); }

 private:
  void OnDealt(const DealResult& deal) override;
  void OnMoveMade(const MoveResult& move) override;
  void OnUndone(const StepResult& step) override;
  void OnRedone(const StepResult& step) override;

  GameSession& session_;
  BoardReader& reader_;
  const KeyboardPlay& play_;
};

}  // namespace zeilade
