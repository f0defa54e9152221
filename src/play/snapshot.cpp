/*
 * Turns a snapshot of a game into lines of text and back. SnapshotText writes the lines in one
 * fixed order, and ParseSnapshot asks for them in that same order, so a change to one side needs
 * the matching change in the other. The Reader hands out one line at a time, counts them, and
 * checks each field's form and range. The first problem throws a SnapshotError carrying the line
 * number, so a caller gets a whole Snapshot or none.
 */
#include "play/snapshot.h"

#include <charconv>
#include <vector>

namespace zeilade {
namespace {

constexpr std::string_view kHeader = "zeilade-snapshot ";

// These words are part of the format: ParseSnapshot compares against the same four. Clock leaves
// the switch and shares the final return, which also serves a value outside the enum.
constexpr std::string_view SourceName(stats::GameSource source) {
  switch (source) {
    case stats::GameSource::Chosen:
      return "chosen";
    case stats::GameSource::File:
      return "file";
    case stats::GameSource::Day:
      return "day";
    case stats::GameSource::Clock:
      break;
  }
  return "clock";
}

std::string CellText(Cell cell) {
  return std::to_string(cell.col) + "." + std::to_string(cell.row);
}

const char* ProblemName(SnapshotProblem problem) {
  switch (problem) {
    case SnapshotProblem::TooLarge:
      return "too large";
    case SnapshotProblem::NotASnapshot:
      return "not a snapshot";
    case SnapshotProblem::UnknownVersion:
      return "unknown version";
    case SnapshotProblem::BadLine:
      return "malformed line";
    case SnapshotProblem::OutOfRange:
      return "number out of range";
    case SnapshotProblem::CellOffBoard:
      return "cell off the board";
    case SnapshotProblem::Truncated:
      return "truncated";
    case SnapshotProblem::TrailingText:
      return "text after the end";
    case SnapshotProblem::MoveNotAllowed:
      return "move not allowed";
  }
  return "unknown problem";
}

// Reads the text line by line; every field is checked where it stands.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  int line() const { return line_; }
  [[noreturn]] void Fail(SnapshotProblem problem) const { throw SnapshotError(problem, line_); }

  // The count goes up only once there is a line to return, so Truncated at the end of the text
  // names the last line read. The views returned point into the caller's text, which must outlive
  // them. A carriage return is not stripped and stays part of the line.
  std::string_view Next() {
    if (pos_ >= text_.size()) Fail(SnapshotProblem::Truncated);
    ++line_;
    const std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) {
      // Only the last line may lack its line end.
      const std::string_view line = text_.substr(pos_);
      pos_ = text_.size();
      return line;
    }
    const std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return line;
  }

  bool AtEnd() const { return pos_ >= text_.size(); }

  // A decimal number as SnapshotText writes it: digits only, no leading
  // zero but in "0" itself, at most `max`.
  std::uint32_t Number(std::string_view digits, std::uint32_t max) const {
    // Ten digits are enough for any 32-bit value, and at most 9,999,999,999 fits easily in the
    // 64-bit value below, so from_chars cannot overflow. 4294967296 is therefore read correctly
    // and then refused as out of range instead of wrapping to 0.
    if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits.front() == '0'))
      Fail(SnapshotProblem::BadLine);
    for (const char c : digits)
      if (c < '0' || c > '9') Fail(SnapshotProblem::BadLine);
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (value > max) Fail(SnapshotProblem::OutOfRange);
    return static_cast<std::uint32_t>(value);
  }

  // "<name> <value>": the value, or a bad line.
  std::string_view Field(std::string_view line, std::string_view name) const {
    // The size test demands at least one character after the blank, so "game " is a bad line. The
    // test for the blank itself keeps "games 5" from passing as "game".
    if (line.size() <= name.size() + 1 || line.substr(0, name.size()) != name ||
        line[name.size()] != ' ')
      Fail(SnapshotProblem::BadLine);
    return line.substr(name.size() + 1);
  }

  // "<col>.<row>", on the board.
  Cell CellAt(std::string_view text) const {
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) Fail(SnapshotProblem::BadLine);
    // The limit of 99 only bounds the number; the board test follows. So "99.1" is reported as a
    // cell off the board, but "100.1" as a number out of range. In "3.4.5" the second part is
    // "4.5", which Number refuses for its dot.
    const Cell cell{static_cast<int>(Number(text.substr(0, dot), 99)),
                    static_cast<int>(Number(text.substr(dot + 1), 99))};
    if (!IsOnBoard(cell)) Fail(SnapshotProblem::CellOffBoard);
    return cell;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 0;
};

}  // namespace

SnapshotError::SnapshotError(SnapshotProblem problem, int line)
    : std::runtime_error(std::string("snapshot: ") + ProblemName(problem) + " at line " +
                         std::to_string(line)),
      problem_(problem),
      line_(line) {}

