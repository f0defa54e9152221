// The game's C interface for the page: a handle, plain numbers and UTF-8
// text in, JSON text out. Each text answer stays valid until the next call
// on the same handle.
#include <emscripten/emscripten.h>

#include <string>

#include "catalogue/card_texts.h"
#include "catalogue/verdict_line_texts.h"
#include "play/pressed_cell.h"
#include "stats/statistics_store.h"
#include "web/core/page_translation.h"
#include "web/core/record_fault_text.h"
#include "web/core/statistics_lists.h"
#include "web/core/verdict_kind_names.h"
#include "web/core/web_game.h"

namespace {

struct Handle {
  zeilade::web::WebGame game;
  std::string answer;
};

const char* Answer(Handle* handle, std::string text) {
  handle->answer = std::move(text);
  return handle->answer.c_str();
}

}  // namespace

extern "C" {

// The cell under a pixel of the board picture as column * 16 + row, or 0
// for the margins, by the same rule as a press in the window.
EMSCRIPTEN_KEEPALIVE int zl_cell_at(int x, int y) {
  const auto cell = zeilade::selection::PressedCell(x, y);
  return cell ? cell->col * 16 + cell->row : 0;
}
EMSCRIPTEN_KEEPALIVE Handle* zl_create() {
  return new Handle;
}
EMSCRIPTEN_KEEPALIVE void zl_destroy(Handle* handle) {
  delete handle;
}
EMSCRIPTEN_KEEPALIVE void zl_start(Handle* handle, int number) {
  handle->game.StartGame(number);
}
// The game number as the player typed it: text, so the play core's range
// rule sees what was typed rather than a number wrapped to an int.
EMSCRIPTEN_KEEPALIVE int zl_choose_number_text(Handle* handle, const char* typed) {
  return handle->game.ChooseNumber(typed) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void zl_daily_game(Handle* handle, int year, int month, int day) {
  handle->game.DailyGame({year, month, day});
}
EMSCRIPTEN_KEEPALIVE void zl_command(Handle* handle, int command) {
  handle->game.Give(static_cast<zeilade::web::Command>(command));
}
EMSCRIPTEN_KEEPALIVE void zl_click(Handle* handle, int col, int row) {
  handle->game.Click({col, row});
}
EMSCRIPTEN_KEEPALIVE void zl_drag(Handle* handle, int fromCol, int fromRow, int toCol, int toRow) {
  handle->game.Drag({fromCol, fromRow}, {toCol, toRow});
}
EMSCRIPTEN_KEEPALIVE void zl_play_solution_move(Handle* handle, int fromCol, int fromRow, int toCol,
                                                int toRow) {
  handle->game.PlaySolutionMove({{fromCol, fromRow}, {toCol, toRow}});
}
EMSCRIPTEN_KEEPALIVE void zl_take_back_to(Handle* handle, int cursor) {
  handle->game.TakeBackTo(cursor);
}
EMSCRIPTEN_KEEPALIVE void zl_right_press(Handle* handle) {
  handle->game.RightPress();
}
EMSCRIPTEN_KEEPALIVE void zl_run_solver(Handle* handle) {
  handle->game.RunSolver();
}
EMSCRIPTEN_KEEPALIVE void zl_open_statistics_game(Handle* handle, int number, const char* record) {
  handle->game.OpenStatisticsGame(number, record);
}
EMSCRIPTEN_KEEPALIVE void zl_quit(Handle* handle) {
  handle->game.Quit();
}
EMSCRIPTEN_KEEPALIVE void zl_set_hidden(Handle* handle, int hidden) {
  handle->game.SetHidden(hidden != 0);
}
// Read by the page twice a second while the time is shown: a number,
// so the state's flights and events stay for the next command's answer.
EMSCRIPTEN_KEEPALIVE double zl_seconds_played(Handle* handle) {
  return static_cast<double>(handle->game.SecondsPlayed());
}
// How many games each of the statistics dialog's lists holds at most.
EMSCRIPTEN_KEEPALIVE int zl_listed_games() {
  return static_cast<int>(zeilade::stats::kListedGames);
}
// The statistics dialog's lists of `count` stored games, oldest first:
// three arrays of their numbers, results and moves.
EMSCRIPTEN_KEEPALIVE const char* zl_lists(Handle* handle, const int* numbers, const int* results,
                                          const int* moves, int count) {
  return Answer(handle, zeilade::web::ListsJson(numbers, results, moves, count));
}
EMSCRIPTEN_KEEPALIVE void zl_set_flight_running(Handle* handle, int running) {
  handle->game.SetFlightRunning(running != 0);
}
EMSCRIPTEN_KEEPALIVE const char* zl_state(Handle* handle) {
  return Answer(handle, handle->game.TakeStateJson());
}
EMSCRIPTEN_KEEPALIVE const char* zl_save(Handle* handle) {
  return Answer(handle, handle->game.SaveRecordJson());
}
EMSCRIPTEN_KEEPALIVE const char* zl_open(Handle* handle, const char* bytes, int length) {
  return Answer(handle, handle->game.OpenRecordJson(
                            std::string_view(bytes, static_cast<std::size_t>(length))));
}
EMSCRIPTEN_KEEPALIVE const char* zl_link(Handle* handle) {
  return Answer(handle, handle->game.Link());
}
EMSCRIPTEN_KEEPALIVE const char* zl_open_link(Handle* handle, const char* link) {
  return Answer(handle, handle->game.OpenLinkJson(link));
}
EMSCRIPTEN_KEEPALIVE const char* zl_snapshot(Handle* handle) {
  return Answer(handle, handle->game.Snapshot());
}
EMSCRIPTEN_KEEPALIVE int zl_resume(Handle* handle, const char* snapshot) {
  return handle->game.Resume(snapshot) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* zl_take_rows(Handle* handle) {
  return Answer(handle, handle->game.TakeRowsJson());
}
// The totals of `count` stored games, oldest first: four arrays of their
// results, moves, help and days (kNoDay for a game not the day's), and
// today, all in days since 2000-01-01.
EMSCRIPTEN_KEEPALIVE const char* zl_totals(Handle* handle, const int* results, const int* moves,
                                           const int* helps, const int* days, int count,
                                           int today) {
  return Answer(handle, zeilade::web::TotalsJson({results, moves, helps, days}, count, today));
}

// The catalogue's texts in the page's language (core.ts hands the module its
// lookup). A cell's name for the screen reader, with its mark: 0 none,
// 1 chosen, 2 fits.
EMSCRIPTEN_KEEPALIVE const char* zl_cell_name(Handle* handle, int col, int row, int card,
                                              int mark) {
  const auto cellMark = mark == 1   ? zeilade::catalogue::CellMark::Chosen
                        : mark == 2 ? zeilade::catalogue::CellMark::Fits
                                    : zeilade::catalogue::CellMark::None;
  return Answer(handle, zeilade::catalogue::CellName(col, row, static_cast<zeilade::CardCode>(card),
                                                     cellMark, zeilade::web::PageTranslated));
}
// The verdict line for the verdict the page was told (its kind by name) and
// whether a move was just refused for the full record.
EMSCRIPTEN_KEEPALIVE const char* zl_verdict_line(Handle* handle, const char* kind,
                                                 int solutionMoves, int noMove, int lineSearched,
                                                 int lastWinnable, int lineExact, int recordFull) {
  const zeilade::Verdict verdict{.kind = zeilade::web::KindByName(kind),
                                 .solutionMoves = solutionMoves,
                                 .noMove = noMove != 0,
                                 .lineSearched = lineSearched != 0,
                                 .lastWinnable = lastWinnable,
                                 .lineExact = lineExact != 0,
                                 .recordFull = recordFull != 0};
  return Answer(handle, zeilade::catalogue::VerdictLineText(verdict, zeilade::web::PageTranslated));
}
// Why the last file or link opened was refused, with the name the page
// gives it (the file's, or the link's).
EMSCRIPTEN_KEEPALIVE const char* zl_record_fault_text(Handle* handle, const char* fileName) {
  return Answer(
      handle, zeilade::web::RecordFaultText(handle->game, fileName, zeilade::web::PageTranslated));
}

}  // extern "C"
