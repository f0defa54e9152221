#pragma once

#include <string>

namespace zeilade {

// Where "Speichern" puts a record the working folder refuses: the folder
// "Grosse Zeilade" in the player's documents folder (made on first use).
std::string RecordFallbackFolder();

}  // namespace zeilade
