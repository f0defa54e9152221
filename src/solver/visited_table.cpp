#include "solver/visited_table.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace zeilade {

VisitedTable::VisitedTable(int bits, int mostBits)
    : bits_(bits),
      mostBits_(std::max(bits, mostBits)),
      // Zeroed pages come from the system untouched, so a search that needs
      // little of the table never makes the rest resident.
      entries_(static_cast<Entry*>(std::calloc(std::size_t{1} << bits, sizeof(Entry)))) {
  if (!entries_) throw std::bad_alloc();
}

void VisitedTable::NewPass(std::uint64_t positions) {
  int bits = std::min(4, bits_);
  while (bits < bits_ && ((std::uint64_t{3} << bits) / 4) < positions) ++bits;
  mask_ = (std::size_t{1} << bits) - 1;
  shift_ = 64 - bits;
  limit_ = (std::size_t{3} << bits) / 4;
  used_ = 0;
  if (++generation_ == 0) {
    // After 2^32 passes old generations would come back: start afresh.
    std::memset(static_cast<void*>(entries_.get()), 0, Bytes());
    generation_ = 1;
  }
}

VisitedTable::Insert VisitedTable::Add(std::uint64_t key, std::uint32_t check) {
  // The high bits pick the slot; they are as well mixed as the low ones.
  for (std::size_t slot = static_cast<std::size_t>(key >> shift_);; slot = (slot + 1) & mask_) {
    Entry& entry = entries_[slot];
    if (entry.generation != generation_) {
      if (used_ >= limit_) return Grow() ? Add(key, check) : Insert::Full;
      entry = {key, check, generation_};
      ++used_;
      return Insert::Added;
    }
    if (entry.key == key && entry.check == check) return Insert::Known;
  }
}

bool VisitedTable::Contains(std::uint64_t key, std::uint32_t check) const {
  for (std::size_t slot = static_cast<std::size_t>(key >> shift_);; slot = (slot + 1) & mask_) {
    const Entry& entry = entries_[slot];
    if (entry.generation != generation_) return false;
    if (entry.key == key && entry.check == check) return true;
  }
}

bool VisitedTable::Grow() {
  // Only a pass that uses the whole table can outgrow it.
  if (bits_ >= mostBits_ || limit_ != Capacity()) return false;
  const int bits = std::min(bits_ + 2, mostBits_);
  std::unique_ptr<Entry[], Free> entries(
      static_cast<Entry*>(std::calloc(std::size_t{1} << bits, sizeof(Entry))));
  if (!entries) return false;
  std::swap(entries, entries_);
  const std::size_t oldSize = std::size_t{1} << bits_;
  bits_ = bits;
  mask_ = (std::size_t{1} << bits) - 1;
  shift_ = 64 - bits;
  limit_ = Capacity();
  used_ = 0;
  for (std::size_t i = 0; i < oldSize; ++i) {
    const Entry& entry = entries[i];
    if (entry.generation == generation_) Add(entry.key, entry.check);
  }
  return true;
}

}  // namespace zeilade
