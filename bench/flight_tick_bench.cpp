// One tick of a card flight in the real window on the offscreen platform:
// the step, and the board's part of the window painted into device pixels
// (the board picture, the flying card above it). Run it once per screen
// ratio (QT_SCALE_FACTOR=1 and 2); the "ratio" counter tells which it was.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QRegion>
#include <QTemporaryDir>
#include <QWidget>

#include "app/main_window.h"
#include "back_and_forth_flights.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_timer.h"
#include "platform/picture/picture_element.h"
#include "view/board_view.h"

namespace zeilade {
namespace {

void BM_FlightTickPainted(benchmark::State& state) {
  FakeClock clock;
  clock.SetTime(12, 7);
  FakeDialogs dialogs;
  FakeTimer timer;
  QTemporaryDir statistics;  // never the player's own
  MainWindow window(Desktop{.clock = &clock,
                            .dialogs = &dialogs,
                            .flightTimer = &timer,
                            .statisticsFolder = statistics.path().toStdString()});
  window.show();
  QCoreApplication::sendPostedEvents();
  BoardView& view = window.boardView();
  QWidget& client = *window.centralWidget();
  const qreal ratio = client.devicePixelRatioF();
  QImage screen(QSize(668, 488) * ratio, QImage::Format_RGB32);
  screen.setDevicePixelRatio(ratio);
  const QRegion board(0, 0, 668, 488);
  BackAndForthFlights flights(view, timer);
  for (auto _ : state) {
    flights.KeepFlying(state);
    timer.Tick();
    client.render(&screen, QPoint(), board);
  }
  benchmark::DoNotOptimize(screen.constBits());
  state.counters["ratio"] = window.boardPicture().PixelRatio();
}
BENCHMARK(BM_FlightTickPainted)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zeilade
