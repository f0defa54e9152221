#pragma once

#include <string>

#include "catalogue/translation.h"

namespace zeilade::catalogue {

// The box after the move that finished the game: " FERTIG! ".
std::string FinishedText(Translate inLanguage = German);

// The closing box of the "Lösung?" run: " FERTIG! " when an attempt finished
// its game, otherwise "Max. 57, i.D. 31 (noch mal -> neues Spiel, neues
// Glück ...) " with the best and the average final cards in place.
std::string SolverRunClosingText(bool solved, int best, int average, Translate inLanguage = German);

// The first record saved into the fallback folder because the working folder
// refused it with the system's error `refusal`; both folders' names quoted.
std::string RecordSavedInFallbackText(const std::string& workingFolder, int refusal,
                                      const std::string& savedPath, Translate inLanguage = German);

}  // namespace zeilade::catalogue
