// The positions the window's verdict leaves undecided, and how the portfolio
// does on them (not a test):
//   solver_bench_hard make FIRST LAST [POSITIONS [SECONDS]]
//       plays the hint from the deal of games FIRST..LAST as the window's
//       benchmark does, decides every position it meets as the window does
//       (one thread, POSITIONS positions, default 300,000, no clock, so the
//       set is the same on every machine; a position on a solution found
//       before is known at once), and writes the undecided ones, one a line:
//       "GAME MOVES CELLS" (MOVES played before it; CELLS the board row by
//       row, rows parted by '/', see CellText); with SECONDS the window's
//       clock as well (then the set depends on the machine), and the summary
//       tells how fast the positions searched were decided
//   solver_bench_hard measure FILE [seconds S] [positions N] [threads T]
//                     [every K] [from I] [bits B]
//       decides every K-th position of FILE (from the I-th) with that budget
//       and prover table (2^B entries, default the window's 2^20), replays
//       each win through the move rule, and prints one line per position
//       ("GAME MOVES s|u|o POSITIONS MS SOLUTION-LENGTH") and a summary
//   solver_bench_hard alone FILE POSITIONS [every K] [from I]
//       each strategy of the portfolio alone, as the portfolio builds it:
//       where each one answers within POSITIONS
// Wall time: the machine is shared, so compare runs made side by side.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "hints/hint.h"
#include "model/game_session.h"
#include "model/move_record.h"
#include "platform/fake/fake_clock.h"
#include "solver/beam_search.h"
#include "solver/portfolio.h"
#include "solver/solution_search.h"
#include "solver/solution_shortening.h"

namespace zeilade {
namespace {

using Clock = std::chrono::steady_clock;

// One letter a card: clubs A..M, spades N..Z, hearts a..m, diamonds n..z
// (each from the two up to the ace); '.' an empty cell.
constexpr char kSuitLetters[] = {'A', 'N', 'a', 'n'};
constexpr int kSuits[] = {kClubs, kSpades, kHearts, kDiamonds};

std::string CellText(const Board& board) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    if (row > 1) text += '/';
    for (int col = 1; col <= kColumns; ++col) {
      const CardCode code = board.at(col, row);
      if (code == kEmpty) {
        text += '.';
        continue;
      }
      int suit = 0;
      while (kSuits[suit] != SuitOf(code)) ++suit;
      text += static_cast<char>(kSuitLetters[suit] + RankOf(code) - kTwo);
    }
  }
  return text;
}

Board BoardOf(const std::string& text) {
  Board board;
  std::size_t at = 0;
  for (int row = 1; row <= kRows; ++row) {
    if (row > 1 && (at >= text.size() || text[at++] != '/'))
      throw std::invalid_argument("bad row separator");
    for (int col = 1; col <= kColumns; ++col, ++at) {
      if (at >= text.size()) throw std::invalid_argument("row too short");
      const char c = text[at];
      CardCode code = kEmpty;
      for (int suit = 0; suit < 4 && c != '.'; ++suit)
        if (c >= kSuitLetters[suit] && c < kSuitLetters[suit] + 13)
          code = MakeCard(kSuits[suit], kTwo + (c - kSuitLetters[suit]));
      if (code == kEmpty && c != '.') throw std::invalid_argument("bad cell letter");
      board.at(col, row) = code;
    }
  }
  return board;
}

struct Entry {
  int game = 0;
  int moves = 0;
  Board board;
};

std::vector<Entry> ReadSet(const char* path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  std::vector<Entry> set;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Entry entry;
    std::string cells;
    fields >> entry.game >> entry.moves >> cells;
    entry.board = BoardOf(cells);
    set.push_back(entry);
  }
  return set;
}

