#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "platform/fake/fake_timer.h"
#include "view/board_view.h"

namespace zeilade {

// Keeps a card flying for a flight benchmark: once the last flight has
// landed, the next one starts, back and forth between the two ends of a
// row, so every flight has its full ten steps. Starting one is not timed.
class BackAndForthFlights {
 public:
  BackAndForthFlights(BoardView& view, const FakeTimer& timer) : view_(view), timer_(timer) {}

  void KeepFlying(benchmark::State& state) {
    if (timer_.Enabled()) return;
    state.PauseTiming();
    const int from = there_ ? 1 : 14, to = there_ ? 14 : 1;
    view_.LiftCard(from, 3);
    view_.PaintGap(from, 3);
    view_.LaunchCard(to, 3);
    there_ = !there_;
    QCoreApplication::sendPostedEvents();
    state.ResumeTiming();
  }

 private:
  BoardView& view_;
  const FakeTimer& timer_;
  bool there_ = false;
};

}  // namespace zeilade
