#pragma once

#include <optional>

#include "app/selection/keyboard_play.h"
#include "model/session_events.h"

class QKeyEvent;

namespace zeilade {

class BoardReader;
class BoardView;

// The board key a key press stands for: arrows, Home, End, Page Up and
// Page Down move the cursor, Enter and Space choose, F fills.
std::optional<BoardKey> BoardKeyOf(const QKeyEvent& event);

// Play with keys and a screen reader: the keyboard's cursor drawn by the
// board view, and the board read out through the reader, which hears of
// every cursor move and of every cell whose card or frame has changed.
class KeyboardAccess final : private SessionObserver {
 public:
  KeyboardAccess(GameSession& session, SelectionController& selection, BoardView& view,
                 BoardReader& reader);
  ~KeyboardAccess() override;
  KeyboardAccess(const KeyboardAccess&) = delete;
  KeyboardAccess& operator=(const KeyboardAccess&) = delete;

  BoardKeyOutcome OnKey(BoardKey key);
  std::optional<Cell> Cursor() const { return play_.Cursor(); }

 private:
  void OnDealt(const DealResult& deal) override;
  void OnMoveMade(const MoveResult& move) override;
  void OnUndone(const StepResult& step) override;
  void OnRedone(const StepResult& step) override;

  GameSession& session_;
  BoardReader& reader_;
  KeyboardPlay play_;
};

}  // namespace zeilade
