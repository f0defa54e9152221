/*
 * Small helpers for range runs: a default thread count, German decimals and a progress bar.
 */
#include "cli/progress_bar.h"

#include <algorithm>
#include <cstdio>
#include <thread>

namespace zeilade::cli {

int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the number is unknown.
  return cores == 0 ? 1 : static_cast<int>(std::min(cores, 256u));
}

std::string Decimal(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  std::string result(text);
  for (char& c : result)
    if (c == '.') c = ',';
  return result;
}

void DrawProgressBar(std::ostream& err, int done, int total) {
  constexpr int kWidth = 40;
  // Widened before multiplying so that it cannot overflow; 5 of 8 fills 25 places. The total must
  // not be 0.
  const int filled = static_cast<int>(static_cast<long long>(done) * kWidth / total);
  err << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
      << std::string(static_cast<std::size_t>(kWidth - filled), '.') << "] " << done << "/" << total
      << " Spiele" << std::flush;
}

}  // namespace zeilade::cli
