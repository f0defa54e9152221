// The verdict's speed goals, measured (not a test):
//   latency  every position met when playing the hint from the deal of games
//            FIRST..LAST: the time until the line shows a verdict, with the
//            window's cache along each attempt;
//   back     from each attempt's dead end with nothing known yet: the time
//            until Backspace can act (the dead end's line searched);
//   ticks    the lateness of 10 ms flight ticks in a Qt event loop, alone and
//            while the verdict searches on its thread.
//   thinking the positions the first search left open, thought about on as the
//            window does (Think) for SECONDS on THREADS: the share still
//            undecided, and the time to each answer; the open positions
//            are written to OPEN_FILE (game number, moves played) when given;
//            and the ticks while the window thinks on THREADS.
//   --open   the thinking alone, on the positions of an OPEN_FILE written
//            before; with "one", a single round of SECONDS instead of the
//            doubling rounds, to compare.
// Usage: verdict_bench [FIRST LAST [POSITIONS [SECONDS [THREADS [OPEN_FILE]]]]]
//        verdict_bench --open OPEN_FILE SECONDS THREADS [one]
//        (games 1 200, the window's budget, 5 s, 2 threads by default)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "hints/hint.h"
#include "model/game_session.h"
#include "platform/fake/fake_clock.h"
#include "solver/portfolio.h"
#include "solver/solution_shortening.h"
#include "verdict/line_of_play.h"
#include "verdict/thinking.h"
#include "verdict/verdict_watch.h"
#include "worker/inline_worker.h"
#include "worker/thread_worker.h"

