#pragma once

#include <string>

#include "model/card.h"

namespace zeilade::cli {

// "Pik Bube", "Herz 10", "Kreuz Ass": for messages.
std::string CardName(CardCode card);

// "B♠", "10♥", "A♣": three columns at most on a terminal, for boards and
// candidate lists. An empty cell is "--".
std::string CardShort(CardCode card);

// How many terminal columns CardShort takes (the suit symbol is several bytes).
int CardShortWidth(CardCode card);

}  // namespace zeilade::cli