DecideOptions OptionsFor(int moves, const SearchBudget& budget, int threads) {
  DecideOptions options;
  options.budget = budget;
  options.threads = threads;
  options.continuing = moves > 0;
  options.maxMoves = MoveRecord::kCapacity - moves;
  return options;
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

// With seconds > 0 the window's clock too: the searched positions' times go
// to the summary (how fast a first answer comes), the set to stdout as ever.
void Make(int first, int last, std::uint64_t positions, double seconds) {
  Portfolio portfolio(20);
  int met = 0, undecided = 0;
  std::vector<double> decidedMs;
  for (int game = first; game <= last; ++game) {
    FakeClock clock;
    GameSession session(clock);
    session.StartGame(static_cast<std::uint16_t>(game));
    // Boards on a solution found before, as the window's cache keeps them.
    std::set<std::string> known;
    for (;;) {
      const int moves = session.history().record().moveIndex - 1;
      const std::string text = CellText(session.board());
      ++met;
      if (!known.count(text)) {
        const Clock::time_point start = Clock::now();
        const SearchResult result =
            portfolio.Decide(session.board(), OptionsFor(moves, {seconds, positions}, 1));
        if (result.outcome != SearchOutcome::Undecided)
          decidedMs.push_back(
              std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (result.outcome == SearchOutcome::Undecided) {
          ++undecided;
          std::printf("%d %d %s\n", game, moves, text.c_str());
        } else if (result.outcome == SearchOutcome::Solved) {
          Board board = session.board();
          for (const SolutionMove& move : result.moves) {
            board.at(PackedColumn(move.to), PackedRow(move.to)) =
                board.at(PackedColumn(move.from), PackedRow(move.from));
            board.at(PackedColumn(move.from), PackedRow(move.from)) = kEmpty;
            known.insert(CellText(board));
          }
        }
      }
      if (PlayHint(session).outcome != HintOutcome::Moved) break;
    }
  }
  const auto fast =
      std::count_if(decidedMs.begin(), decidedMs.end(), [](double ms) { return ms <= 500; });
  std::fprintf(stderr,
               "games %d-%d: %d positions met, %d undecided; %zu searched and decided, %.2f %% "
               "within 0.5 s, median %.1f ms, 99%% %.1f ms, max %.1f ms\n",
               first, last, met, undecided, decidedMs.size(),
               decidedMs.empty()
                   ? 0.0
                   : 100.0 * static_cast<double>(fast) / static_cast<double>(decidedMs.size()),
               Quantile(decidedMs, 0.5), Quantile(decidedMs, 0.99), Quantile(decidedMs, 1.0));
}

char Letter(const SearchResult& result) {
  if (result.outcome == SearchOutcome::Solved) return 's';
  return result.outcome == SearchOutcome::Unwinnable ? 'u' : 'o';
}

void Measure(const std::vector<Entry>& set, const SearchBudget& budget, int threads,
             std::size_t every, std::size_t from, int bits) {
  Portfolio portfolio(bits);
  int count[3] = {};
  std::vector<double> ms;
  double total = 0;
  for (std::size_t i = from; i < set.size(); i += every) {
    const Entry& entry = set[i];
    const Clock::time_point start = Clock::now();
    const SearchResult result =
        portfolio.Decide(entry.board, OptionsFor(entry.moves, budget, threads));
    const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (result.outcome == SearchOutcome::Solved && !ReplaysToFinished(entry.board, result.moves)) {
      std::printf("BROKEN WIN game %d moves %d\n", entry.game, entry.moves);
      std::exit(2);
    }
    const char letter = Letter(result);
    ++count[letter == 's' ? 0 : letter == 'u' ? 1 : 2];
    if (letter != 'o') ms.push_back(took);
    total += took;
    std::printf("%d %d %c %llu %.1f %zu\n", entry.game, entry.moves, letter,
                static_cast<unsigned long long>(result.positions), took, result.moves.size());
  }
  const int n = count[0] + count[1] + count[2];
  std::printf(
      "# %d positions: %d solved, %d lost, %d undecided; decided %.1f %%; decided in median "
      "%.0f ms, 90%% %.0f ms, max %.0f ms; %.1f s in all\n",
      n, count[0], count[1], count[2], n ? 100.0 * (count[0] + count[1]) / n : 0.0,
      Quantile(ms, 0.5), Quantile(ms, 0.9), Quantile(ms, 1.0), total / 1000);
}

void Alone(const std::vector<Entry>& set, std::uint64_t positions, std::size_t every,
           std::size_t from) {
  // As the portfolio builds them.
  SolutionSearch ordered(SolutionSearch::kDefaultTableBits, SearchStrategy::OrderedPasses);
  SolutionSearch restarts(12, SearchStrategy::ShortRestarts);
  SolutionSearch prover(16, SearchStrategy::Prover, 20);
  SolutionSearch* searches[] = {&ordered, &restarts, &prover};
  ordered.PruneEveryPass(true);
  for (std::size_t i = from; i < set.size(); i += every) {
    const Entry& entry = set[i];
    std::printf("%d %d", entry.game, entry.moves);
    for (SolutionSearch* search : searches) {
      const SearchResult result =
          search->Search(entry.board, MoveRecord::kCapacity - entry.moves, {0, positions});
      std::printf(" %c %llu", Letter(result), static_cast<unsigned long long>(result.positions));
    }
    std::printf("\n");
  }
}

// The beam search alone, with widths from `first` to `most` and the
// weights of ZEILADE_BEAM_WEIGHTS ("inPlace,sequence,deadGap,gapBehindGap,
// runGap,noise,stall") when set: where it answers within `positions`.
void Beam(const std::vector<Entry>& set, std::uint64_t positions, std::size_t every,
          std::size_t from, std::size_t first, std::size_t most) {
  BeamSearch beam(20, first, most);
  BeamWeights weights;
  if (const char* text = std::getenv("ZEILADE_BEAM_WEIGHTS")) {
    int* fields[] = {&weights.inPlace, &weights.sequence, &weights.deadGap, &weights.gapBehindGap,
                     &weights.runGap,  &weights.noise,    &weights.stall};
    std::istringstream in(text);
    for (int* field : fields) {
      std::string value;
      if (!std::getline(in, value, ',')) break;
      *field = std::atoi(value.c_str());
    }
  }
  beam.UseWeights(weights);
  int solved = 0, n = 0;
  std::uint64_t spent = 0;
  const Clock::time_point begin = Clock::now();
  for (std::size_t i = from; i < set.size(); i += every) {
    const Entry& entry = set[i];
    beam.Begin(entry.board, MoveRecord::kCapacity - entry.moves);
    beam.Advance(positions);
    const SearchResult& result = beam.Result();
    if (result.outcome == SearchOutcome::Solved && !ReplaysToFinished(entry.board, result.moves)) {
      std::printf("BROKEN WIN game %d moves %d\n", entry.game, entry.moves);
      std::exit(2);
    }
    ++n;
    solved += result.outcome == SearchOutcome::Solved;
    spent += result.positions;
    std::printf("%d %d %c %llu %d %zu\n", entry.game, entry.moves, Letter(result),
                static_cast<unsigned long long>(result.positions), result.passes,
                result.moves.size());
  }
  std::printf("# %d positions: %d solved; %llu positions in all, %.1f s\n", n, solved,
              static_cast<unsigned long long>(spent),
              std::chrono::duration<double>(Clock::now() - begin).count());
}

}  // namespace
}  // namespace zeilade

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  using namespace zeilade;
  const std::string mode = argc > 1 ? argv[1] : "";
  try {
    if (mode == "make" && argc >= 4) {
      Make(std::atoi(argv[2]), std::atoi(argv[3]),
           argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 300000,
           argc > 5 ? std::atof(argv[5]) : 0);
      return 0;
    }
    if (mode == "beam" && argc >= 4) {
      const std::vector<Entry> set = ReadSet(argv[2]);
      Beam(set, std::strtoull(argv[3], nullptr, 10),
           argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1,
           argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 0,
           argc > 6 ? std::strtoull(argv[6], nullptr, 10) : BeamSearch::kFirstWidth,
           argc > 7 ? std::strtoull(argv[7], nullptr, 10) : BeamSearch::kMostWidth);
      return 0;
    }
    if ((mode == "measure" || mode == "alone") && argc >= 3) {
      const std::vector<Entry> set = ReadSet(argv[2]);
      SearchBudget budget;
      int threads = 1, bits = 20;
      std::size_t every = 1, from = 0;
      int next = 3;
      if (mode == "alone") {
        if (argc < 4) throw std::invalid_argument("alone needs POSITIONS");
        budget.positions = std::strtoull(argv[3], nullptr, 10);
        next = 4;
      }
      for (int i = next; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* value = argv[i + 1];
        if (key == "seconds")
          budget.seconds = std::atof(value);
        else if (key == "positions")
          budget.positions = std::strtoull(value, nullptr, 10);
        else if (key == "threads")
          threads = std::atoi(value);
        else if (key == "every")
          every = std::strtoull(value, nullptr, 10);
        else if (key == "from")
          from = std::strtoull(value, nullptr, 10);
        else if (key == "bits")
          bits = std::atoi(value);
        else
          throw std::invalid_argument("unknown option " + key);
      }
      every = std::max<std::size_t>(every, 1);
      if (mode == "alone")
        Alone(set, budget.positions, every, from);
      else
        Measure(set, budget, threads, every, from, bits);
      return 0;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::fprintf(stderr,
               "usage: solver_bench_hard make FIRST LAST [POSITIONS [SECONDS]]\n"
               "       solver_bench_hard measure FILE [seconds S] [positions N] [threads T] "
               "[every K] [from I] [bits B]\n"
               "       solver_bench_hard alone FILE POSITIONS [every K] [from I]\n"
               "       solver_bench_hard beam FILE POSITIONS [EVERY [FROM [WIDTH [MOST]]]]\n");
  return 1;
}
