/*
 * Puts the play core behind calls that take the page's commands and answer in text. Commands go to
 * play_ or straight to its session, and what happens comes back through observer calls such as
 * OnDealt and OnMoveMade, which update the caption and collect flights and events. TakeStateJson
 * writes these together with the board and then empties flights and events, so each is reported at
 * most once. closed_ marks a page that was quit: moves, clicks and most keys then do nothing until
 * a deal opens it again.
 */
#include "web/core/web_game.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "catalogue/window_title_text.h"
#include "files/file_error.h"
#include "files/text_lines.h"
#include "hints/hint.h"
#include "model/record_errors.h"
#include "model/record_parse.h"
#include "model/record_text.h"
#include "web/core/json_text.h"
#include "web/core/page_translation.h"

namespace zeilade::web {
namespace {

// Eight characters hold the # sign, six hex digits and the closing zero; pure red gives #ff0000.
std::string ColourName(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
  return text;
}

std::string CellJson(Cell cell) {
  return "[" + std::to_string(cell.col) + "," + std::to_string(cell.row) + "]";
}

// Writes the moves 1 to last, so index 0 of the record's arrays is not read. The text between
// joins the two cells of a move, the text apart separates one move from the next; with last at 0
// the result is empty.
std::string Moves(const MoveRecord& record, int last, const char* between, const char* apart) {
  std::string text;
  for (int number = 1; number <= last; ++number) {
    if (number > 1) text += apart;
    const PackedCell from = record.moveFrom[static_cast<std::size_t>(number)];
    const PackedCell to = record.moveTo[static_cast<std::size_t>(number)];
    text += std::to_string(PackedColumn(from)) + "." + std::to_string(PackedRow(from)) + between +
            std::to_string(PackedColumn(to)) + "." + std::to_string(PackedRow(to));
  }
  return text;
}

// The fields of a text split at each separator; an empty text has none.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  if (text.empty()) return fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    // For the last field end is npos and the length far too large, which substr cuts to what is
    // left. A separator at the end yields one more, empty field: "a," gives "a" and "".
    fields.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

}  // namespace

TimeOfDay SystemClock::LocalTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Taken from the same reading as the seconds, which carry no fraction, so the two parts belong
  // together: 12345 ms since the epoch leaves 345.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis)};
}

// The steady clock does not jump when the wall clock is set. The count is in the clock's own
// ticks, so only differences between two readings mean something.
std::uint64_t SystemClock::HighResolutionCounter() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// session_ comes out of play_, so play_ has to be constructed first; the order in which the class
// declares the two decides that, not the order written here.
WebGame::WebGame()
    : play_(PlayPorts{clock_, solverWorker_, verdictWorker_, statistics_}),
      session_(play_.session()) {
  play_.SetFrontEnd(this);
  // The lambda reads flightRunning_ whenever it is called, so the core sees the present value and
  // not the one at construction.
  play_.Attach(*this, *this, [this] { return flightRunning_; });
  play_.onNotice = [this](const Notice& notice) { OnNotice(notice); };
  // The page's verdict line runs in a worker of its own, which learns of a
  // move the full record refused from the page.
  play_.onRecordFull = [this] { events_.push_back("refused"); };
}

WebGame::~WebGame() = default;

void WebGame::OnNotice(const Notice& notice) {
  // The page sounds the warning itself with the event that asks for it.
  if (notice.kind == NoticeKind::NoMoveLeft) events_.push_back("noMove");
  if (notice.kind == NoticeKind::Finished) events_.push_back("finished");
  if (notice.kind == NoticeKind::SolverRunClosing) {
    // An event is only a word, so the run's closing numbers are kept here and reach the page in
    // the state's "closing" object.
    closing_ = notice.closing;
    events_.push_back("solverClosing");
  }
}

void WebGame::RunSolver() {
  // The run deals games of its own, so it opens a closed page too.
  play_.Do({.kind = zeilade::CommandKind::RunSolver});
}

