#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_session.h"

namespace zeilade::web {

// The caption as last shown, which replaying a record's moves does not give
// back: what was told (0 deal, 1 move, 2 step back) and its numbers.
struct ShownCaption {
  int kind = 0;
  int game = 0;
  int number = 0;
  int progress = 0;
};

// A record's lines taken over by the session for the forward step, parsed
// apart from it: a bad line throws a RecordError before the session is
// touched. False for lines that are no record at all.
bool TakeOverRecordLines(GameSession& session, const std::vector<std::string>& lines);

// A session kept across a reload: the history's cursor and the caption on
// the first line, then the record's lines (every move, also those taken back).
std::string SessionSnapshot(const GameSession& session, const ShownCaption& caption);

// The snapshot's game dealt and its moves replayed up to its cursor; nothing
// when the text is no snapshot, and then the session is untouched.
std::optional<ShownCaption> ResumeSession(GameSession& session, std::string_view snapshot);

}  // namespace zeilade::web
