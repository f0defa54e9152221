/*
 * Runs the solver on a single position or on a range of games and turns the outcomes into figures,
 * German lines and CSV rows. SolveFrom and ThinkFrom both have a Portfolio search the start's
 * board and hand the result to GameOf, which builds the whole record and replays it from the deal
 * before a game may count as solved. SolveRange calls SolveFrom for freshly dealt games on a
 * worker pool; each item fills its own slot of one result vector, and the finished slots are
 * gathered in game order. The summary and text functions work on SolvedGame values alone and
 * search nothing.
 */
#include "cli/solve_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "cli/console.h"
#include "cli/fixed_clock.h"
#include "cli/game_setup.h"
#include "cli/progress_bar.h"
#include "files/text_file.h"
#include "model/game_session.h"
#include "model/layout.h"
#include "model/record_text.h"
#include "verdict/thinking.h"
#include "verdict/verdict_watch.h"

namespace zeilade::cli {
namespace {

// The whole record replayed from the deal as "check" does it.
bool RecordFinishesGame(std::uint16_t gameNumber, const MoveRecord& record) {
  FixedClock clock;
  GameSession session(clock);
  LoadedRecord loaded;
  loaded.parsed.gameNumber = gameNumber;
  loaded.parsed.record = record;
  // Both conditions are needed: a record can replay without complaint and still stop before the
  // board is finished.
  return !ReplayRecord(session, loaded) && session.Finished();
}

// Returns a value that was really measured, without interpolating. `sorted` must be ascending and
// not empty, since the clamp needs 1 <= size. With 10 values, 50 percent gives rank 5 and so index
// 4; 99 percent gives ceil(9.9) = 10 and so index 9, the largest.
double NearestRank(const std::vector<double>& sorted, double percent) {
  const auto rank =
      static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

// The record keeps its defaults because a dealt game has no moves yet; the board is copied out, as
// the session ends with this call.
SolveStart DealtStart(std::uint16_t gameNumber) {
  FixedClock clock;
  GameSession session(clock);
  session.StartGame(gameNumber);
  SolveStart start;
  start.gameNumber = gameNumber;
  start.board = session.board();
  return start;
}

namespace {

// What a search of start came to; a solution is checked as the whole record
// from the deal.
SolvedGame GameOf(const SolveStart& start, const SearchResult& result,
                  std::chrono::steady_clock::time_point began, MoveRecord* solvedRecord) {
  const int prior = start.record.lastMove;
  SolvedGame game;
  game.number = start.gameNumber;
  game.outcome = result.outcome;
  game.proof = result.proof;
  game.tooLong = result.tooLong;
  // Counts the moves the search added; those already in the start's record are left out.
  game.moves = static_cast<int>(result.moves.size());
  game.positions = result.positions;
  if (result.outcome == SearchOutcome::Solved) {
    MoveRecord record = start.record;
    int index = prior;
    // The solution goes into the slots after the start's moves. With lastMove 20 and three
    // solution moves, slots 21 to 23 are filled and lastMove becomes 23.
    for (const SolutionMove& move : result.moves) {
      ++index;
      record.moveFrom[static_cast<std::size_t>(index)] = move.from;
      record.moveTo[static_cast<std::size_t>(index)] = move.to;
    }
    record.lastMove = static_cast<std::uint16_t>(index);
    record.moveIndex = 1;
    // The check comes before the record is handed out, so a caller never gets one that failed it.
    // Under SolveRange the exception ends up as the run's failure and stops the other workers.
    if (!RecordFinishesGame(start.gameNumber, record))
      throw std::logic_error("Interner Fehler: die Lösung von Spiel " +
                             std::to_string(start.gameNumber) + " besteht die Nachprüfung nicht");
    // May be null. Without a solution the caller's record stays as it was.
    if (solvedRecord) *solvedRecord = record;
  }
  // Read last, so the time covers the replay check as well as the search.
  game.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return game;
}

}  // namespace

SolvedGame SolveFrom(Portfolio& portfolio, const SolveStart& start, const SearchBudget& budget,
                     int threads, MoveRecord* solvedRecord, StopToken stop) {
  const int prior = start.record.lastMove;
  const auto began = std::chrono::steady_clock::now();
  DecideOptions options;
  options.budget = budget;
  options.threads = threads;
  // The earlier moves take up room in the same record, so the limit is what they leave of
  // kCapacity.
  options.maxMoves = MoveRecord::kCapacity - prior;
  options.continuing = prior > 0;
  // Decide runs while the arguments are evaluated, before GameOf's body starts, so the clock
  // GameOf reads at its end includes the search.
  return GameOf(start, portfolio.Decide(start.board, options, std::move(stop)), began,
                solvedRecord);
}

// Makes a portfolio for this one call, sized by the defaults of VerdictOptions, so no search state
// passes from one call to the next. The clock starts before the portfolio is made, and its
// construction therefore counts in the seconds, unlike in SolveFrom, where the caller brings one.
SolvedGame ThinkFrom(const SolveStart& start, double seconds, MoveRecord* solvedRecord,
                     StopToken stop) {
  const auto began = std::chrono::steady_clock::now();
  VerdictOptions window;
  window.thinking = {seconds, 0};
  Portfolio portfolio(window.proverBits);
  const Thought thought =
      Think(portfolio, start.board, start.record.lastMove, window.Thinking(), std::move(stop));
  return GameOf(start, thought.result, began, solvedRecord);
}

SolvedRange SolveRange(const SolveRangeOptions& options, const SolveProgress& progress) {
  const int total = options.range.Count();
  // Sized once and never resized while the workers run: each index is taken by one worker, so the
  // slots need no lock.
  std::vector<SolvedGame> results(static_cast<std::size_t>(total));
  StopSource stop;
  // Called once on each worker's thread. The returned function owns the portfolio and the record
  // through shared pointers, because a std::function must be copyable. What it captures by
  // reference outlives it, as RunWorkerPool joins its threads before it returns.
  const auto setup = [&]() -> ItemWork {
    auto portfolio = std::make_shared<Portfolio>(kCompactProverBits);
    auto record = std::make_shared<MoveRecord>();
    return [&, portfolio, record](int index) {
      const auto number = static_cast<std::uint16_t>(options.range.first + index);
      SolvedGame& game = results[static_cast<std::size_t>(index)];
      // One thread per search, since the pool already spreads the games over the threads.
      game = SolveFrom(*portfolio, DealtStart(number), options.budget, 1, record.get(),
                       stop.get_token());
      // A search the stop cut short has not decided anything.
      if (stop.stop_requested() && game.outcome == SearchOutcome::Undecided) return false;
      // Written before the item reports success, so a game whose record could not be written is
      // not marked as finished. *record belongs to this game here, because a solved search has
      // just overwritten it.
      if (options.folder && game.outcome == SearchOutcome::Solved)
        options.folder->WriteFile(RecordFileName(number), RecordLines(number, *record));
      return true;
    };
  };
  SolvedRange solved;
  solved.run = RunWorkerPool(total, options.jobs, setup, stop, progress);
  // Slots of games that were cut short or never begun are passed over. If only game 12 of 10 to 14
  // is unfinished, the result holds 10, 11, 13 and 14.
  for (int index = 0; index < total; ++index)
    if (solved.run.finished[static_cast<std::size_t>(index)])
      solved.games.push_back(results[static_cast<std::size_t>(index)]);
  return solved;
}

SolveSummary SummariseSolved(const std::vector<SolvedGame>& games) {
  SolveSummary summary;
  summary.games = static_cast<int>(games.size());
  std::vector<double> seconds;
  seconds.reserve(games.size());
  long long moves = 0;
  for (const SolvedGame& game : games) {
    // Times are taken from every game whatever its outcome, whereas moves are summed over solved
    // games only.
    seconds.push_back(game.seconds);
    switch (game.outcome) {
      case SearchOutcome::Solved:
        ++summary.solved;
        moves += game.moves;
        break;
      case SearchOutcome::Unwinnable:
        ++summary.unwinnable;
        break;
      case SearchOutcome::Undecided:
        ++summary.undecided;
        break;
    }
  }
  // NearestRank and back() need at least one value in ascending order; with no games the times
  // stay 0. Of four games the median is the second fastest, rank ceil(2.0) = 2, not a mean of the
  // middle two.
  if (!seconds.empty()) {
    std::sort(seconds.begin(), seconds.end());
    summary.medianSeconds = NearestRank(seconds, 50);
    summary.p99Seconds = NearestRank(seconds, 99);
    summary.maxSeconds = seconds.back();
  }
  if (summary.solved > 0) summary.meanMoves = static_cast<double>(moves) / summary.solved;
  return summary;
}

// One unwinnable game outweighs any number of undecided ones: 5 solved, 1 unwinnable and 2
// undecided give kExitNo. An empty summary gives kExitOk.
int SolveExitStatus(const SolveSummary& summary) {
  if (summary.unwinnable > 0) return kExitNo;
  return summary.undecided > 0 ? kExitUndecided : kExitOk;
}

std::string PositionsText(std::uint64_t positions) {
  return std::to_string(positions) + (positions == 1 ? " Stellung" : " Stellungen");
}

// Exactly one second already counts as seconds: 0.25 is shown as 250 ms with one decimal, 1.0 as
// seconds with two.
std::string SecondsText(double seconds) {
  if (seconds < 1.0) return Decimal(seconds * 1000.0, 1) + " ms";
  return Decimal(seconds, 2) + " s";
}

std::string SolvedLine(const SolvedGame& game, int priorMoves) {
  std::string line = "Spiel " + std::to_string(game.number);
  if (priorMoves > 0) line += " nach " + std::to_string(priorMoves) + " Zügen der Aufzeichnung";
  const std::string searched = PositionsText(game.positions);
  const std::string time = SecondsText(game.seconds);
  switch (game.outcome) {
    case SearchOutcome::Solved:
      return line + ": gelöst in " + std::to_string(game.moves) +
             (priorMoves > 0 ? " weiteren Zügen (" : " Zügen (") + time + ", " + searched + ")";
    case SearchOutcome::Unwinnable:
      // These two proofs are told by their cause, without time or positions; any other proof is
      // reported with the extent of its search.
      if (game.proof == SearchProof::NoMove) return line + ": nicht lösbar, kein Zug ist möglich";
      if (game.proof == SearchProof::FixedCards)
        return line + ": nicht lösbar, bewiesen: Karten, die nie mehr ziehen können, stehen falsch";
      return line + ": nicht lösbar, bewiesen durch Suche über " + searched + " (" + time + ")";
    // Leaves the switch for the two endings below, which tell an undecided game with a solution
    // too long for the record from one where none was found.
    case SearchOutcome::Undecided:
      break;
  }
  if (game.tooLong)
    return line + ": lösbar, aber keine gefundene Lösung passt in die " +
           std::to_string(MoveRecord::kCapacity) + " Züge der Aufzeichnung (" + time + ", " +
           searched + ")";
  return line + ": nicht entschieden, keine Lösung gefunden (" + time + ", " + searched + ")";
}

// Every row has five columns. The moves column stays empty unless the game is solved: game 7,
// undecided after 5120 positions in 0.25 s, gives "7,offen,,5120,250.000".
std::vector<std::string> SolveCsvLines(const std::vector<SolvedGame>& games) {
  std::vector<std::string> lines;
  lines.reserve(games.size() + 1);
  lines.push_back("spiel,ergebnis,zuege,stellungen,millisekunden");
  for (const SolvedGame& game : games) {
    const char* outcome = game.outcome == SearchOutcome::Solved       ? "geloest"
                          : game.outcome == SearchOutcome::Unwinnable ? "unloesbar"
                                                                      : "offen";
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.3f", game.seconds * 1000.0);
    lines.push_back(std::to_string(game.number) + "," + outcome + "," +
                    (game.outcome == SearchOutcome::Solved ? std::to_string(game.moves) : "") +
                    "," + std::to_string(game.positions) + "," + ms);
  }
  return lines;
}

}  // namespace zeilade::cli
