// Feeds arbitrary bytes to "&Oeffnen" as the chosen record file, then plays
// whatever was taken over forward and back and saves it again. Any input
// must leave the game whole: no crash, no cell off the board touched, no
// card lost or doubled, and a failed load or a cancel changes nothing at all.
// Every error text is short and holds no control character; a file above the
// size limit is refused, and reading that stops with the record parses
// exactly as the whole file would.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/record_error_texts.h"
#include "cli/failure_text.h"
#include "files/file_error.h"
#include "files/text_file.h"
#include "files/text_lines.h"
#include "model/board.h"
#include "model/game_session.h"
#include "model/record_parse.h"
#include "model/record_text.h"
#include "model/safe_text.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "record/game_record_commands.h"
#include "support/board_text.h"
#include "support/open_by_dialog.h"

namespace {

using namespace zeilade;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

void Require(bool condition, const char* what) {
  if (!condition) Fail(what);
}

// The screen side of the game: every cell the session reports must be on the
// board, and every report counts, so a failed load that told anyone shows.
class CheckingObserver final : public SessionObserver {
 public:
  int events = 0;
  void OnDealt(const DealResult&) override { ++events; }
  void OnMoveMade(const MoveResult& move) override { Check(move.move); }
  void OnUndone(const StepResult& step) override { Check(step.move); }
  void OnRedone(const StepResult& step) override { Check(step.move); }

