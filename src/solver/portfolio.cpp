#include "solver/portfolio.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <mutex>
#include <span>
#include <vector>

#include "worker/joined_thread.h"

namespace zeilade {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();
// Portfolio time per turn on one thread: short enough that a strategy that
// answers early is not kept waiting, long enough that turns cost nothing.
constexpr std::uint64_t kTurn = 1024;
// A further stream looks at the others' answers this often.
constexpr std::uint64_t kExtraStep = 8192;
constexpr std::size_t kNoExtra = std::numeric_limits<std::size_t>::max();

enum Index { kOrdered = 0, kRestarts = 1, kProver = 2 };

// From portfolio time `from` on, the strategies share it in these parts per
// thousand (ordered passes, short restarts, prover).
struct Phase {
  std::uint64_t from;
  std::array<std::uint64_t, Portfolio::kStrategies> perMille;
};
// A deal: the first ordered pass solves most deals alone; then mostly
// restarts, which on 3,000 random deals cut the 99th percentile of the
// positions by nearly a third while the ordered passes keep the solutions
// short; once a deal has proven hard, almost only restarts. The prover
// comes last, from 10 million positions on: every deal is winnable (see
// the census), and its positions cost three times as much.
constexpr Phase kDealPhases[] = {
    {0, {1000, 0, 0}}, {1000, {300, 700, 0}}, {500000, {100, 900, 0}}, {10000000, {100, 800, 100}}};
// A position after moves of play is often lost: the prover from the start.
// Its ordered passes cut off dead positions from the first pass on (see
// Decide), which lets them decide nearly all of the hint's dead ends alone:
// cut back 1, 3 and 10 moves in games 1-100, they solved or proved lost all
// but 7 of 294 within a million positions, the slowest win after 851,166
// (32 cut back 3), against 15 left open without the cut. So they get half
// the budget and the prover most of the rest (its longest proofs there need
// 589,621 positions, 51 cut back 10); the restarts, which won none of
// these, keep a little for hard winnable positions early in a game. In the
// window (one thread, 300,000 positions) this left 50 of the 1,174
// positions of hint play in games 1-8 undecided, against 99 with 20 %,
// 20 % and 60 %, and proved as many lost; 60 %, 10 % and 30 % proved one
// fewer.
constexpr Phase kContinuingPhases[] = {{0, {500, 0, 500}}, {2000, {500, 100, 400}}};

std::span<const Phase> PhasesOf(bool continuing) {
  if (continuing) return kContinuingPhases;
  return kDealPhases;
}

// A position after moves of play gives the restarts' turn to the short
// restarts for this many of their positions, then to the beam: the
// restarts' rare early wins (game 1 after 121 to 123 moves of the hint's
// play within 6,000) stay, the beam gets the rest.
constexpr std::uint64_t kRestartsBeforeBeam = 10000;

// One strategy of the portfolio: a search, or for the restarts' turn of a
// position after moves of play the restarts and then the beam, counted as
// one.
class Runner {
 public:
  void Use(SolutionSearch& search) {
    search_ = &search;
    beam_ = nullptr;
  }
  void Use(SolutionSearch& restarts, BeamSearch& beam) {
    search_ = &restarts;
    beam_ = &beam;
    result_ = {};
  }

  bool Advance(std::uint64_t positions, const SearchStop& stop) {
    if (!beam_) return search_->Advance(positions, stop);
    const std::uint64_t before = search_->Result().positions;
    if (before < kRestartsBeforeBeam && !search_->Done()) {
      const std::uint64_t first = std::min(positions, kRestartsBeforeBeam - before);
      const bool ended = search_->Advance(first, stop);
      positions -= search_->Result().positions - before;
      Gather();
      if (ended && Definite()) return true;
      // The budget is spent, or the search was stopped.
      if (positions == 0 || (!ended && search_->Result().positions < kRestartsBeforeBeam))
        return false;
    }
    const bool ended = beam_->Advance(positions, stop);
    Gather();
    return ended;
  }
  const SearchResult& Result() const { return beam_ ? result_ : search_->Result(); }
  bool Done() const { return beam_ ? Definite() || beam_->Done() : search_->Done(); }

