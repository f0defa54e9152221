#pragma once

#include <array>
#include <cstdint>

#include "model/card.h"

namespace zeilade {

// Everything that went into one candidate's score, for a reader who wants to
// see why the hint chose what it chose.
struct CandidateExplanation {
  static constexpr int kTermCount = 12;

  int gapCol = 0;
  int gapRow = 0;
  int cardCol = 0;
  int cardRow = 0;
  CardCode card = kEmpty;
  CardCode wantedCard = kEmpty;
  std::int32_t gapBase = 0;
  // terms[0] is the first term; 0 where a term changes nothing.
  std::array<std::int32_t, kTermCount> terms{};
  std::int32_t score = 0;  // gapBase plus all terms, without the noise
  std::uint32_t draw = 0;  // 0..2; a 2 adds one to the score for the comparison
  bool becameBest = false;
};

// Told about every candidate in the order the hint meets them.
class HintExplainer {
 public:
  virtual ~HintExplainer() = default;
  virtual void Candidate(const CandidateExplanation& candidate) = 0;
};

}  // namespace zeilade
