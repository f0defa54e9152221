// Feeds arbitrary bytes to the snapshot reader and resumes whatever it
// reads on a game of its own. The reader takes only the text the writer
// writes (read and written again, any accepted input comes back byte for
// byte); every refusal names a line within the text. A resumed game holds
// two whole packs, stands at the snapshot's cursor, and steps back to the
// deal of its number; a refused one is left as it was.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/game_session.h"
#include "model/position.h"
#include "platform/fake/fake_clock.h"
#include "play/snapshot.h"
#include "support/board_text.h"

namespace {

using namespace zeilade;

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "snapshot fuzzer: %s\n", what);
  std::abort();
}

int LineCount(std::string_view text) {
  int lines = 1;
  for (const char c : text) lines += c == '\n';
  return lines;
}

void Resume(const Snapshot& snapshot) {
  FakeClock clock;
  GameSession session(clock);
  session.StartGame(1);
  const Board before = session.board();
  if (!session.Resume(snapshot.gameNumber, snapshot.record)) {
    Check(session.board() == before && session.gameNumber() == 1,
          "a refused resume changed the game");
    return;
  }
  Check(testing::HoldsTwoFullPacks(session.board()), "a card lost or doubled");
  Check(session.history().Cursor() == snapshot.record.moveIndex, "the cursor moved");
  Check(session.history().Last() == snapshot.record.lastMove, "the moves changed");
  while (session.Undo().moved) {
  }
  RandomGenerator random;
  Check(session.history().Cursor() == 1, "a move before the cursor cannot be taken back");
  Check(session.board() == Position::Dealt(snapshot.gameNumber, random).board(),
        "the first move leads back to another deal");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const Snapshot snapshot = ParseSnapshot(text);
    Check(SnapshotText(snapshot) == text, "an accepted text is not the one the writer writes");
    Resume(snapshot);
  } catch (const SnapshotError& error) {
    Check(error.line() >= 0 && error.line() <= LineCount(text), "a refusal names no line of it");
  }
  return 0;
}
