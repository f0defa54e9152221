#pragma once

#include <ostream>
#include <string>

namespace zeilade::cli {

// Worker threads for a range when --jobs is not given: one per core.
int DefaultJobs();

// A number with a German decimal comma: Decimal(2.5, 1) is "2,5".
std::string Decimal(double value, int digits);

// Redraws the one-line progress bar of a range on a terminal's error stream.
void DrawProgressBar(std::ostream& err, int done, int total);

}  // namespace zeilade::cli
