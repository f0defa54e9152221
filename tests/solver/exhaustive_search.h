#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/board.h"
#include "model/layout.h"
#include "model/move_rule.h"
#include "support/hint_attempt_line.h"

namespace zeilade::testing {

// Every board reachable from a start, found breadth first with nothing but
// the game's move rule, and which of them can still be finished.
struct ReachableBoards {
  std::vector<Board> boards;  // boards[0] is the start
  std::vector<bool> winnable;
};

// Empty when more than `most` boards are reachable.
inline std::optional<ReachableBoards> ExploreAll(const Board& start, std::size_t most) {
  const auto keyOf = [](const Board& board) {
    return std::string(reinterpret_cast<const char*>(board.cells), sizeof board.cells);
  };
  ReachableBoards reach;
  std::vector<std::vector<std::size_t>> before;  // predecessors of each board
  std::unordered_map<std::string, std::size_t> index{{keyOf(start), 0}};
  reach.boards.push_back(start);
  before.emplace_back();
  for (std::size_t at = 0; at < reach.boards.size(); ++at) {
    const Board board = reach.boards[at];
    for (int gc = 1; gc <= kColumns; ++gc) {
      for (int gr = 1; gr <= kRows; ++gr) {
        if (board.at(gc, gr) != kEmpty) continue;
        for (int fc = 1; fc <= kColumns; ++fc) {
          for (int fr = 1; fr <= kRows; ++fr) {
            // Only a card that could fit is put to the rule.
            const CardCode card = board.at(fc, fr);
            const bool couldFit = gc == kAceColumn ? RankOf(card) == kAce
                                                   : int{card} == int{board.at(gc - 1, gr)} - 1;
            if (card == kEmpty || !couldFit || !IsLegalMove(board, fc, fr, gc, gr)) continue;
            Board next = board;
            next.at(gc, gr) = next.at(fc, fr);
            next.at(fc, fr) = kEmpty;
            const auto [it, added] = index.try_emplace(keyOf(next), reach.boards.size());
            if (added) {
              if (reach.boards.size() >= most) return std::nullopt;
              reach.boards.push_back(next);
              before.emplace_back();
            }
            before[it->second].push_back(at);
          }
        }
      }
    }
  }
  reach.winnable.assign(reach.boards.size(), false);
  std::deque<std::size_t> work;
  for (std::size_t i = 0; i < reach.boards.size(); ++i) {
    if (IsFinished(reach.boards[i])) {
      reach.winnable[i] = true;
      work.push_back(i);
    }
  }
  for (; !work.empty(); work.pop_front()) {
    for (const std::size_t previous : before[work.front()]) {
      if (!reach.winnable[previous]) {
        reach.winnable[previous] = true;
        work.push_back(previous);
      }
    }
  }
  return reach;
}

}  // namespace zeilade::testing
