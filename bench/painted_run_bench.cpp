// A whole solver run of 100 attempts in the real window, as the program runs
// it (the attempts on the worker thread, the window's event loop turning
// until the run has ended and shown its box), on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "hints/solver_run.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"

namespace zeilade {
namespace {

void BM_PaintedSolverRunOfHundredAttempts(benchmark::State& state) {
  FakeClock clock;
  clock.SetTime(9, 6);  // with the counter stepping by one, no attempt finishes
  clock.counterStep = 1;
  FakeDialogs dialogs;
  QTemporaryDir statistics;  // never the player's own
  MainWindow window(Desktop{
      .clock = &clock, .dialogs = &dialogs, .statisticsFolder = statistics.path().toStdString()});
  window.show();
  for (auto _ : state) {
    clock.counter = 1;
    window.RunSolver();
    while (window.solverRun().Running()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    benchmark::DoNotOptimize(window.solverRun().State().progressSum);
  }
  state.counters["summaries"] = static_cast<double>(dialogs.boxes.size());
}
BENCHMARK(BM_PaintedSolverRunOfHundredAttempts)->Unit(benchmark::kMillisecond);

// One whole-board painting after a deal, as every restart and new game does.
void BM_PaintBoard(benchmark::State& state) {
  FakeClock clock;
  FakeDialogs dialogs;
  QTemporaryDir statistics;  // never the player's own
  MainWindow window(Desktop{
      .clock = &clock, .dialogs = &dialogs, .statisticsFolder = statistics.path().toStdString()});
  for (auto _ : state) window.session().Restart();
}
BENCHMARK(BM_PaintBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeilade
