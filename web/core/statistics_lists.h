#pragma once

#include <string>

namespace zeilade::web {

// The statistics dialog's two lists of `count` stored games, in the order
// they ended: three arrays of their game numbers, results (a result as its
// GameResult's value) and moves. The answer names the games by their index
// in those arrays: {"bestWins":[…],"lastGames":[…]}.
std::string ListsJson(const int* numbers, const int* results, const int* moves, int count);

}  // namespace zeilade::web