std::string SnapshotText(const Snapshot& snapshot) {
  std::string text;
  text += std::string(kHeader) + std::to_string(kSnapshotVersion) + "\n";
  text += "game " + std::to_string(snapshot.gameNumber) + "\n";
  text += "source " + std::string(SourceName(snapshot.source)) + "\n";
  // The game of the day's day, and the help, only where they are: a
  // snapshot without them reads as before.
  if (snapshot.source == stats::GameSource::Day && snapshot.day)
    text += "day " + std::to_string(*snapshot.day) + "\n";
  if (snapshot.helped) text += "helped\n";
  text += "seed " + std::to_string(snapshot.seed) + "\n";
  text += "moves " + std::to_string(snapshot.record.lastMove) + "\n";
  text += "cursor " + std::to_string(snapshot.record.moveIndex) + "\n";
  // Runs to lastMove and not to the cursor, so moves that were taken back are saved too and can
  // still be redone after loading. Move numbers start at 1.
  for (int number = 1; number <= snapshot.record.lastMove; ++number)
    text += CellText(UnpackCell(snapshot.record.moveFrom[number])) + " " +
            CellText(UnpackCell(snapshot.record.moveTo[number])) + "\n";
  text += "keyboard " +
          (snapshot.keyboardCursor ? CellText(*snapshot.keyboardCursor) : std::string("none")) +
          "\n";
  text += "end\n";
  return text;
}

Snapshot ParseSnapshot(std::string_view text) {
  if (text.size() > kSnapshotMaxBytes) throw SnapshotError(SnapshotProblem::TooLarge, 0);
  Reader reader(text);
  const std::string_view header = reader.Next();
  if (header.substr(0, kHeader.size()) != kHeader) reader.Fail(SnapshotProblem::NotASnapshot);
  // A malformed version number fails inside Number as a bad line; UnknownVersion is left for a
  // well-formed number that differs from kSnapshotVersion.
  if (reader.Number(header.substr(kHeader.size()), 0xFFFFFFFFu) !=
      static_cast<std::uint32_t>(kSnapshotVersion))
    reader.Fail(SnapshotProblem::UnknownVersion);

  Snapshot snapshot;
  snapshot.gameNumber =
      static_cast<std::uint16_t>(reader.Number(reader.Field(reader.Next(), "game"), 0xFFFF));
  const std::string_view source = reader.Field(reader.Next(), "source");
  if (source == "clock")
    snapshot.source = stats::GameSource::Clock;
  else if (source == "chosen")
    snapshot.source = stats::GameSource::Chosen;
  else if (source == "file")
    snapshot.source = stats::GameSource::File;
  else if (source == "day")
    snapshot.source = stats::GameSource::Day;
  else
    reader.Fail(SnapshotProblem::BadLine);
  // Read ahead, because the day and helped lines may be absent: each branch that uses up the line
  // fetches the next, and whatever is left over must be the seed.
  std::string_view next = reader.Next();
  if (snapshot.source == stats::GameSource::Day) {
    // Days before 2000 (a clock set far back) are negative.
    std::string_view day = reader.Field(next, "day");
    const bool before = !day.empty() && day.front() == '-';
    if (before) day.remove_prefix(1);
    const std::int64_t days = reader.Number(day, 99'999'999);
    // "-0" is refused, so day 0 has a single spelling.
    if (before && days == 0) reader.Fail(SnapshotProblem::BadLine);
    snapshot.day = before ? -days : days;
    next = reader.Next();
  }
  if (next == "helped") {
    snapshot.helped = true;
    next = reader.Next();
  }
  snapshot.seed = reader.Number(reader.Field(next, "seed"), 0xFFFFFFFFu);
  // Capped at the record's capacity before the loop below uses it as an index bound. It also has
  // to be read before the cursor, whose limit depends on it: with 3 moves the cursor may be 1 to
  // 4.
  const auto moves = static_cast<std::uint16_t>(
      reader.Number(reader.Field(reader.Next(), "moves"), MoveRecord::kCapacity));
  // The cursor stands on a move or just after the last one.
  const auto cursor =
      static_cast<std::uint16_t>(reader.Number(reader.Field(reader.Next(), "cursor"), moves + 1u));
  if (cursor < 1) reader.Fail(SnapshotProblem::OutOfRange);
  snapshot.record.lastMove = moves;
  snapshot.record.moveIndex = cursor;
  for (int number = 1; number <= moves; ++number) {
    const std::string_view line = reader.Next();
    const std::size_t blank = line.find(' ');
    // The line is split at its first blank; a second one would land in the target cell's text and
    // fail there. The cells are only checked to be on the board, not whether the rules allow the
    // move.
    if (blank == std::string_view::npos) reader.Fail(SnapshotProblem::BadLine);
    snapshot.record.moveFrom[number] = PackCell(reader.CellAt(line.substr(0, blank)));
    snapshot.record.moveTo[number] = PackCell(reader.CellAt(line.substr(blank + 1)));
  }
  const std::string_view keyboard = reader.Field(reader.Next(), "keyboard");
  if (keyboard != "none") snapshot.keyboardCursor = reader.CellAt(keyboard);
  if (reader.Next() != "end") reader.Fail(SnapshotProblem::BadLine);
  // "end" closes the text; its line end is the only thing that may follow.
  if (!reader.AtEnd()) throw SnapshotError(SnapshotProblem::TrailingText, reader.line());
  // Next accepts a last line without its line end, so a text cut off right after "end" gets this
  // far and is caught here. The text cannot be empty by now, which back() relies on.
  if (text.back() != '\n') reader.Fail(SnapshotProblem::Truncated);
  return snapshot;
}

}  // namespace zeilade
