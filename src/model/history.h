#pragma once

#include <optional>

#include "model/cell.h"
#include "model/move_record.h"

namespace zeilade {

// The moves of one game with a cursor: moves 1..Last() were made on the
// current deal, Cursor() is the number the next move gets; moves from the
// cursor on were taken back and wait for the forward step. At most
// kCapacity moves, as a record file holds.
class History {
 public:
  static constexpr int kCapacity = MoveRecord::kCapacity;

  History() = default;
  // A record read from a file or kept from a solver attempt, with the cursor
  // at its first move.
  static History Replaying(const MoveRecord& record);

  int Cursor() const { return record_.moveIndex; }
  int Last() const { return record_.lastMove; }
  // No further move can be recorded.
  bool Full() const { return record_.Full(); }
  // Move `number` (1..kCapacity) as recorded; a record from a file may hold
  // cells off the board.
  Move At(int number) const;
  // The move the backward step takes back, or nothing at the first move.
  std::optional<Move> Previous() const;
  // The move the forward step replays, or nothing past the last one.
  std::optional<Move> Next() const;

  // Records `move` at the cursor; it becomes the last move.
  void Record(Move move);
  void StepBack() { --record_.moveIndex; }
  void StepForward() { ++record_.moveIndex; }
  // Back to the first move; the moves stay for the forward step.
  void Rewind() { record_.moveIndex = 1; }
  // No moves at all.
  void Clear() { record_ = MoveRecord{}; }

  // The moves as a record file holds them.
  const MoveRecord& record() const { return record_; }

  friend bool operator==(const History&, const History&) = default;

 private:
  MoveRecord record_;
};

inline History History::Replaying(const MoveRecord& record) {
  History history;
  history.record_ = record;
  history.Rewind();
  return history;
}

inline Move History::At(int number) const {
  return {UnpackCell(record_.moveFrom[number]), UnpackCell(record_.moveTo[number])};
}

inline std::optional<Move> History::Previous() const {
  const int number = Cursor() - 1;
  if (number < 1 || number > kCapacity) return std::nullopt;
  return At(number);
}

inline std::optional<Move> History::Next() const {
  const int number = Cursor();
  if (number > Last() || number < 1 || number > kCapacity) return std::nullopt;
  return At(number);
}

inline void History::Record(Move move) {
  record_.moveFrom[record_.moveIndex] = PackCell(move.from);
  record_.moveTo[record_.moveIndex] = PackCell(move.to);
  ++record_.moveIndex;
  record_.lastMove = static_cast<std::uint16_t>(record_.moveIndex - 1);
}

}  // namespace zeilade
