#pragma once

#include <cstdint>

namespace zeilade {

// The one 32-bit linear congruential generator shared by the deal and the
// hint's noise. Its exact sequence fixes which board every game number deals.
class RandomGenerator {
 public:
  std::uint32_t seed = 0;

  // A whole number 0..n-1, n >= 1. The state advances before the result is taken.
  std::uint32_t RandomBelow(std::uint32_t n) {
    seed = seed * 134775813u + 1u;
    return static_cast<std::uint32_t>((std::uint64_t{seed} * n) >> 32);
  }
};

}  // namespace zeilade
