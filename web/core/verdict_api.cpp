// The verdict's C interface for its Web Worker: a game of its own on the
// play core, brought to the page's position by the page's snapshot, and its
// verdict watch on an inline worker, so a search runs to its end inside the
// call. The page stops a search by ending the Web Worker. A position the
// first search leaves open is thought about on one round per call: the
// inline worker stops the job once a round has left it open, the cache keeps
// the rounds spent, and the next call for the position goes on from there,
// so the page can end or replace the Web Worker between rounds.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "model/record_text.h"
#include "solver/portfolio.h"
#include "verdict/verdict_watch.h"
#include "web/core/json_text.h"
#include "web/core/verdict_kind_names.h"
#include "web/core/web_game.h"
#include "worker/inline_worker.h"

namespace {

using namespace zeilade;

struct VerdictHandle {
  web::SystemClock clock;
  InlineWorker solverWorker;
  // The watch reads Thinking after a report only when a round has just left
  // the position on screen open: the rest of the thought waits for the next
  // call. A lost position's line goes on being searched.
  InlineWorker worker{[this] {
    if (watch.verdict().kind == VerdictKind::Thinking) worker.RequestStop();
  }};
  web::NoStatistics statistics;
  // One thread: the module has no other.
  GamePlay play{PlayPorts{clock, solverWorker, worker, statistics, VerdictOptions{.threads = 1}}};
  GameSession& session = play.session();
  VerdictWatch& watch = play.verdict();
  std::string snapshot;
  std::string answer;
  std::unique_ptr<Portfolio> bench;
};

const char* Answer(VerdictHandle* handle, std::string text) {
  handle->answer = std::move(text);
  return handle->answer.c_str();
}

std::string VerdictJson(const Verdict& v) {
  return std::string("{\"kind\":\"") + web::KindName(v.kind) +
         "\",\"solutionMoves\":" + std::to_string(v.solutionMoves) +
         ",\"noMove\":" + (v.noMove ? "true" : "false") +
         ",\"lineSearched\":" + (v.lineSearched ? "true" : "false") +
         ",\"lastWinnable\":" + std::to_string(v.lastWinnable) +
         ",\"lineExact\":" + (v.lineExact ? "true" : "false") +
         ",\"recordFull\":" + (v.recordFull ? "true" : "false") + "}";
}

const char* AnswerJson(VerdictHandle* handle, VerdictWatch::Answer answer, std::string extra) {
  static constexpr const char* kAnswers[] = {"done", "waiting", "refused"};
  return Answer(handle, std::string("{\"answer\":\"") + kAnswers[static_cast<int>(answer)] +
                            "\",\"verdict\":" + VerdictJson(handle->watch.verdict()) + extra + "}");
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE VerdictHandle* zv_create() {
  return new VerdictHandle;
}

// The verdict for the snapshot's position, searched now unless known; while
// it reads thinking, each further call for the same position searches it one
// round more.
EMSCRIPTEN_KEEPALIVE const char* zv_position(VerdictHandle* handle, const char* snapshot) {
  if (handle->snapshot != snapshot) {
    const std::optional<std::string_view> text = web::WebGame::PlaySnapshot(snapshot);
    try {
      if (!text) throw SnapshotError(SnapshotProblem::NotASnapshot, 0);
      handle->play.Resume(*text);
    } catch (const SnapshotError&) {
      return Answer(handle, "{\"error\":\"snapshot\"}");
    }
    handle->snapshot = snapshot;
  }
  // The watch is no observer of its session: the replay must not search
  // every position on the way, so the search starts here, once.
  handle->watch.SetEnabled(true);
  return Answer(handle, VerdictJson(handle->watch.verdict()));
}

// The solution's next move for the position, played on the watch's session
// so the page plays the same.
EMSCRIPTEN_KEEPALIVE const char* zv_solution_move(VerdictHandle* handle) {
  const int before = handle->session.history().Cursor();
  const VerdictWatch::Answer answer = handle->watch.PlaySolutionMove();
  std::string extra;
  if (answer == VerdictWatch::Answer::Done && handle->session.history().Cursor() > before) {
    const Move move = handle->session.history().At(before);
    extra = ",\"move\":[" + std::to_string(move.from.col) + "," + std::to_string(move.from.row) +
            "," + std::to_string(move.to.col) + "," + std::to_string(move.to.row) + "]";
  }
  handle->snapshot.clear();
  return AnswerJson(handle, answer, extra);
}

// Moves taken back to the last winnable position: the history's cursor there.
EMSCRIPTEN_KEEPALIVE const char* zv_take_back(VerdictHandle* handle) {
  const VerdictWatch::Answer answer = handle->watch.TakeBackToLastWinnable();
  handle->snapshot.clear();
  return AnswerJson(handle, answer,
                    ",\"cursor\":" + std::to_string(handle->session.history().Cursor()));
}

// For the benchmark beside `zeilade-cli solve A-B --jobs 1 --knoten K`: the
// same search of a deal, one thread, a budget in positions only.
EMSCRIPTEN_KEEPALIVE const char* zv_solve_deal(VerdictHandle* handle, int number,
                                               double positions) {
  static constexpr const char* kOutcomes[] = {"solved", "unwinnable", "undecided"};
  if (!handle->bench) handle->bench = std::make_unique<Portfolio>(kCompactProverBits);
  GameSession session(handle->clock);
  session.StartGame(static_cast<std::uint16_t>(number));
  DecideOptions options;
  options.budget = {0, static_cast<std::uint64_t>(positions)};
  options.threads = 1;
  const SearchResult result = handle->bench->Decide(session.board(), options);
  return Answer(handle, std::string("{\"outcome\":\"") +
                            kOutcomes[static_cast<int>(result.outcome)] +
                            "\",\"moves\":" + std::to_string(result.moves.size()) +
                            ",\"positions\":" + std::to_string(result.positions) + "}");
}

}  // extern "C"
