// The board grown with the window, on the offscreen platform: the whole
// painting of the board picture at the device ratio the size asks for (each
// deal, restart, ratio or pack change), the window's board area put on the
// screen (the picture scaled smoothly to its place), and one tick of a card
// flight with the screen it changes. The argument is the client area's
// height; the width is 1920 (and 863 for the designed 863 x 629). Run it once
// per screen ratio (QT_SCALE_FACTOR=1 and 2); the counters tell the board's
// scale and its device pixels per picture pixel.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QRegion>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "app/board_stage.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "back_and_forth_flights.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_timer.h"
#include "platform/picture/picture_element.h"
#include "view/board_view.h"
#include "view/geometry.h"

namespace zeilade {
namespace {

// A shown window whose client area has the benchmark's size.
struct GrownWindow {
  explicit GrownWindow(const benchmark::State& state) {
    clock.SetTime(12, 7);
    window = std::make_unique<MainWindow>(Desktop{&clock, &dialogs, nullptr, &timer, &settings});
    const int height = static_cast<int>(state.range(0));
    const QSize client(height == kDesignedClientHeight ? kDesignedClientWidth : 1920, height);
    window->show();
    window->resize(client.width(), client.height() + window->menuBar()->height());
    QCoreApplication::processEvents();
    screen = QImage(client * window->devicePixelRatioF(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(window->devicePixelRatioF());
  }
  // Where the flying card shows in the client area.
  QRect ShownFlyingCard() const {
    const Placement at = window->boardPicture().placement();
    const CardFlight& flight = window->boardView().Flight();
    return QRectF(at.left + flight.Left() * at.scale, at.top + flight.Top() * at.scale,
                  kCardPictureWidth * at.scale, kCardPictureHeight * at.scale)
        .toAlignedRect();
  }
  void Count(benchmark::State& state) {
    state.counters["scale"] = window->boardPicture().placement().scale;
    state.counters["ratio"] = window->boardPicture().Surface().PixelRatio();
  }

  FakeClock clock;
  FakeDialogs dialogs;
  FakeTimer timer;
  QTemporaryDir folder;
  Settings settings{folder.filePath(QStringLiteral("zeilade.conf"))};
  std::unique_ptr<MainWindow> window;
  QImage screen;
};

void BM_PaintWholeBoard(benchmark::State& state) {
  GrownWindow grown(state);
  for (auto _ : state) grown.window->session().Restart();
  grown.Count(state);
}

void BM_ShowWholeBoard(benchmark::State& state) {
  GrownWindow grown(state);
  QWidget& client = *grown.window->centralWidget();
  for (auto _ : state) client.render(&grown.screen);
  benchmark::DoNotOptimize(grown.screen.constBits());
  grown.Count(state);
}

// The client area the flying card and the board below it cover, from its
// place before the tick to its place after it, painted as the window would.
void BM_FlightTickShown(benchmark::State& state) {
  GrownWindow grown(state);
  BoardView& view = grown.window->boardView();
  QWidget& client = *grown.window->centralWidget();
  BackAndForthFlights flights(view, grown.timer);
  for (auto _ : state) {
    flights.KeepFlying(state);
    const QRect before = grown.ShownFlyingCard();
    grown.timer.Tick();
    client.render(&grown.screen, QPoint(), QRegion(before) | grown.ShownFlyingCard());
  }
  benchmark::DoNotOptimize(grown.screen.constBits());
  grown.Count(state);
}

// The designed client area, and a 1920 x 1080 screen's full-screen window.
BENCHMARK(BM_PaintWholeBoard)->Arg(kDesignedClientHeight)->Arg(1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowWholeBoard)->Arg(kDesignedClientHeight)->Arg(1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlightTickShown)->Arg(kDesignedClientHeight)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeilade
