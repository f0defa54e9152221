/*
 * Checks the deal command's two forms of output: eight rows of hex codes and, with --karten, a
 * readable board. Known rows of three games are compared as text, then one whole deal is parsed
 * back into a Board to prove that it holds exactly two packs.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/cli.h"
#include "cli_run.h"
#include "support/board_text.h"

namespace zeilade {
namespace {

using testing::RunCli;
using testing::SplitLines;

// The deal fixtures of the game's own tests, with the empty ace place first.
struct DealRowCase {
  int game;
  int row;
  const char* hex;
};

const DealRowCase kDealRows[] = {
    {1, 1, "00 85 13 2D 84 2D 1D 2C 12 45 8A 2C 89 43"},
    {1, 8, "00 4B 1A 22 28 17 4C 83 15 49 4D 46 42 18"},
    {0, 1, "00 8D 27 49 15 2A 28 4A 1D 16 43 8E 8A 2C"},
    {1437, 1, "00 42 23 8C 86 28 25 24 4A 1D 42 83 49 87"},
};

TEST(DealCommand, PrintsTheFixtureRowsOfTheGamesOwnDeal) {
  for (const DealRowCase& c : kDealRows) {
    SCOPED_TRACE("game " + std::to_string(c.game) + ", row " + std::to_string(c.row));
    const auto run = RunCli({"deal", std::to_string(c.game)});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = SplitLines(run.out);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[static_cast<std::size_t>(c.row - 1)], c.hex);
  }
}

TEST(DealCommand, EveryLineHoldsFourteenCodesAndTheBoardTwoFullPacks) {
  const auto run = RunCli({"deal", "65535"});
  ASSERT_EQ(run.status, 0) << run.err;
  Board board;
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 8u);
  for (int row = 1; row <= kRows; ++row) {
    const std::string& line = lines[static_cast<std::size_t>(row - 1)];
    // 14 codes of two digits and 13 blanks make 41 characters, which lets the code of column c be
    // cut out at (c - 1) * 3.
    ASSERT_EQ(line.size(), 14u * 3 - 1) << line;
    for (int col = 1; col <= kColumns; ++col) {
      const std::string code = line.substr(static_cast<std::size_t>(col - 1) * 3, 2);
      EXPECT_EQ(code.find_first_not_of("0123456789ABCDEF"), std::string::npos) << code;
      board.at(col, row) = static_cast<CardCode>(std::stoi(code, nullptr, 16));
    }
  }
  EXPECT_TRUE(testing::HoldsTwoFullPacks(board));
  // The ace column is filled only by play, so a fresh deal leaves it empty.
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(board.at(kAceColumn, row), kEmpty);
}

TEST(DealCommand, CardsShowTheSameBoardReadably) {
  const auto run = RunCli({"deal", "1", "--karten"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = SplitLines(run.out);
  // The rows start at index 2, hence at least 10 lines. In a code the high digit is the suit and
  // the low digit the rank: 85 is the 5 of clubs and 2D the king of hearts. The empty 00 prints as
  // --.
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Spiel 1");
  // Row 1 of game 1: 85 13 2D 84 2D 1D 2C 12 45 8A 2C 89 43.
  EXPECT_EQ(lines[2],
            "    1  --  5\u2663  3\u2666  K\u2665  4\u2663  K\u2665  K\u2666  D\u2665  2\u2666  "
            "5\u2660 10\u2663  D\u2665  9\u2663  3\u2660");
}

}  // namespace
}  // namespace zeilade