 private:
  bool Definite() const { return search_->Result().outcome != SearchOutcome::Undecided; }
  // The answer so far, with the positions of both.
  void Gather() {
    result_ = Definite() ? search_->Result() : beam_->Result();
    result_.positions = search_->Result().positions + beam_->Result().positions;
  }

  SolutionSearch* search_ = nullptr;
  BeamSearch* beam_ = nullptr;
  SearchResult result_;
};

struct Shared {
  std::array<Runner, Portfolio::kStrategies> searches{};
  // Further streams for the threads beyond the strategies' (and, with a
  // time budget, for a thread whose strategies are done), in the order they
  // are claimed; each searches at most extraBudget positions.
  std::vector<SolutionSearch*> extras;
  std::uint64_t extraBudget = kNever;
  std::atomic<std::size_t> nextExtra{0};
  // The lowest extra stream that answered.
  std::atomic<std::size_t> extraBest{kNoExtra};
  bool continuing = false;
  bool timed = false;
  std::uint64_t limit = kNever;  // portfolio time
  std::optional<Clock::time_point> deadline;
  StopSource stop;
  // (portfolio time << 2) | strategy of the earliest answer so far.
  std::atomic<std::uint64_t> best{kNever};
  std::mutex failureMutex;
  std::exception_ptr failure;

  std::uint64_t BestTime() const {
    const std::uint64_t value = best.load();
    return value == kNever ? kNever : value >> 2;
  }
  void Answer(int index, std::uint64_t at) {
    const std::uint64_t value =
        (std::min(at, kNever >> 3) << 2) | static_cast<std::uint64_t>(index);
    std::uint64_t seen = best.load();
    while (value < seen && !best.compare_exchange_weak(seen, value)) {
    }
    if (timed) stop.request_stop();
  }
  void AnswerExtra(std::size_t e) {
    std::size_t seen = extraBest.load();
    while (e < seen && !extraBest.compare_exchange_weak(seen, e)) {
    }
    if (timed) stop.request_stop();
  }
  // Whether extra stream `e` may still change the answer: with a positions
  // budget only while the strategies have none and no lower stream has one.
  bool ExtraCounts(std::size_t e) const {
    if (stop.stop_requested()) return false;
    if (deadline && Clock::now() >= *deadline) return false;
    return timed || (best.load() == kNever && extraBest.load() > e);
  }
};

bool Definite(const SearchResult& result) {
  return result.outcome != SearchOutcome::Undecided;
}

// The strategies of one thread, taking turns by portfolio time.
void RunGroup(Shared& shared, std::span<const int> group) {
  const SearchStop stop{shared.deadline, shared.stop.get_token()};
  for (std::uint64_t t = 0;;) {
    const std::uint64_t until = std::min({t + kTurn, shared.limit, shared.BestTime()});
    if (until <= t || shared.stop.stop_requested()) return;
    if (shared.deadline && Clock::now() >= *shared.deadline) return;
    bool anyLeft = false;
    for (const int index : group) {
      Runner& search = shared.searches[static_cast<std::size_t>(index)];
      if (search.Done()) continue;
      const std::uint64_t want = ShareAt(index, until, shared.continuing);
      const std::uint64_t have = search.Result().positions;
      if (want > have && search.Advance(want - have, stop) && Definite(search.Result()))
        shared.Answer(index, PortfolioTimeOf(index, search.Result().positions, shared.continuing));
      anyLeft = anyLeft || !search.Done();
    }
    if (!anyLeft) return;
    t = until;
  }
}

// Further streams, claimed one at a time until none is left.
void RunExtras(Shared& shared) {
  const SearchStop stop{shared.deadline, shared.stop.get_token()};
  for (;;) {
    const std::size_t e = shared.nextExtra.fetch_add(1);
    if (e >= shared.extras.size()) return;
    SolutionSearch& search = *shared.extras[e];
    while (!search.Done() && shared.ExtraCounts(e)) {
      const std::uint64_t have = search.Result().positions;
      if (have >= shared.extraBudget) break;
      if (search.Advance(std::min(kExtraStep, shared.extraBudget - have), stop) &&
          Definite(search.Result()))
        shared.AnswerExtra(e);
    }
    if (!shared.ExtraCounts(e)) return;
  }
}

std::vector<std::vector<int>> Groups(int threads, bool continuing) {
  if (threads <= 1) return {{kOrdered, kRestarts, kProver}};
  if (threads == 2) {
    // For a position after moves of play the beam (in the restarts' place)
    // goes with the prover: once the prover's table is full, the beam has
    // the thread to itself.
    if (continuing) return {{kOrdered}, {kProver, kRestarts}};
    return {{kOrdered}, {kRestarts, kProver}};
  }
  return {{kOrdered}, {kRestarts}, {kProver}};
}

}  // namespace

std::uint64_t ShareAt(int index, std::uint64_t t, bool continuing) {
  const std::span<const Phase> phases = PhasesOf(continuing);
  std::uint64_t share = 0;
  for (std::size_t k = 0; k < phases.size() && t > phases[k].from; ++k) {
    const std::uint64_t end = k + 1 < phases.size() ? phases[k + 1].from : kNever;
    share += (std::min(t, end) - phases[k].from) * phases[k].perMille[index] / 1000;
  }
  return share;
}

std::uint64_t PortfolioTimeOf(int index, std::uint64_t positions, bool continuing) {
  const std::span<const Phase> phases = PhasesOf(continuing);
  std::uint64_t share = 0;
  for (std::size_t k = 0; k < phases.size(); ++k) {
    if (share >= positions) return phases[k].from;
    const std::uint64_t perMille = phases[k].perMille[index];
    const std::uint64_t end = k + 1 < phases.size() ? phases[k + 1].from : kNever;
    if (perMille > 0) {
      // The least d with d * perMille / 1000 >= what is still missing.
      const std::uint64_t d = ((positions - share) * 1000 + perMille - 1) / perMille;
      if (d <= end - phases[k].from) return phases[k].from + d;
    }
    if (end == kNever) break;
    share += (end - phases[k].from) * perMille / 1000;
  }
  return share >= positions ? phases.back().from : kNever;
}

Portfolio::Portfolio(int mostProverBits)
    : searches_{std::make_unique<SolutionSearch>(SolutionSearch::kDefaultTableBits,
                                                 SearchStrategy::OrderedPasses),
                std::make_unique<SolutionSearch>(12, SearchStrategy::ShortRestarts),
                std::make_unique<SolutionSearch>(std::min(16, mostProverBits),
                                                 SearchStrategy::Prover, mostProverBits)},
      beam_(std::make_unique<BeamSearch>()) {}

Portfolio::~Portfolio() = default;

SearchResult Portfolio::Decide(const Board& start, const DecideOptions& options, StopToken stop) {
  Shared shared;
  // A position after moves of play is often near a dead end, where cutting
  // off dead positions pays from the first pass on.
  searches_[kOrdered]->PruneEveryPass(options.continuing);
  searches_[kOrdered]->ReducePromisingPasses(options.continuing);
  for (int i = 0; i < kStrategies; ++i) {
    SolutionSearch& search = *searches_[static_cast<std::size_t>(i)];
    Runner& runner = shared.searches[static_cast<std::size_t>(i)];
    search.Begin(start, options.maxMoves);
    // For a position after moves of play the beam follows the restarts in
    // their turn: of the positions the window left undecided the restarts
    // won next to none, the beam many that the ordered passes miss.
    if (i == kRestarts && options.continuing) {
      beam_->Begin(start, options.maxMoves);
      runner.Use(search, *beam_);
      continue;
    }
    // The start alone decides it: finished, no move, or dead.
    if (search.Done()) return search.Result();
    runner.Use(search);
  }
  shared.continuing = options.continuing;
  shared.timed = options.budget.positions == 0;
  if (options.budget.positions > 0) shared.limit = options.budget.positions;
  if (options.budget.seconds > 0)
    shared.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(options.budget.seconds));
  const StopCallback relay(stop, [&shared] { shared.stop.request_stop(); });

  const std::vector<std::vector<int>> groups = Groups(options.threads, options.continuing);
  // Threads beyond the strategies' each search a further stream; with a
  // time budget so does a thread whose strategies are all done (the prover
  // once its table is full).
  const int threads = std::max(options.threads, 1);
  const auto dedicated = static_cast<std::size_t>(threads - static_cast<int>(groups.size()));
  const std::size_t streams = shared.timed && threads > 1 ? dedicated + groups.size() : dedicated;
  std::vector<std::unique_ptr<SolutionSearch>>& pool =
      options.continuing ? extraOrdered_ : extraRestarts_;
  while (pool.size() < streams) {
    // A position after moves of play is won by the ordered passes (the
    // restarts won none of the positions the window left undecided); a deal
    // mostly by the restarts. For a position the streams take turns
    // without and with stubborn sets, first the one without of stream 0:
    // each way finds in a fraction of the time wins the other misses.
    const std::size_t e = pool.size();
    auto extra = options.continuing
                     ? std::make_unique<SolutionSearch>(SolutionSearch::kDefaultTableBits,
                                                        SearchStrategy::OrderedPasses)
                     : std::make_unique<SolutionSearch>(12, SearchStrategy::ShortRestarts);
    extra->UseStream(options.continuing ? (e + 1) / 2 : e + 1);
    pool.push_back(std::move(extra));
  }
  for (std::size_t e = 0; e < streams; ++e) {
    SolutionSearch& extra = *pool[e];
    extra.PruneEveryPass(options.continuing);
    extra.ReducePromisingPasses(options.continuing && e % 2 == 1);
    extra.Begin(start, options.maxMoves);
    shared.extras.push_back(&extra);
  }
  // The same positions as the strategy it doubles.
  if (!shared.timed)
    shared.extraBudget =
        ShareAt(options.continuing ? kOrdered : kRestarts, shared.limit, options.continuing);

  const auto guarded = [&shared](auto&& work) {
    try {
      work();
    } catch (...) {
      const std::lock_guard lock(shared.failureMutex);
      if (!shared.failure) shared.failure = std::current_exception();
      shared.stop.request_stop();
    }
  };
  const auto run = [&shared, &guarded](std::span<const int> group) {
    guarded([&] {
      RunGroup(shared, group);
      if (shared.timed) RunExtras(shared);
    });
  };
  {
    std::vector<JoinedThread> helpers;
    helpers.reserve(groups.size() + dedicated);
    for (std::size_t g = 1; g < groups.size(); ++g)
      helpers.emplace_back([&run, &groups, g] { run(groups[g]); });
    for (std::size_t e = 0; e < dedicated; ++e)
      helpers.emplace_back([&shared, &guarded] { guarded([&shared] { RunExtras(shared); }); });
    run(groups[0]);
  }  // every helper is joined here
  if (shared.failure) std::rethrow_exception(shared.failure);

  const std::uint64_t best = shared.best.load();
  const std::size_t extraBest = shared.extraBest.load();
  SearchResult result;
  std::uint64_t positions = 0;
  bool tooLong = false;
  for (int i = 0; i < kStrategies; ++i) {
    const SearchResult& own = shared.searches[static_cast<std::size_t>(i)].Result();
    tooLong = tooLong || own.tooLong;
    positions += best == kNever
                     ? own.positions
                     : std::min(own.positions, ShareAt(i, best >> 2, options.continuing));
  }
  // A stream counts only when the strategies have no answer; with a
  // positions budget only those up to the one that answered, which all
  // searched their whole budget, so the figure is the same on every run.
  if (best == kNever) {
    const std::size_t claimed = std::min(shared.nextExtra.load(), shared.extras.size());
    for (std::size_t e = 0; e < claimed; ++e) {
      if (!shared.timed && e > extraBest) break;
      const SearchResult& own = shared.extras[e]->Result();
      tooLong = tooLong || own.tooLong;
      positions += own.positions;
    }
  }
  if (best != kNever)
    result = shared.searches[best & 3].Result();
  else if (extraBest != kNoExtra)
    result = shared.extras[extraBest]->Result();
  result.positions = positions;
  result.tooLong = result.outcome == SearchOutcome::Undecided && tooLong;
  result.passes = searches_[kOrdered]->Result().passes;
  return result;
}

}  // namespace zeilade