 private:
  void Check(Move move) {
    ++events;
    Require(IsOnBoard(move.from), "move from off the board");
    Require(IsOnBoard(move.to), "move to off the board");
  }
};

struct Snapshot {
  Board board;
  MoveRecord record;
  std::uint16_t gameNumber;
  std::uint32_t seed;
  int events;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(GameSession& session, const CheckingObserver& observer) {
  return {session.board(), session.record(), session.gameNumber(), session.random().seed,
          observer.events};
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loads through the dialog (an answer of nothing is a cancel); the error
// text, or empty when the command ended normally.
std::string Load(GameRecordCommands& commands, FakeDialogs& dialogs,
                 std::optional<std::string> answer) {
  dialogs.openAnswers.push_back(std::move(answer));
  try {
    testing::OpenRecordByDialog(commands, dialogs);
  } catch (const RecordError& error) {
    // In the words of the command line, which match the window's.
    return catalogue::RecordErrorText(error);
  } catch (const FileError& error) {
    return cli::FileErrorText(error);
  } catch (const std::runtime_error& error) {
    std::string text = error.what();
    return text.empty() ? std::string("(empty message)") : text;
  }
  return {};
}

void CheckTakenOver(const GameSession& session) {
  const MoveRecord& record = session.record();
  Require(record.moveIndex == 1, "moveIndex after a load");
  Require(record.lastMove <= MoveRecord::kCapacity, "lastMove beyond the record");
  for (int i = 1; i <= MoveRecord::kCapacity; ++i) {
    const PackedCell from = record.moveFrom[i], to = record.moveTo[i];
    if (i <= record.lastMove) {
      Require(IsOnBoard(PackedColumn(from), PackedRow(from)), "loaded source off the board");
      Require(IsOnBoard(PackedColumn(to), PackedRow(to)), "loaded target off the board");
    } else {
      Require(from == 0 && to == 0, "entry beyond lastMove not cleared");
    }
  }
  Require(testing::HoldsTwoFullPacks(session.board()), "fresh deal lost a card");
}

// The outcome of parsing: the record, or the error's text.
std::string ParseOutcome(const std::vector<std::string>& lines) {
  try {
    const std::optional<ParsedRecord> parsed = ParseRecordLines(lines);
    if (!parsed) return "no record";
    return std::to_string(parsed->gameNumber) + ":" +
           JoinTextLines(RecordLines(parsed->gameNumber, parsed->record));
  } catch (const RecordError& error) {
    return catalogue::RecordErrorText(error);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

// Reads the input again under a size limit taken from its first byte, so
// that both sides of the limit are met, in small steps taken from its
// second byte, so that steps end anywhere in a line, and checks the stop
// rule against the whole file split and parsed.
void CheckReadingRules(const std::string& path, const std::string& bytes) {
  const auto byteAt = [&](std::size_t i) {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
  };
  const std::size_t limit = byteAt(0) * 32u;
  const std::size_t firstStep = 1 + byteAt(1) % 64;
  std::vector<std::string> read;
  try {
    read = ReadTextFileLines(path, {limit, RecordWantsMoreLines, firstStep});
  } catch (const FileError& error) {
    Require(bytes.size() > limit, "a file within the limit refused");
    Require(error.problem() == FileProblem::TooLarge, "wrong size refusal");
    return;
  }
  Require(bytes.size() <= limit, "a file above the limit read");
  const std::vector<std::string> all = SplitTextLines(DecodeTextBytes(bytes));
  Require(read.size() <= all.size() && std::equal(read.begin(), read.end(), all.begin()),
          "stopped reading is no beginning of the file's lines");
  Require(ParseOutcome(read) == ParseOutcome(all), "stopped reading parses differently");
}

// Forward through every replayable move, then back to the deal.
void ReplayAndUndo(GameSession& session) {
  const Board dealt = session.board();
  for (int step = 0; step < session.history().Last(); ++step) {
    const int before = session.history().Cursor();
    const bool moved = session.Redo().moved;
    Require(moved == (session.history().Cursor() == before + 1), "redo and cursor disagree");
    if (!moved) break;  // an entry that does not fit this deal
    Require(testing::HoldsTwoFullPacks(session.board()), "replay lost or doubled a card");
  }
  while (session.history().Cursor() > 1) {
    const int before = session.history().Cursor();
    session.Undo();
    Require(session.history().Cursor() == before - 1, "undo of a replayed move refused");
    Require(testing::HoldsTwoFullPacks(session.board()), "undo lost or doubled a card");
  }
  Require(session.board() == dealt, "undo did not return to the deal");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The save writes beside itself; keep that out of the caller's folder.
  std::string folder = (std::filesystem::temp_directory_path() / "zeilade-fuzz-XXXXXX").string();
  if (!::mkdtemp(folder.data()) || ::chdir(folder.c_str()) != 0) Fail("no private folder");
  static std::filesystem::path privateFolder;
  privateFolder = folder;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(privateFolder, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = "input.zld";
  {
    std::ofstream out(input, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  FakeClock clock;
  clock.counterStep = 12345;
  FakeDialogs dialogs;
  CheckingObserver observer;
  GameSession session{clock};
  session.AddObserver(observer);
  // A game under way with a move taken back, so an unwanted change shows.
  session.StartGame(1207);
  session.Play({{4, 1}, {1, 1}});
  session.Play({{2, 8}, {4, 1}});
  session.Undo();
  GameRecordCommands commands{session};

  CheckReadingRules(input, std::string(reinterpret_cast<const char*>(data), size));

  const Snapshot before = Take(session, observer);
  const std::string error = Load(commands, dialogs, input);
  // The error box quotes a bounded excerpt, with every control escaped.
  Require(error.size() <= 512, "error text too long");
  Require(EscapeControlCharacters(error) == error, "control character in an error text");
  if (!error.empty() || commands.RecordBuffer().empty()) {
    Require(Take(session, observer) == before, "failed load changed the game");
    // A cancelled dialog afterwards changes nothing and reports nothing.
    const std::vector<std::string> buffer = commands.RecordBuffer();
    Require(Load(commands, dialogs, std::nullopt).empty(), "cancel reported an error");
    Require(commands.RecordBuffer() == buffer, "cancel changed the buffer");
    Require(Take(session, observer) == before, "cancel changed the game");
    return 0;
  }

  CheckTakenOver(session);
  const MoveRecord loaded = session.record();
  const std::uint16_t number = session.gameNumber();
  ReplayAndUndo(session);

  // What was loaded saves as plain CR LF text and loads back the same.
  commands.SaveRecord();
  const std::string saved = RecordFileName(number);
  const std::string bytes = ReadAll(saved);
  Require(bytes == JoinTextLines(RecordLines(number, loaded)),
          "saved bytes differ from the record");
  Require(Load(commands, dialogs, saved).empty(), "own record refused");
  Require(session.gameNumber() == number && session.record() == loaded,
          "record changed by save and load");
  std::filesystem::remove(saved);
  return 0;
}
