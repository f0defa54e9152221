#include "solver/search_position.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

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
// The same cell as the hint's lists address it: column * 16 + row.
constexpr std::uint8_t ScanCellOf(SearchCell cell) {
  return static_cast<std::uint8_t>(ColumnOf(cell) << 4 | (RowOf(cell) + 1));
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

// A row is hashed as the exclusive or of a random value per card and column
// (Zobrist hashing), so a move changes it by two table entries instead of a
// pass over the row. The values depend on the column, not the row: rows in
// another order give the same position.
struct CellHash {
  std::uint64_t key;
  std::uint64_t check;
};
// By column and card slot (suit index * 16 + rank): 16 kB.
using CellHashes = std::array<std::array<CellHash, 64>, 16>;
constexpr CellHashes kCellHashes = [] {
  CellHashes table{};
  std::uint64_t seed = 0x5A45494C41444532ULL;
  for (auto& column : table) {
    for (CellHash& hash : column) {
      hash.key = Mix(seed += 0x9E3779B97F4A7C15ULL);
      hash.check = Mix(seed += 0x9E3779B97F4A7C15ULL);
    }
  }
  return table;
}();

constexpr int CardSlot(CardCode card) {
  return std::countr_zero(static_cast<unsigned>(card >> 4)) * 16 + RankOf(card);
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
        if (gapCount < kGapCount) {
          gaps_[gapCount] = cell;
          gapIndex_[cell] = static_cast<std::uint8_t>(gapCount);
          scanCells_.SetGap(ScanCellOf(cell), true);
          gapSet_.Add(cell);
        }
        ++gapCount;
      } else if (IsCard(code) && copies[code] < 2) {
        scanCells_.copies[code][copies[code]] = ScanCellOf(cell);
        places_[code][copies[code]++] = cell;
        cardSets_[SuitIndex(code)][RankOf(code)].Add(cell);
      } else {
        throw std::invalid_argument("the position does not hold exactly two copies of every card");
      }
    }
  }
  if (gapCount != kGapCount)
    throw std::invalid_argument("the position does not have exactly " + std::to_string(kGapCount) +
                                " gaps");
  for (SearchCell cell = 0; cell < cells_.size(); ++cell)
    if (cells_[cell] != kEmpty) ToggleHash(cell, cells_[cell]);
  for (int row = 0; row < kRows; ++row) {
    RehashRow(row);
    UpdateRun(row, kAceColumn);
  }
}

void SearchPosition::ToggleHash(SearchCell cell, CardCode card) {
  const CellHash& hash = kCellHashes[ColumnOf(cell)][CardSlot(card)];
  rowHash_[RowOf(cell)].key ^= hash.key;
  rowHash_[RowOf(cell)].check ^= hash.check;
}

void SearchPosition::RehashRow(int row) {
  // Mixed once more, so that the sum over the rows is as good as random.
  const std::uint64_t key = Mix(rowHash_[row].key);
  const auto check = static_cast<std::uint32_t>(Mix(rowHash_[row].check) >> 32);
  key_ += key - rowKey_[row];
  check_ += check - rowCheck_[row];
  rowKey_[row] = key;
  rowCheck_[row] = check;
}

void SearchPosition::UpdateRun(int row, int changedColumn) {
  // A change right of the cell after the run cannot touch it.
  int run = run_[row];
  if (changedColumn > run + 1) return;
  const CardCode* cells = &cells_[static_cast<std::size_t>(row) * 16];
  run = std::min(run, changedColumn - 1);
  if (run == 0 && RankOf(cells[kAceColumn]) == kAce) run = 1;
  if (run > 0)
    while (run < kColumns - 1 && cells[run + 1] == cells[run] - 1) ++run;
  run_[row] = static_cast<std::uint8_t>(run);
}

void SearchPosition::Carry(SearchCell from, SearchCell to) {
  const CardCode card = cells_[from];
  board_.at(ColumnOf(to), RowOf(to) + 1) = card;
  board_.at(ColumnOf(from), RowOf(from) + 1) = kEmpty;
  cells_[to] = card;
  cells_[from] = kEmpty;
  ToggleHash(from, card);
  ToggleHash(to, card);
  auto& places = places_[card];
  const int copy = places[0] == from ? 0 : 1;
  places[copy] = to;
  scanCells_.copies[card][copy] = ScanCellOf(to);
  scanCells_.SetGap(ScanCellOf(to), false);
  scanCells_.SetGap(ScanCellOf(from), true);
  // The card leaves `from` for `to`, the gap the other way.
  const CellSet both = CellSet::Of(from) | CellSet::Of(to);
  CellSet& cardSet = cardSets_[SuitIndex(card)][RankOf(card)];
  cardSet = cardSet ^ both;
  gapSet_ = gapSet_ ^ both;
  const std::uint8_t gap = gapIndex_[to];
  gaps_[gap] = from;
  gapIndex_[from] = gap;
}

void SearchPosition::Move(SearchCell from, SearchCell to) {
  Carry(from, to);
  UpdateRun(RowOf(from), ColumnOf(from));
  UpdateRun(RowOf(to), ColumnOf(to));
  RehashRow(RowOf(from));
  if (RowOf(to) != RowOf(from)) RehashRow(RowOf(to));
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
  const int listed = ListCandidates(board_, scanCells_, candidates);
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