namespace zeilade {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

void Report(const char* what, const std::vector<double>& values, double unit,
            const char* unitName) {
  std::printf("%-34s n=%zu median %.2f %s, 99%% %.2f %s, max %.2f %s\n", what, values.size(),
              Quantile(values, 0.5) * unit, unitName, Quantile(values, 0.99) * unit, unitName,
              Quantile(values, 1.0) * unit, unitName);
}

VerdictOptions Options(std::uint64_t positions) {
  VerdictOptions options;
  options.budget.positions = positions;
  // The first answer alone; the thinking after it is measured below.
  options.thinking = {};
  return options;
}

struct OpenPosition {
  int game = 0;
  int played = 0;
  Board board;
};

std::vector<OpenPosition> Latency(int first, int last, std::uint64_t positions) {
  std::vector<OpenPosition> open;
  std::vector<double> shown;
  std::vector<double> noMove;
  int undecided = 0, lost = 0, within = 0;
  std::vector<double> back;
  for (int number = first; number <= last; ++number) {
    FakeClock fakeClock;
    GameSession session(fakeClock);
    InlineWorker worker;
    VerdictWatch watch(session, worker, Options(positions));
    Clock::time_point start;
    double firstShown = -1;
    watch.OnChange = [&](const Verdict& verdict) {
      if (verdict.kind != VerdictKind::Checking && firstShown < 0) firstShown = Seconds(start);
    };
    session.AddObserver(watch);
    const auto measure = [&](auto&& change) {
      firstShown = -1;
      start = Clock::now();
      change();
      if (firstShown < 0) firstShown = Seconds(start);
      shown.push_back(firstShown);
      if (firstShown <= 0.5) ++within;
      if (watch.verdict().kind == VerdictKind::Undecided) {
        ++undecided;
        open.push_back({number, session.history().Cursor() - 1, session.board()});
      }
      if (watch.verdict().kind == VerdictKind::Lost) ++lost;
      if (watch.verdict().noMove) noMove.push_back(firstShown);
    };
    measure([&] { session.StartGame(static_cast<std::uint16_t>(number)); });
    bool more = true;
    while (more) measure([&] { more = PlayHint(session).outcome == HintOutcome::Moved; });
    session.RemoveObserver(watch);

    // The same dead end with nothing known: what Backspace waits for.
    InlineWorker coldWorker;
    VerdictWatch cold(session, coldWorker, Options(positions));
    session.AddObserver(cold);
    const Clock::time_point coldStart = Clock::now();
    cold.SetEnabled(true);
    back.push_back(Seconds(coldStart));
    session.RemoveObserver(cold);
  }
  Report("verdict shown", shown, 1e3, "ms");
  Report("no move left shown", noMove, 1e3, "ms");
  std::printf("within 0.5 s: %.2f %% (%d of %zu); lost %d, undecided %d\n",
              100.0 * within / static_cast<double>(shown.size()), within, shown.size(), lost,
              undecided);
  Report("backspace from a cold dead end", back, 1e3, "ms");
  return open;
}

// Each open position thought about on as the window does.
// The positions of an open file, reached again by the hint's play.
std::vector<OpenPosition> ReadOpen(const char* path) {
  std::vector<OpenPosition> open;
  std::FILE* file = std::fopen(path, "r");
  if (!file) return open;
  char line[128];
  while (std::fgets(line, sizeof line, file)) {
    OpenPosition position;
    if (line[0] == '#' || std::sscanf(line, "%d,%d", &position.game, &position.played) != 2)
      continue;
    FakeClock fakeClock;
    GameSession session(fakeClock);
    session.StartGame(static_cast<std::uint16_t>(position.game));
    while (session.history().Cursor() - 1 < position.played &&
           PlayHint(session).outcome == HintOutcome::Moved) {
    }
    position.board = session.board();
    open.push_back(position);
  }
  std::fclose(file);
  return open;
}

void Thinking(const std::vector<OpenPosition>& open, std::uint64_t positions, double seconds,
              int threads, const char* openFile, bool oneRound = false) {
  if (openFile) {
    if (std::FILE* file = std::fopen(openFile, "w")) {
      std::fprintf(file, "# game,played: positions the first search of %llu left open\n",
                   static_cast<unsigned long long>(positions));
      for (const OpenPosition& position : open)
        std::fprintf(file, "%d,%d\n", position.game, position.played);
      std::fclose(file);
    }
  }
  // One round: the first budget's seconds are the unit of the rounds.
  ThinkingOptions options{{oneRound ? seconds : 2.0, positions}, {seconds, 0}, threads};
  Portfolio portfolio(VerdictOptions{}.proverBits);
  std::vector<double> decided;
  int solved = 0, lost = 0, still = 0, checked = 0;
  for (const OpenPosition& position : open) {
    const Clock::time_point start = Clock::now();
    // The first round is the one that left it open: on from the second.
    const Thought thought =
        Think(portfolio, position.board, position.played, options, {}, /*fromRound=*/1);
    const double took = Seconds(start);
    switch (thought.result.outcome) {
      case SearchOutcome::Solved:
        ++solved;
        // Every win is replayed through the move rule.
        if (ReplaysToFinished(position.board, thought.result.moves)) ++checked;
        decided.push_back(took);
        break;
      case SearchOutcome::Unwinnable:
        ++lost;
        decided.push_back(took);
        break;
      case SearchOutcome::Undecided:
        ++still;
        break;
    }
  }
  std::printf(
      "thinking %.0f s on %d threads%s: %zu open positions: %d solved (%d replayed), %d "
      "lost, %d still undecided\n",
      seconds, threads, oneRound ? " in one round" : "", open.size(), solved, checked, lost, still);
  Report("time to the answer while thinking", decided, 1.0, "s");
}

// 10 ms ticks for `seconds`; returns each tick's lateness past its due time.
std::vector<double> Ticks(double seconds) {
  std::vector<double> lateness;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(10);
  QElapsedTimer elapsed;
  qint64 due = 10;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const qint64 now = elapsed.nsecsElapsed();
    lateness.push_back(static_cast<double>(now - due * 1000000) / 1e9);
    due = now / 1000000 + 10;
    if (now > static_cast<qint64>(seconds * 1e9)) QCoreApplication::quit();
  });
  elapsed.start();
  timer.start();
  QCoreApplication::exec();
  return lateness;
}

