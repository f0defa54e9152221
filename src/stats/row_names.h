#pragma once

#include <optional>
#include <string_view>

#include "stats/game_row.h"

namespace zeilade::stats {

// The words the database stores for a source and a result. They are part
// of the file format: never change one, add new ones in a migration. The
// player reads them in words of the window's or the command line's own.
std::string_view SourceCode(GameSource source);
std::string_view ResultCode(GameResult result);
std::optional<GameSource> SourceFromCode(std::string_view code);
std::optional<GameResult> ResultFromCode(std::string_view code);
std::string_view HelpCode(GameHelp help);
std::optional<GameHelp> HelpFromCode(std::string_view code);

}  // namespace zeilade::stats
