#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zeilade {

// Bytes of a text file as UTF-8: a UTF-8 byte-order mark is dropped, UTF-16
// (little or big endian, by its mark) is converted; anything else is taken
// byte for byte, as 8-bit text.
std::string DecodeTextBytes(std::string_view bytes);

// Told the lines split so far, says whether more are wanted.
using WantsMoreLines = std::function<bool(const std::vector<std::string>& linesSoFar)>;

// Lines ended by CR LF, a lone LF or a lone CR. An end after the last line
// makes no empty line of its own; an empty text has no lines. With
// `wantsMore`, splitting ends as soon as it says no.
std::vector<std::string> SplitTextLines(std::string_view text,
                                        const WantsMoreLines& wantsMore = {});

// The lines joined by CR LF, with no end after the last line and no mark.
std::string JoinTextLines(const std::vector<std::string>& lines);

}  // namespace zeilade
