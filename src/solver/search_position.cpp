#include "solver/search_position.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "hints/move_evaluator.h"

namespace zeilade {
namespace {

constexpr CardCode kAces[] = {MakeCard(kClubs, kAce), MakeCard(kSpades, kAce),
                              MakeCard(kHearts, kAce), MakeCard(kDiamonds, kAce)};

constexpr int ColumnOf(SearchCell cell) {
  return cell & 15;
}
constexpr int RowOf(SearchCell cell) {
  return cell >> 4;
}

constexpr bool IsCard(int code) {
  const int suit = SuitOf(static_cast<CardCode>(code));
  const int rank = RankOf(static_cast<CardCode>(code));
  return (suit == kClubs || suit == kSpades || suit == kHearts || suit == kDiamonds) &&
         rank >= kTwo && rank <= kAce;
}

// A strong 64-bit mixer (the splitmix64 finaliser): rows that differ in one
// card get unrelated keys, so sums of row keys collide only by chance.
constexpr std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// Scores of the move order. A finished run only grows at its end, so a move
// that extends one comes first, and one that takes a card out of one last.
constexpr int kExtendsRun = 1000;
constexpr int kPerCardJoined = 100;
constexpr int kBreaksRun = -2000;
constexpr int kOpensRunEnd = 400;
constexpr int kGapBehindTwo = -300;
constexpr int kGapBehindGap = -50;
constexpr int kIntoLastColumn = -100;
constexpr int kOntoHomeColumn = 30;
// Below every score a move the hint considers can reach.
constexpr std::int32_t kLastResort = -100000;

}  // namespace

SearchPosition::SearchPosition(const Board& board) : board_(board) {
  std::array<int, 256> copies{};
  int gapCount = 0;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      const CardCode code = board.at(col, row);
      const SearchCell cell = ToSearchCell(col, row);
      cells_[cell] = code;
      if (code == kEmpty) {
        if (gapCount < kGapCount) gaps_[gapCount] = cell;
        ++gapCount;
      } else if (IsCard(code) && copies[code] < 2) {
        places_[code][copies[code]++] = cell;
      } else {
        throw std::invalid_argument("the position does not hold exactly two copies of every card");
      }
    }
  }
  if (gapCount != kGapCount)
    throw std::invalid_argument("the position does not have exactly " + std::to_string(kGapCount) +
                                " gaps");
  for (int row = 0; row < kRows; ++row) RecountRow(row);
}

void SearchPosition::RecountRow(int row) {
  const CardCode* cells = &cells_[static_cast<std::size_t>(row) * 16];
  key_ -= rowKey_[row];
  check_ -= rowCheck_[row];
  std::uint64_t low = 0, high = 0;
  std::memcpy(&low, cells, 8);
  std::memcpy(&high, cells + 8, 8);
  rowKey_[row] = Mix(low ^ Mix(high + 0x9E3779B97F4A7C15ULL));
  rowCheck_[row] = static_cast<std::uint32_t>(Mix(high ^ Mix(low + 0x632BE59BD9B4E019ULL)) >> 32);
  key_ += rowKey_[row];
  check_ += rowCheck_[row];

  int run = 0;
  if (RankOf(cells[kAceColumn]) == kAce) {
    run = 1;
    while (run < kColumns - 1 && cells[run + 1] == cells[run] - 1) ++run;
  }
  run_[row] = static_cast<std::uint8_t>(run);
}

void SearchPosition::Carry(SearchCell from, SearchCell to) {
  const CardCode card = cells_[from];
  board_.at(ColumnOf(to), RowOf(to) + 1) = card;
  board_.at(ColumnOf(from), RowOf(from) + 1) = kEmpty;
  cells_[to] = card;
  cells_[from] = kEmpty;
  auto& places = places_[card];
  places[places[0] == from ? 0 : 1] = to;
  for (SearchCell& gap : gaps_) {
    if (gap == to) {
      gap = from;
      break;
    }
  }
}