void WebGame::OpenStatisticsGame(int number, std::string_view record) {
  // Checked before the casts to 16 bits below, which would turn 65536 into game 0. A number
  // outside the range changes nothing.
  if (number < 0 || number > 65535) return;
  std::vector<std::string> lines;
  if (!record.empty()) lines = Split(record, '\n');
  try {
    play_.Do({.kind = zeilade::CommandKind::OpenStatisticsGame,
              .number = static_cast<std::uint16_t>(number),
              .lines = lines});
  } catch (const RecordError&) {
    // A row's line that no longer reads as a record: its game is dealt.
    play_.Do({.kind = zeilade::CommandKind::OpenStatisticsGame,
              .number = static_cast<std::uint16_t>(number)});
  }
}

void WebGame::Quit() {
  // A second quit ends here, so LeaveGame is not called again for a game already left.
  if (closed_) return;
  play_.LeaveGame();
  closed_ = true;
  // The marks on the board and the flights still waiting go, while events already queued stay for
  // the next state.
  frames_.Clear();
  cursor_.reset();
  flights_.clear();
}

void WebGame::StartGame(int number) {
  // Only 1 to 9999 are dealt by number; any other value, such as 0, asks the core for a new game
  // instead.
  if (number < 1 || number > 9999) {
    play_.Do({.kind = zeilade::CommandKind::NewGame});
  } else {
    session_.StartGame(static_cast<std::uint16_t>(number));
  }
}

bool WebGame::ChooseNumber(std::string_view typed) {
  // Earlier faults are dropped first, so a fault found after the call belongs to this number and
  // not to a file or link opened before.
  recordFault_.reset();
  fileFault_.reset();
  try {
    play_.Do({.kind = zeilade::CommandKind::ChooseNumber, .text = std::string(typed)});
  } catch (const RecordError& error) {
    recordFault_ = error;
    return false;
  }
  return true;
}

void WebGame::DailyGame(CalendarDate date) {
  play_.Do({.kind = zeilade::CommandKind::DailyGame, .date = date});
}

void WebGame::Give(Command command) {
  using zeilade::CommandKind;
  // A new game gets through on a closed page because its deal is what clears closed_, in OnDealt.
  if (closed_ && command != Command::NewGame) return;
  auto run = [this](CommandKind kind) { play_.Do({.kind = kind}); };
  // The keys for the cursor and the choice share this path, since their reply can say that nothing
  // fits, which the page learns as an event.
  auto boardKey = [this](BoardKey key) {
    const Reply reply = play_.Do({.kind = CommandKind::BoardKey, .key = key});
    if (reply.boardKey == BoardKeyOutcome::NothingFits) events_.push_back("nothingFits");
  };
  switch (command) {
    case Command::Hint:
      return run(CommandKind::Hint);
    case Command::Undo:
      return run(CommandKind::Undo);
    case Command::BarUndo:
      return run(CommandKind::UndoUnlessFlying);
    case Command::Redo:
      return run(CommandKind::Redo);
    case Command::Restart:
      return run(CommandKind::Restart);
    case Command::NewGame:
      return run(CommandKind::NewGame);
    case Command::CursorLeft:
      return boardKey(BoardKey::Left);
    case Command::CursorRight:
      return boardKey(BoardKey::Right);
    case Command::CursorUp:
      return boardKey(BoardKey::Up);
    case Command::CursorDown:
      return boardKey(BoardKey::Down);
    case Command::RowStart:
      return boardKey(BoardKey::RowStart);
    case Command::RowEnd:
      return boardKey(BoardKey::RowEnd);
    case Command::ColumnTop:
      return boardKey(BoardKey::ColumnTop);
    case Command::ColumnBottom:
      return boardKey(BoardKey::ColumnBottom);
    case Command::Choose:
      return boardKey(BoardKey::Choose);
    case Command::Fill:
      return boardKey(BoardKey::Fill);
  }
}

void WebGame::Click(Cell cell) {
  if (!closed_ && IsOnBoard(cell)) play_.selection().ChooseCell(cell);
}

void WebGame::Drag(Cell from, Cell to) {
  // Both cells are checked before either is chosen, so a drop outside the board does not leave the
  // first cell chosen.
  if (closed_ || !IsOnBoard(from) || !IsOnBoard(to)) return;
  play_.selection().ChooseCell(from);
  // The press on the first cell may have made the move already (a gap was
  // chosen before); the drop then chooses afresh, as a click there would.
  play_.selection().ChooseCell(to);
}

void WebGame::RightPress() {
  if (closed_) return;
  play_.Do({.kind = zeilade::CommandKind::Press, .button = MouseButton::Right});
}

std::string WebGame::SaveRecordJson() const {
  const std::vector<std::string> lines = RecordLines(session_.gameNumber(), session_.record());
  return "{\"name\":" + JsonString(RecordFileName(session_.gameNumber())) +
         ",\"text\":" + JsonString(JoinTextLines(lines) + "\r\n") + "}";
}

std::string WebGame::OpenJson(const zeilade::Command& command) {
  // OnDealt raises this count while the command runs. If it is unchanged afterwards and nothing
  // was thrown, the text was passed over, and that is turned into a fault below.
  const int deals = deals_;
  recordFault_.reset();
  fileFault_.reset();
  try {
    play_.Do(command);
  } catch (const RecordError& error) {
    recordFault_ = error;
  } catch (const FileError& error) {
    fileFault_ = error;
  }
  // Text that is no record is passed over: nothing was dealt.
  if (!recordFault_ && !fileFault_ && deals_ == deals)
    fileFault_ = FileError(FileAction::Read, "", 0, FileProblem::NotARecord);
  // The page gets only a flag here; the fault itself stays in the game, where RecordFaultText
  // finds it.
  return recordFault_ || fileFault_ ? "{\"error\":true}" : "{\"ok\":true}";
}

std::string WebGame::OpenRecordJson(std::string_view bytes) {
  return OpenJson({.kind = zeilade::CommandKind::OpenText, .text = std::string(bytes)});
}

// Only the moves up to the cursor go into the link, so those taken back are left out. Game 12 with
// two moves made reads like 12:3.2-5.1,5.1-4.4, and with none made it is 12: alone.
std::string WebGame::Link() const {
  return std::to_string(session_.gameNumber()) + ":" +
         Moves(session_.record(), session_.history().Cursor() - 1, "-", ",");
}

std::string WebGame::OpenLinkJson(std::string_view link) {
  // The link's fields become the lines of a record, so the record's own
  // parser checks them and a bad link is told as a bad file would be.
  const std::size_t colon = link.find(':');
  // Without a colon the first part runs to the end of the text, so the whole link is taken as the
  // game number.
  std::vector<std::string> lines{std::string(kRecordHeader) + std::string(link.substr(0, colon))};
  if (colon != std::string_view::npos) {
    // Nothing after the colon gives no fields, and the game is opened without moves.
    for (std::string field : Split(link.substr(colon + 1), ',')) {
      const std::size_t dash = field.find('-');
      // Only the first dash becomes the record's arrow. A field without one goes on as it stands,
      // for the parser to judge.
      if (dash != std::string::npos) field.replace(dash, 1, kRecordArrow);
      lines.push_back(field);
    }
  }
  const std::string answer = OpenJson({.kind = zeilade::CommandKind::OpenLines, .lines = lines});
  // A refused link has to end here: the redo loop below would otherwise run forward the moves
  // taken back in the game still on the board.
  if (answer != "{\"ok\":true}") return answer;
  while (session_.Redo().moved) {
  }
  // Each redo has added a flight through OnRedone. They are dropped, so the page shows the link's
  // last position at once and not every move on the way.
  flights_.clear();
  return answer;
}

// The caption's four numbers form a line of their own ahead of the core's snapshot. PlaySnapshot
// cuts this line off again, and Resume reads it back.
std::string WebGame::Snapshot() {
  return std::to_string(static_cast<int>(captionKind_)) + " " + std::to_string(captionGame_) + " " +
         std::to_string(captionNumber_) + " " + std::to_string(captionProgress_) + "\n" +
         play_.TakeSnapshot();
}

std::optional<std::string_view> WebGame::PlaySnapshot(std::string_view kept) {
  const std::size_t end = kept.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  return kept.substr(end + 1);
}

bool WebGame::Resume(std::string_view snapshot) {
  const std::size_t end = snapshot.find('\n');
  if (end == std::string_view::npos) return false;
  int numbers[4] = {};
  std::string_view head = snapshot.substr(0, end);
  try {
    for (int& number : numbers) {
      const std::size_t blank = head.find(' ');
      number = StrToInt(head.substr(0, blank));
      head = blank == std::string_view::npos ? std::string_view() : head.substr(blank + 1);
    }
    // Four numbers must use up the head. The first becomes the caption's kind, which later indexes
    // the table of names in TakeStateJson, so a value outside 0 to 2 is refused before the core is
    // touched.
    if (!head.empty() || numbers[0] < 0 || numbers[0] > 2) return false;
    play_.Resume(snapshot.substr(end + 1));
  } catch (const RecordError&) {
    return false;
  } catch (const SnapshotError&) {
    return false;
  }
  // Set only after the core has resumed: a refused snapshot leaves the caption alone, and a deal
  // reported on the way cannot overwrite the kept one.
  captionKind_ = static_cast<CaptionKind>(numbers[0]);
  captionGame_ = numbers[1];
  captionNumber_ = numbers[2];
  captionProgress_ = numbers[3];
  // Whatever resuming has queued is dropped, as the page is to show the kept position and not the
  // way there.
  flights_.clear();
  events_.clear();
  return true;
}

void WebGame::PlaySolutionMove(Move move) {
  if (closed_) return;
  // Goes past the selection straight to the session, marked as the solution's move.
  session_.Play(move, MoveBy::Solution);
}

void WebGame::TakeBackTo(int cursor) {
  if (closed_) return;
  // Also ends when an undo moves nothing, so a cursor below the start cannot loop for ever. A
  // cursor at or beyond the present one takes nothing back.
  while (session_.history().Cursor() > cursor && session_.Undo().moved) {
  }
}

// Every deal reported here reopens a closed page and raises the count OpenJson compares. Marks and
// flights of the game before are dropped, but events stay queued, with the deal added behind them.
void WebGame::OnDealt(const DealResult& deal) {
  ++deals_;
  closed_ = false;
  captionKind_ = CaptionKind::Deal;
  captionGame_ = deal.gameNumber;
  frames_.Clear();
  flights_.clear();
  events_.push_back("dealt");
}

void WebGame::OnMoveMade(const MoveResult& move) {
  // The card is read from the cell it went to, which relies on the session having changed the
  // board before it reports the move.
  flights_.push_back({move.move, session_.board().at(move.move.to.col, move.move.to.row)});
  captionKind_ = CaptionKind::Move;
  captionGame_ = move.gameNumber;
  captionNumber_ = move.number;
  captionProgress_ = move.progressBefore;
}

void WebGame::OnUndone(const StepResult& step) {
  // Here too the card is read at the target, so the step has to name its move in the direction the
  // card has just gone, which for an undo is backwards.
  flights_.push_back({step.move, session_.board().at(step.move.to.col, step.move.to.row)});
  captionKind_ = CaptionKind::Step;
  captionGame_ = step.gameNumber;
  captionNumber_ = step.cursor;
  captionProgress_ = step.progress;
}

// Adds the flight but leaves the caption as it was, unlike a move or a step back.
void WebGame::OnRedone(const StepResult& step) {
  flights_.push_back({step.move, session_.board().at(step.move.to.col, step.move.to.row)});
}

// Left empty because the page hears of the end through the Finished notice in OnNotice.
void WebGame::OnFinished(const MoveResult&) {}

