#pragma once

#include <atomic>

namespace zeilade::bench {
// Calls of the global operator new since the program started.
extern std::atomic<long> allocations;
}  // namespace zeilade::bench
