#pragma once

#include <string>
#include <string_view>

#include "catalogue/translation.h"
#include "web/core/web_game.h"

namespace zeilade::web {

// The page's message for the file or link the game last refused, worded
// by the catalogue as the window's error box words the same fault: the
// file's name quoted as there, and the closing full stop. Empty when the
// last one opened.
std::string RecordFaultText(const WebGame& game, std::string_view fileName,
                            catalogue::Translate inLanguage);

}  // namespace zeilade::web
