/*
 * A GameOutlet that draws nothing: the painting calls are appended as text to one list, so a test
 * can compare a whole sequence of requests, while the caption and the flight flag stay outside
 * that list.
 */
#pragma once

#include <string>
#include <vector>

#include "model/ports.h"

namespace zeilade::testing {

// Remembers what the game asked the screen to do, in order.
class RecordingOutlet : public GameOutlet {
 public:
  std::vector<std::string> calls;
  std::string caption;
  // Set by the test alone; LaunchCard does not turn it on.
  bool flightRunning = false;

  void ResetView() override { calls.push_back("ResetView"); }
  void PaintBoard() override { calls.push_back("PaintBoard"); }
  void LiftCard(int c, int r) override { calls.push_back(Cell("LiftCard", c, r)); }
  void PaintGap(int c, int r) override { calls.push_back(Cell("PaintGap", c, r)); }
  void LaunchCard(int c, int r) override { calls.push_back(Cell("LaunchCard", c, r)); }
  void EraseFrames() override { calls.push_back("EraseFrames"); }
  bool FlightRunning() const override { return flightRunning; }
  // Keeps the latest text and adds no entry to calls.
  void ShowCaption(std::string_view text) override { caption = std::string(text); }
  void HideRules() override { calls.push_back("HideRules"); }

 private:
  // Cell("LiftCard", 3, 2) gives "LiftCard(3,2)", column first and without spaces.
  static std::string Cell(const char* name, int c, int r) {
    return std::string(name) + "(" + std::to_string(c) + "," + std::to_string(r) + ")";
  }
};

}  // namespace zeilade::testing
