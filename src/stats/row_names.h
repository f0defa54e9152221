#pragma once

#include <optional>
#include <string_view>

#include "stats/game_row.h"

namespace zeilade::stats {

// The words the database stores for a source and a result. They are part
// of the file format: never change one, add new ones in a migration.
std::string_view SourceCode(GameSource source);
std::string_view ResultCode(GameResult result);
std::optional<GameSource> SourceFromCode(std::string_view code);
std::optional<GameResult> ResultFromCode(std::string_view code);

// What the player reads: "Uhr", "Auswahl", "Datei"; "gewonnen",
// "aufgegeben", "nicht mehr lösbar".
std::string_view SourceText(GameSource source);
std::string_view ResultText(GameResult result);

}  // namespace zeilade::stats
