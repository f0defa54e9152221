/*
 * Turns the enum values of a game row into stored words and back, each pair of functions scanning
 * one small table, so both directions agree. A value without an entry falls back to a fixed word,
 * while an unlisted word gives nullopt.
 */
#include "stats/row_names.h"

#include <array>

namespace zeilade::stats {
namespace {

struct SourceNames {
  GameSource source;
  std::string_view code;
};
// The first entry doubles as SourceCode's fallback, so its place matters.
constexpr std::array<SourceNames, 4> kSources = {{
    {GameSource::Clock, "clock"},
    {GameSource::Chosen, "chosen"},
    {GameSource::File, "file"},
    {GameSource::Day, "day"},
}};

struct ResultNames {
  GameResult result;
  std::string_view code;
};
constexpr std::array<ResultNames, 3> kResults = {{
    {GameResult::Won, "won"},
    {GameResult::Abandoned, "abandoned"},
    {GameResult::Unsolvable, "unsolvable"},
}};

struct HelpNames {
  GameHelp help;
  std::string_view code;
};
constexpr std::array<HelpNames, 3> kHelps = {{
    {GameHelp::None, "none"},
    {GameHelp::Used, "used"},
    {GameHelp::Unknown, "unknown"},
}};

}  // namespace

// The view points at a string literal, so it stays valid after the call.
std::string_view SourceCode(GameSource source) {
  for (const SourceNames& names : kSources)
    if (names.source == source) return names.code;
  return kSources.front().code;
}

std::string_view ResultCode(GameResult result) {
  for (const ResultNames& names : kResults)
    if (names.result == result) return names.code;
  return kResults.front().code;
}

std::optional<GameSource> SourceFromCode(std::string_view code) {
  for (const SourceNames& names : kSources)
    if (names.code == code) return names.source;
  return std::nullopt;
}

// Compared byte for byte: "Won" or an empty word gives nullopt.
std::optional<GameResult> ResultFromCode(std::string_view code) {
  for (const ResultNames& names : kResults)
    if (names.code == code) return names.result;
  return std::nullopt;
}

std::string_view HelpCode(GameHelp help) {
  for (const HelpNames& names : kHelps)
    if (names.help == help) return names.code;
  // Falls back to the last entry, "unknown", since the first would claim a game without help.
  return kHelps.back().code;
}

std::optional<GameHelp> HelpFromCode(std::string_view code) {
  for (const HelpNames& names : kHelps)
    if (names.code == code) return names.help;
  return std::nullopt;
}

}  // namespace zeilade::stats
