#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hints/solver_run.h"
#include "model/daily_deal.h"
#include "platform/pointer.h"
#include "play/card_drag.h"
#include "play/keyboard_play.h"
#include "record/game_record_commands.h"
#include "stats/statistics_notice.h"

namespace zeilade {

// Everything a player can ask of the game, as any front end hands it on: a
// menu entry, a key, a press on the board, a button of a web page.
enum class CommandKind {
  Hint,                // the next move the hint finds
  Undo,                // the last move taken back
  UndoUnlessFlying,    // the same, but not while a card is in flight
  Redo,                // the move taken back played again
  SolutionMove,        // the next move of the solution found for the position
  BackToWinnable,      // back to the last position that could still be won
  NewGame,             // the clock's game
  Restart,             // the same game from its start, its moves kept
  ChooseNumber,        // `text`: the number the player typed (1..9999)
  OpenStatisticsGame,  // `number`, and `lines` when it was won: a game the statistics list
  OpenFile,            // `path`: a record chosen in the open dialog, or nothing
  OpenPath,            // `path`: a record named on the command line
  OpenLines,           // `lines`: a record's text
  OpenText,            // `text`: a record file's bytes, as a page reads the file chosen
  Save,                // the record saved as NR00<number>.ZLD
  RunSolver,           // the menu's solver run
  Press,               // `button` pressed at (x, y) in board picture pixels
  Click,               // the left press released on the board picture
  BoardKey,            // `key`: the cursor's keys, Choose and Fill
  PointerMove,         // the pointer at (x, y) with the left button down
  Release,             // the left button released at (x, y)
  DoubleClick,         // a left double click at (x, y): a gap is filled as Fill does
  DailyGame,           // `date`: the game of that day (the player's local date)
};

struct Command {
  CommandKind kind = CommandKind::Hint;
  std::uint16_t number = 0;
  std::string text = {};
  std::optional<std::string> path = {};
  std::vector<std::string> lines = {};
  MouseButton button = MouseButton::Left;
  int x = 0;
  int y = 0;
  BoardKey key = BoardKey::Left;
  CalendarDate date = {};
};

// What a command did beside what the session reports and the notices tell.
struct Reply {
  bool refused = false;    // the solver run holds the board: nothing happened
  bool minimises = false;  // Esc
  BoardKeyOutcome boardKey = BoardKeyOutcome::Ignored;
  DropOutcome drop = DropOutcome::NoDrag;
};

// What the game tells the front end on its own, in the order it happens:
// what the screen does first, the sounds and the boxes.
enum class NoticeKind {
  CloseOverlay,      // the rules text (whatever covers the board) goes
  CloseNumberPanel,  // the typed number was taken (a game or none)
  Beep,              // the warning sound
  NoMoveLeft,        // the hint found no move: its box
  Finished,          // the game is won: its box
  SolverRunClosing,  // the solver run's closing box, from `closing`
  Statistics,        // the statistics' one-time notice, `statistics`
  SavedInFallback,   // the first record saved in the fallback folder, `fallback`
};

struct Notice {
  NoticeKind kind = NoticeKind::Beep;
  RunClosing closing = {};
  std::optional<stats::StatisticsNotice> statistics = {};
  FallbackSave fallback = {};
};

}  // namespace zeilade
