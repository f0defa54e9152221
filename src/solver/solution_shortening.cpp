#include "solver/solution_shortening.h"

#include <cstring>
#include <unordered_map>

#include "model/layout.h"
#include "model/move_rule.h"

namespace zeilade {
namespace {

void MakeMove(Board& board, const SolutionMove& move) {
  const int fc = PackedColumn(move.from), fr = PackedRow(move.from);
  board.at(PackedColumn(move.to), PackedRow(move.to)) = board.at(fc, fr);
  board.at(fc, fr) = kEmpty;
}

bool IsLegal(const Board& board, const SolutionMove& move) {
  return IsLegalMove(board, PackedColumn(move.from), PackedRow(move.from), PackedColumn(move.to),
                     PackedRow(move.to));
}

std::uint64_t BoardHash(const Board& board) {
  // FNV-1a over the cells; a match is confirmed by comparing the boards.
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  unsigned char bytes[sizeof board.cells];
  std::memcpy(bytes, board.cells, sizeof bytes);
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3ULL;
  return hash;
}

// Cuts every stretch between two equal boards, keeping the first visit.
bool CutReturns(const Board& start, std::vector<SolutionMove>& moves) {
  std::vector<Board> boards{start};
  boards.reserve(moves.size() + 1);
  std::unordered_multimap<std::uint64_t, std::size_t> seen{{BoardHash(start), 0}};
  for (std::size_t i = 0; i < moves.size(); ++i) {
    Board next = boards.back();
    MakeMove(next, moves[i]);
    const auto [first, last] = seen.equal_range(BoardHash(next));
    for (auto it = first; it != last; ++it) {
      if (boards[it->second] == next) {
        moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(it->second),
                    moves.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return true;
      }
    }
    seen.emplace(BoardHash(next), boards.size());
    boards.push_back(next);
  }
  return false;
}

bool DropOneMove(const Board& start, std::vector<SolutionMove>& moves) {
  bool dropped = false;
  for (std::size_t i = 0; i < moves.size();) {
    std::vector<SolutionMove> candidate = moves;
    candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i));
    if (ReplaysToFinished(start, candidate)) {
      moves = std::move(candidate);
      dropped = true;
    } else {
      ++i;
    }
  }
  return dropped;
}

// A card moved from A to B and later, untouched in between, from B to C:
// try one move from A to C at the time of the second.
bool JoinTwoMoves(const Board& start, std::vector<SolutionMove>& moves) {
  bool joined = false;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    for (std::size_t j = i + 1; j < moves.size(); ++j) {
      if (moves[j].from != moves[i].to) continue;
      std::vector<SolutionMove> candidate = moves;
      candidate[j].from = moves[i].from;
      candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(i));
      if (ReplaysToFinished(start, candidate)) {
        moves = std::move(candidate);
        joined = true;
      }
      break;
    }
  }
  return joined;
}

}  // namespace

bool ReplaysToFinished(const Board& start, std::span<const SolutionMove> moves) {
  Board board = start;
  for (const SolutionMove& move : moves) {
    if (!IsLegal(board, move)) return false;
    MakeMove(board, move);
  }
  return IsFinished(board);
}

std::vector<SolutionMove> ShortenSolution(const Board& start, std::vector<SolutionMove> moves) {
  if (!ReplaysToFinished(start, moves)) return moves;
  while (CutReturns(start, moves)) {
  }
  // Each round makes the solution shorter, so this ends.
  while (DropOneMove(start, moves) | JoinTwoMoves(start, moves)) {
    while (CutReturns(start, moves)) {
    }
  }
  return moves;
}

}  // namespace zeilade
