// Every allocation of the benchmark process is counted, so a benchmark can
// show that its loop allocates nothing. Kept apart from the benchmarks so the
// compiler never sees the replaced pair inlined together.
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace zeilade::bench {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  zeilade::bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