void WebGame::FrameCell(int col, int row) {
  // The frame takes the colour pen_ has at this moment, so the pen must be set before the call.
  // Cells off the board are passed over.
  if (IsOnBoard(col, row)) frames_.Set(col, row, pen_);
}

void WebGame::ShowCursor(Cell cell) {
  // A cell off the board hides the cursor, which the state then gives as null.
  cursor_ = IsOnBoard(cell) ? std::optional<Cell>(cell) : std::nullopt;
}

std::string WebGame::TakeStateJson() {
  std::string json = "{\"game\":" + std::to_string(session_.gameNumber()) + ",\"board\":[";
  // Column by column from column 1, each column from row 1: cell (c, r) is
  // entry (c - 1) * 8 + r - 1.
  for (int col = 1; col <= kColumns; ++col) {
    // With 8 rows, cell (3, 2) comes out as entry 2 * 8 + 1 = 17.
    for (int row = 1; row <= kRows; ++row) {
      if (col > 1 || row > 1) json += ',';
      json += std::to_string(session_.board().at(col, row));
    }
  }
  json += "],\"frames\":[";
  bool first = true;
  for (const CellFrame& frame : frames_.InOrder()) {
    if (!first) json += ',';
    first = false;
    const SelectionController& selection = play_.selection();
    // A frame counts as chosen if it is pure red or, in whatever colour, if it lies on the gap the
    // selection holds at present.
    const bool chosen =
        frame.colour == Rgb{255, 0, 0} || (selection.State() == Selection::GapChosen &&
                                           selection.ChosenGap() == Cell{frame.col, frame.row});
    json += "{\"cell\":" + CellJson({frame.col, frame.row}) + ",\"colour\":\"" +
            ColourName(frame.colour) + "\",\"chosen\":" + (chosen ? "true" : "false") + "}";
  }
  json += "],\"cursor\":" + (cursor_ ? CellJson(*cursor_) : std::string("null"));
  // Indexed by the caption's kind, so the names must stay in the order of CaptionKind's values.
  static constexpr const char* kCaptionKinds[] = {"deal", "move", "step"};
  json += ",\"caption\":{\"kind\":\"" + std::string(kCaptionKinds[static_cast<int>(captionKind_)]) +
          "\",\"game\":" + std::to_string(captionGame_) +
          ",\"number\":" + std::to_string(captionNumber_) +
          ",\"progress\":" + std::to_string(captionProgress_) + "}";
  // The cursor stands one past the number of moves made: at 1 the state says 0 moves.
  json += ",\"moves\":" + std::to_string(session_.history().Cursor() - 1) +
          ",\"lastMove\":" + std::to_string(session_.history().Last()) +
          ",\"progress\":" + std::to_string(session_.progress()) +
          ",\"finished\":" + (session_.Finished() ? "true" : "false") +
          ",\"closed\":" + (closed_ ? "true" : "false") + ",\"title\":" +
          JsonString(zeilade::catalogue::WindowTitleText(play_.dailyDate(), PageTranslated)) +
          ",\"seconds\":" + std::to_string(play_.playTime().Seconds()) +
          ",\"closing\":{\"solved\":" + (closing_.solved ? "true" : "false") +
          ",\"best\":" + std::to_string(closing_.best) +
          ",\"average\":" + std::to_string(closing_.average) + "},\"flights\":[";
  for (std::size_t i = 0; i < flights_.size(); ++i) {
    if (i > 0) json += ',';
    json += "{\"from\":" + CellJson(flights_[i].move.from) +
            ",\"to\":" + CellJson(flights_[i].move.to) +
            ",\"card\":" + std::to_string(flights_[i].card) + "}";
  }
  json += "],\"events\":[";
  for (std::size_t i = 0; i < events_.size(); ++i) {
    if (i > 0) json += ',';
    json += JsonString(events_[i]);
  }
  json += "]}";
  // Emptied only now that the text is complete, so the next call tells what has happened since.
  // Frames, cursor and caption stay and are written again each time.
  flights_.clear();
  events_.clear();
  return json;
}

}  // namespace zeilade::web
