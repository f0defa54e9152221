#include "solver/visited_table.h"

#include <gtest/gtest.h>

namespace zeilade {
namespace {

using Insert = VisitedTable::Insert;

TEST(VisitedTable, KnowsWhatItStoredAndNeverDropsAnEntryWhenFull) {
  VisitedTable table(3);  // 8 slots, 6 usable
  table.NewPass();
  ASSERT_EQ(table.Capacity(), 6u);
  // Keys with the same high bits share a slot and must be told apart by probing.
  for (std::uint64_t key = 0; key < 6; ++key) EXPECT_EQ(table.Add(key, 1), Insert::Added);
  for (std::uint64_t key = 0; key < 6; ++key) EXPECT_EQ(table.Add(key, 1), Insert::Known);
  EXPECT_EQ(table.Add(0, 2), Insert::Full) << "same key, other check: another position";
  EXPECT_EQ(table.Add(99, 1), Insert::Full);
  EXPECT_EQ(table.Add(5, 1), Insert::Known) << "a full table still knows its entries";
}

TEST(VisitedTable, ANewPassStartsEmpty) {
  VisitedTable table(4);
  table.NewPass();
  EXPECT_EQ(table.Add(42, 7), Insert::Added);
  table.NewPass();
  EXPECT_EQ(table.Add(42, 7), Insert::Added);
  EXPECT_EQ(table.Add(42, 7), Insert::Known);
}

TEST(VisitedTable, AGrowingTableKeepsEveryEntryUntilItIsAtItsLargest) {
  VisitedTable table(2, 6);  // 4 entries, grown fourfold to 64
  table.NewPass();
  const std::uint64_t kSpread = 0x9E3779B97F4A7C15ULL;  // keys all over the slots
  for (std::uint64_t i = 0; i < 48; ++i) ASSERT_EQ(table.Add(i * kSpread, 3), Insert::Added) << i;
  EXPECT_EQ(table.Capacity(), 48u);
  for (std::uint64_t i = 0; i < 48; ++i) EXPECT_EQ(table.Add(i * kSpread, 3), Insert::Known) << i;
  EXPECT_EQ(table.Add(48 * kSpread, 3), Insert::Full);
}

}  // namespace
}  // namespace zeilade
