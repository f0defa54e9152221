#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace zeilade {

// The positions one search pass has visited, in a table of fixed size that
// never drops or replaces an entry: a position it reports as visited was
// visited, and once full it says so rather than forget anything. Only that
// makes an exhausted search a proof. Each pass gets a new generation, so
// starting a pass costs nothing; entries of older generations count as free.
//
// A position is stored as its 64-bit key and a 32-bit check: two different
// positions are taken for one only when all 96 bits agree, which with at most
// a million positions per pass has a chance below 2^-57.
class VisitedTable {
 public:
  enum class Insert { Added, Known, Full };

  // 2^bits entries of 16 bytes; at most three quarters of them are filled.
  // Memory is taken from the system as the table is used. With mostBits
  // above bits, a full table grows fourfold, keeping every entry of the
  // pass, until it has 2^mostBits entries.
  explicit VisitedTable(int bits, int mostBits = 0);

  // A pass that will add at most `positions` uses only as much of the table
  // as it needs, which keeps short passes within the processor's caches.
  void NewPass(std::uint64_t positions = UINT64_MAX);
  Insert Add(std::uint64_t key, std::uint32_t check);
  // Whether the pass has added it, without adding it.
  bool Contains(std::uint64_t key, std::uint32_t check) const;

  // Entries a pass may fill at most, when it uses the whole table.
  std::size_t Capacity() const { return (std::size_t{3} << bits_) / 4; }
  std::size_t Bytes() const { return sizeof(Entry) << bits_; }

 private:
  struct Entry {
    std::uint64_t key;
    std::uint32_t check;
    std::uint32_t generation;  // 0 in fresh memory: free
  };
  struct Free {
    void operator()(Entry* entries) const { std::free(entries); }
  };

  bool Grow();

  int bits_ = 0;
  int mostBits_ = 0;
  std::unique_ptr<Entry[], Free> entries_;
  std::size_t mask_ = 0;
  int shift_ = 0;
  std::size_t limit_ = 0;
  std::size_t used_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace zeilade
