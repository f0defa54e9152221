#pragma once

#include <cstdint>
#include <string_view>

namespace zeilade {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int milliseconds = 0;
};

// Where the game reads the time: the local wall clock for game numbers and
// a high-resolution counter to reseed the generator after every deal.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeOfDay LocalTime() = 0;
  virtual std::uint64_t HighResolutionCounter() = 0;
};

// The player-facing notices the rules themselves give: the warning sound and
// a modal information box with one OK button.
class Notices {
 public:
  virtual ~Notices() = default;
  virtual void Beep() = 0;
  virtual void Notify(std::string_view text) = 0;
};

// Stands for the window's event loop handling its pending events once: a
// window under test runs its solver's attempts inline and calls it after
// every attempt.
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void ProcessPendingEvents() = 0;
};

// What a change of the game shows on screen. The game calls these at the
// points where the picture must follow the Board; every call defaults to
// nothing, so the game runs without a screen (solver statistics, tests).
class GameOutlet {
 public:
  virtual ~GameOutlet() = default;

  // The view's geometry back to its start values and every frame mark cleared.
  virtual void ResetView() {}
  // The whole board picture painted anew from a freshly dealt Board.
  virtual void PaintBoard() {}
  // The card flight: lift the picture of a cell, show that cell empty, fly to a cell.
  virtual void LiftCard(int /*col*/, int /*row*/) {}
  virtual void PaintGap(int /*col*/, int /*row*/) {}
  virtual void LaunchCard(int /*col*/, int /*row*/) {}
  virtual void EraseFrames() {}
  // True while a card is in flight.
  virtual bool FlightRunning() const { return false; }
  // The status item at the right end of the menu bar.
  virtual void ShowCaption(std::string_view /*text*/) {}
  // The rules text, which the forward step and the hint hide first.
  virtual void HideRules() {}
};

}  // namespace zeilade