void TickLateness(std::uint64_t positions) {
  Report("tick lateness, no search", Ticks(3), 1e3, "ms");
  // The verdict searches deal after deal on its thread meanwhile, each
  // change stopping the search before, as the window's moves do.
  FakeClock fakeClock;
  GameSession session(fakeClock);
  ThreadWorker worker([](Worker::Call call) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
  });
  VerdictWatch watch(session, worker, Options(positions));
  session.AddObserver(watch);
  int stops = 0;
  std::vector<double> stopTimes;
  QTimer changes;
  changes.setInterval(150);
  QObject::connect(&changes, &QTimer::timeout, [&] {
    const Clock::time_point start = Clock::now();
    session.StartGame(static_cast<std::uint16_t>(1000 + stops++));
    stopTimes.push_back(Seconds(start));
  });
  changes.start();
  Report("tick lateness, searching", Ticks(3), 1e3, "ms");
  Report("new position (stop and start)", stopTimes, 1e3, "ms");
  changes.stop();
  session.RemoveObserver(watch);
}

// Positions the first search left open, the watch thinking on about them on
// `threads` threads: the ticks meanwhile, and a move's wait for the stop.
void ThinkingTicks(const std::vector<OpenPosition>& open, std::uint64_t positions, int threads) {
  if (open.empty()) return;
  FakeClock fakeClock;
  GameSession session(fakeClock);
  ThreadWorker worker([](Worker::Call call) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
  });
  VerdictOptions options = Options(positions);
  options.thinking = {60.0, 0};
  options.threads = threads;
  VerdictWatch watch(session, worker, options);
  session.AddObserver(watch);
  const auto reach = [&](const OpenPosition& position) {
    watch.SetEnabled(false);
    session.StartGame(static_cast<std::uint16_t>(position.game));
    while (session.history().Cursor() - 1 < position.played &&
           PlayHint(session).outcome == HintOutcome::Moved) {
    }
    watch.SetEnabled(true);
  };
  reach(open.front());
  // The first search first, then three seconds of thinking.
  QTimer::singleShot(2500, [] { QCoreApplication::quit(); });
  QCoreApplication::exec();
  const bool thinking = watch.verdict().kind == VerdictKind::Thinking;
  Report("tick lateness, thinking on", Ticks(3), 1e3, "ms");
  std::printf("verdict while ticking: %s\n", thinking ? "thinking on" : "decided before");
  std::vector<double> stops;
  int thought = 0;
  for (std::size_t index = 0; index < open.size() && index < 20; ++index) {
    reach(open[index]);
    QTimer::singleShot(1500, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    if (watch.verdict().kind != VerdictKind::Thinking) continue;
    ++thought;
    const Clock::time_point start = Clock::now();
    session.Undo();
    stops.push_back(Seconds(start));
  }
  std::printf("%d of the positions still thought about after 1.5 s\n", thought);
  Report("a move while thinking (stop, next)", stops, 1e3, "ms");
  session.RemoveObserver(watch);
}

}  // namespace
}  // namespace zeilade

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QCoreApplication app(argc, argv);
  if (argc > 4 && std::string_view(argv[1]) == "--open") {
    const auto open = zeilade::ReadOpen(argv[2]);
    const bool one = argc > 5 && std::string_view(argv[5]) == "one";
    zeilade::Thinking(open, zeilade::VerdictOptions{}.budget.positions, std::atof(argv[3]),
                      std::atoi(argv[4]), nullptr, one);
    return 0;
  }
  const int first = argc > 2 ? std::atoi(argv[1]) : 1;
  const int last = argc > 2 ? std::atoi(argv[2]) : 200;
  const std::uint64_t positions =
      argc > 3 ? std::strtoull(argv[3], nullptr, 10) : zeilade::VerdictOptions{}.budget.positions;
  const double seconds = argc > 4 ? std::atof(argv[4]) : 5.0;
  const int threads = argc > 5 ? std::atoi(argv[5]) : 2;
  const char* openFile = argc > 6 ? argv[6] : nullptr;
  std::printf("games %d-%d, budget %llu positions\n", first, last,
              static_cast<unsigned long long>(positions));
  zeilade::TickLateness(positions);
  const auto open = zeilade::Latency(first, last, positions);
  zeilade::ThinkingTicks(open, positions, threads);
  zeilade::Thinking(open, positions, seconds, threads, openFile);
  return 0;
}
