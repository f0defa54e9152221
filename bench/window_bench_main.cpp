// The main of every benchmark that opens the game's window: the offscreen
// platform unless the caller chose another, and a home of its own, so a
// window made by a benchmark never reads or writes the player's settings
// and statistics, and the verdict is switched off.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "app/settings.h"
#include "platform/fake/private_home.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const zeilade::PrivateHome home;
  // The benchmarks measure the board, the flight and the solver run alone:
  // the verdict's search in the background would compete for the cores.
  zeilade::Settings::ForDesktop()->SetShowVerdict(false);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
