#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/game_session.h"
#include "model/record_parse.h"

namespace zeilade::cli {

// A record file read and parsed exactly as the game's loader does, with its
// lines kept so a refusal can quote the line it concerns.
struct LoadedRecord {
  ParsedRecord parsed;
  std::vector<std::string> lines;
};

// Throws what loading in the game throws (a file error, a conversion error,
// a refused record), with the file's name in front, and a UsageError for a
// file without the "Nr. " header, which the game ignores silently.
LoadedRecord LoadRecordFile(const std::string& path);

// Why the move breaks the move rule on this board, or nothing when it is legal.
std::optional<std::string> WhyIllegal(const Board& board, int sc, int sr, int tc, int tr);

struct IllegalMove {
  int moveNumber = 0;
  std::string message;  // one German line naming the file line and the reason
};

// Deals the record's game and carries out its moves one by one, each tested
// against the move rule first. Stops at the first illegal move and reports
// it; the session then holds the position before it.
std::optional<IllegalMove> ReplayRecord(GameSession& session, const LoadedRecord& loaded);

}  // namespace zeilade::cli
