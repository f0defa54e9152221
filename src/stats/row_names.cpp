/*
 * Translates sources and results to stored words and back by scanning two small tables, one per
 * enum. Both directions read the same table, so a word written for a listed value reads back as
 * that value.
 */
#include "stats/row_names.h"

#include <array>

namespace zeilade::stats {
namespace {

struct SourceNames {
  GameSource source;
  std::string_view code;
};
constexpr std::array<SourceNames, 3> kSources = {{
    {GameSource::Clock, "clock"},
    {GameSource::Chosen, "chosen"},
    {GameSource::File, "file"},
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

}  // namespace

std::string_view SourceCode(GameSource source) {
  for (const SourceNames& names : kSources)
    if (names.source == source) return names.code;
  // Reached only by a value absent from the table: a new enumerator without an entry would be
  // stored as "clock".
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
  // The match is exact, so "Clock" gives nullopt.
  return std::nullopt;
}

std::optional<GameResult> ResultFromCode(std::string_view code) {
  for (const ResultNames& names : kResults)
    if (names.code == code) return names.result;
  return std::nullopt;
}

}  // namespace zeilade::stats
