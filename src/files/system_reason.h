#pragma once

namespace zeilade {

// The system's reason for an errno value in German words, the one wording
// of the window and the command line alike (the window translates it under
// the context "texts"); nullptr for the rarest, which are told by number.
const char* SystemReasonWords(int errorNumber);

}  // namespace zeilade
