#include "solver/visited_table.h"

#include <algorithm>

namespace zeilade {

VisitedTable::VisitedTable(int bits)
    : entries_(std::size_t{1} << bits),
      mask_((std::size_t{1} << bits) - 1),
      shift_(64 - bits),
      limit_((std::size_t{3} << bits) / 4) {}

void VisitedTable::NewPass() {
  used_ = 0;
  if (++generation_ == 0) {
    // After 2^32 passes old generations would come back: start afresh.
    std::fill(entries_.begin(), entries_.end(), Entry{});
    generation_ = 1;
  }
}

VisitedTable::Insert VisitedTable::Add(std::uint64_t key, std::uint32_t check) {
  // The high bits pick the slot; they are as well mixed as the low ones.
  for (std::size_t slot = static_cast<std::size_t>(key >> shift_);; slot = (slot + 1) & mask_) {
    Entry& entry = entries_[slot];
    if (entry.generation != generation_) {
      if (used_ >= limit_) return Insert::Full;
      entry = {key, check, generation_};
      ++used_;
      return Insert::Added;
    }
    if (entry.key == key && entry.check == check) return Insert::Known;
  }
}

}  // namespace zeilade
