#pragma once

#include <ostream>

namespace zeilade::cli {

// Fills each of the descriptors 0, 1 and 2 that the caller left closed with
// /dev/null opened for reading only. No file the tool opens can then take a
// standard stream's number and receive its output or error lines, and
// writing to a closed standard output still fails and is reported.
void OccupyClosedStandardStreams();

// Flushes standard output. When anything written to it was lost (a full
// disk, a closed descriptor), writes one German line to `err` and returns
// status 2; otherwise returns `status`.
int FinishStandardOutput(int status, std::ostream& err);

}  // namespace zeilade::cli
