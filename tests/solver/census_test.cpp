/*
 * Holds a CSV of verdicts, one row per deal, against its own rules and against fresh searches.
 * ReadCensus loads the whole file for each test; the first test checks the table without
 * searching, the second decides a spread of its rows again with one Portfolio. Both stop unless
 * exactly 65536 rows were read, so an absent file fails them instead of leaving nothing to
 * compare.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "solver/portfolio.h"
#include "support/dealt_board.h"

namespace zeilade {
namespace {

struct CensusRow {
  int game = -1;
  std::string outcome;
  int moves = 0;
  std::uint64_t positions = 0;
};

std::vector<CensusRow> ReadCensus() {
  std::ifstream file(ZEILADE_CENSUS_FILE);
  std::vector<CensusRow> rows;
  std::string line;
  // A file that did not open fails in getline, a different header in the comparison; either way
  // the caller gets no rows.
  if (!std::getline(file, line) || line != "spiel,ergebnis,zuege,stellungen") return rows;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    CensusRow row;
    std::string game, moves, positions;
    std::getline(fields, game, ',');
    std::getline(fields, row.outcome, ',');
    std::getline(fields, moves, ',');
    std::getline(fields, positions, ',');
    row.game = std::stoi(game);
    // stoi throws on an empty string, so a row without a move count reads as 0, the size of an
    // empty solution.
    row.moves = moves.empty() ? 0 : std::stoi(moves);
    row.positions = std::stoull(positions);
    rows.push_back(row);
  }
  return rows;
}

// Every deal once, in order, each with a verdict.
TEST(Census, EveryDealHasAVerdict) {
  const std::vector<CensusRow> rows = ReadCensus();
  ASSERT_EQ(rows.size(), 65536u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].game, static_cast<int>(i));
    if (rows[i].outcome == "geloest") {
      EXPECT_GE(rows[i].moves, 1) << i;
      EXPECT_LE(rows[i].moves, 500) << i;
    } else {
      EXPECT_EQ(rows[i].outcome, "unloesbar") << i;
    }
  }
}

// The census was taken with budgets in positions, so any row can be
// searched again with the same result: here a sample across the games,
// among those quick enough for a test.
TEST(Census, RowsComeOutTheSameWhenSolvedAgain) {
  const std::vector<CensusRow> rows = ReadCensus();
  ASSERT_EQ(rows.size(), 65536u);
  Portfolio portfolio(kCompactProverBits);
  DecideOptions options;
  options.budget.positions = kCensusPositions;
  int checked = 0;
  // From 7 in steps of 5449 the rows are 7, 5456, 10905 and so on to 65395: 13 candidates, at most
  // 12 of them searched.
  for (std::size_t i = 7; i < rows.size() && checked < 12; i += 5449) {
    if (rows[i].positions > 200000) continue;
    SCOPED_TRACE(rows[i].game);
    const Board start = testing::DealtBoard(static_cast<std::uint16_t>(rows[i].game));
    const SearchResult result = portfolio.Decide(start, options);
    EXPECT_EQ(result.outcome == SearchOutcome::Solved ? "geloest" : "unloesbar", rows[i].outcome);
    EXPECT_EQ(static_cast<int>(result.moves.size()), rows[i].moves);
    EXPECT_EQ(result.positions, rows[i].positions);
    ++checked;
  }
  // Rows skipped as too long do not count, so a sample made only of those fails.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace zeilade