void SearchPosition::Move(SearchCell from, SearchCell to) {
  Carry(from, to);
  RecountRow(RowOf(from));
  if (RowOf(to) != RowOf(from)) RecountRow(RowOf(to));
}

SearchPosition::Undo SearchPosition::MoveUndoably(SearchCell from, SearchCell to) {
  const int rows[2] = {RowOf(from), RowOf(to)};
  Undo undo{from, to, {}, {}, {}};
  for (int i = 0; i < 2; ++i) {
    undo.runs[i] = run_[rows[i]];
    undo.checks[i] = rowCheck_[rows[i]];
    undo.keys[i] = rowKey_[rows[i]];
  }
  Move(from, to);
  return undo;
}

void SearchPosition::TakeBack(const Undo& undo) {
  Carry(undo.to, undo.from);
  // The row of `to` first, so that a move within one row ends with the
  // state saved for `from`, which is the same.
  const int rows[2] = {RowOf(undo.from), RowOf(undo.to)};
  for (int i = 1; i >= 0; --i) {
    const int row = rows[i];
    key_ += undo.keys[i] - rowKey_[row];
    check_ += undo.checks[i] - rowCheck_[row];
    rowKey_[row] = undo.keys[i];
    rowCheck_[row] = undo.checks[i];
    run_[row] = undo.runs[i];
  }
}

bool SearchPosition::Finished() const {
  for (const std::uint8_t run : run_)
    if (run != kColumns - 1) return false;
  return true;
}

std::int32_t SearchPosition::Score(SearchCell from, SearchCell to) const {
  const int fromRow = RowOf(from), fromCol = ColumnOf(from);
  const int toRow = RowOf(to), toCol = ColumnOf(to);
  const CardCode card = cells_[from];
  int score = 0;
  if (toCol == run_[toRow] + 1) {
    score += kExtendsRun;
    // Cards already lying in order behind the gap join the run too.
    CardCode previous = card;
    for (int col = toCol + 1; col < kColumns; ++col) {
      const CardCode next = cells_[static_cast<std::size_t>(toRow) * 16 + col];
      if (next != previous - 1) break;
      score += kPerCardJoined;
      previous = next;
    }
  }
  if (fromCol <= run_[fromRow]) {
    score += kBreaksRun;
  } else if (fromCol == run_[fromRow] + 1) {
    score += kOpensRunEnd;
  } else if (fromCol > kAceColumn) {
    const CardCode left = cells_[from - 1];
    if (left == kEmpty)
      score += kGapBehindGap;
    else if (RankOf(left) == kTwo)
      score += kGapBehindTwo;
  }
  if (toCol == kColumns) score += kIntoLastColumn;
  if (toCol == HomeColumn(RankOf(card))) score += kOntoHomeColumn;
  return score;
}

int SearchPosition::LegalMoves(SearchMove* out, MoveSet set, Order order) const {
  // The hint's candidates are every legal move but an ace moving within the
  // ace column; its score, plus the run terms, orders them.
  ScoredCandidate candidates[kMostCandidates];
  const int listed = ListCandidates(board_, candidates);
  int count = 0;
  for (int i = 0; i < listed; ++i) {
    const ScoredCandidate& candidate = candidates[i];
    const SearchCell from = ToSearchCell(candidate.cardCol, candidate.cardRow);
    const SearchCell to = ToSearchCell(candidate.gapCol, candidate.gapRow);
    const bool breaksRun = ColumnOf(from) <= run_[RowOf(from)];
    if (breaksRun && set == MoveSet::Promising) continue;
    out[count++] = {from, to, candidate.score + (order == Order::HintOnly ? 0 : Score(from, to))};
  }
  if (set == MoveSet::Promising) return count;
  for (const SearchCell gap : gaps_) {
    if (ColumnOf(gap) != kAceColumn) continue;
    for (const CardCode ace : kAces)
      for (const SearchCell from : places_[ace])
        if (ColumnOf(from) == kAceColumn) out[count++] = {from, gap, kLastResort};
  }
  return count;
}

}  // namespace zeilade
