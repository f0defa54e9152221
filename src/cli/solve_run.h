#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/worker_pool.h"
#include "files/text_file.h"
#include "model/move_record.h"
#include "solver/portfolio.h"
#include "worker/stop_token.h"

namespace zeilade::cli {

// Where a search starts: a game as dealt, or after the moves of a record.
struct SolveStart {
  std::uint16_t gameNumber = 0;
  MoveRecord record;  // moves 1..lastMove lead from the deal to board
  Board board;
};

SolveStart DealtStart(std::uint16_t gameNumber);

// What one game's search came to.
struct SolvedGame {
  std::uint16_t number = 0;
  SearchOutcome outcome = SearchOutcome::Undecided;
  SearchProof proof = SearchProof::None;
  bool tooLong = false;
  int moves = 0;  // of the solution found
  std::uint64_t positions = 0;
  double seconds = 0;
};

// Searches from start on `threads` threads and, when solved, returns the
// whole record: the start's moves followed by the solution's, replayed from
// the deal through the game's move rule to a finished board
// (std::logic_error otherwise).
SolvedGame SolveFrom(Portfolio& portfolio, const SolveStart& start, const SearchBudget& budget,
                     int threads, MoveRecord* solvedRecord, StopToken stop = {});

// The position as the window's verdict line thinks about it, on the same
// cores: its first search, then rounds of growing budgets for `seconds`
// more (the window thinks for a minute), until one decides.
SolvedGame ThinkFrom(const SolveStart& start, double seconds, MoveRecord* solvedRecord,
                     StopToken stop = {});

struct SolveRangeOptions {
  GameRange range;
  SearchBudget budget;
  int jobs = 1;
  // Given: every solved game's record is written there as the game names it.
  OutputFolder* folder = nullptr;
};

using SolveProgress = ProgressSink;

// The finished games of a range, in game order, and how the run went.
struct SolvedRange {
  std::vector<SolvedGame> games;
  PoolRun run;
};

// Every game of the range on options.jobs threads, each game on one thread
// with the worker's own portfolio (RunWorkerPool). A signal stops the running searches; a record
// that cannot be written stops the run. Either way the games finished so far
// are kept.
SolvedRange SolveRange(const SolveRangeOptions& options, const SolveProgress& progress = {});

struct SolveSummary {
  int games = 0, solved = 0, unwinnable = 0, undecided = 0;
  double medianSeconds = 0, p99Seconds = 0, maxSeconds = 0;
  double meanMoves = 0;  // over the solved games
};

SolveSummary SummariseSolved(const std::vector<SolvedGame>& games);

// Exit status: 0 every game solved, 1 at least one proven unwinnable, else 3.
int SolveExitStatus(const SolveSummary& summary);

// "Spiel 7: gelöst in 180 Zügen (3,2 ms, 5120 Stellungen)" and the like;
// priorMoves > 0 tells the moves of a record the search continued.
std::string SolvedLine(const SolvedGame& game, int priorMoves = 0);

std::string SecondsText(double seconds);

// "1 Stellung", "5120 Stellungen".
std::string PositionsText(std::uint64_t positions);

std::vector<std::string> SolveCsvLines(const std::vector<SolvedGame>& games);

}  // namespace zeilade::cli
