/*
 * Builds two statistics notices by hand and compares the sentences made from them, first with
 * English in use and then, after a switch on the same Translations object, with German, where the
 * catalogue's own text is the measure.
 */
#include "app/statistics_texts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "app/language.h"
#include "catalogue/statistics_texts.h"

namespace zeilade {
namespace {

using stats::StatisticsError;
using stats::StatisticsFault;
using stats::StatisticsReason;

// In English every part of a notice is English, and German comes back whole.
TEST(StatisticsTexts, ReadEnglishInEnglish) {
  // The folder called %1 looks like a placeholder of QString::arg. It must come out unchanged, so
  // a path already filled in may not be searched for placeholders again. EACCES supplies the
  // closing "Access denied".
  const stats::StatisticsNotice stopped = stats::StatisticsStopped{
      StatisticsError(StatisticsFault::Damaged, "/home/anna/%1/statistik.sqlite",
                      StatisticsReason::CannotMoveAside, EACCES)};
  const stats::StatisticsNotice moved = stats::DamagedFileMovedAside{"/home/anna/old.sqlite"};
  Translations translations;
  translations.Use(Language::English);
  EXPECT_EQ(texts::StatisticsNoticeText(stopped),
            "Statistics off: The statistics file \"/home/anna/%1/statistik.sqlite\" is damaged. It "
            "cannot be moved aside: Access denied");
  EXPECT_EQ(texts::StatisticsNoticeText(moved),
            "The statistics file was damaged and now lies at \"/home/anna/old.sqlite\"; a new one "
            "was made");
  EXPECT_EQ(texts::GameSourceName(stats::GameSource::File), "File");
  EXPECT_EQ(texts::GameResultName(stats::GameResult::Unsolvable), "no longer winnable");
  translations.Use(Language::German);
  EXPECT_EQ(texts::StatisticsNoticeText(moved).toStdString(),
            catalogue::StatisticsNoticeText(moved));
}

}  // namespace
}  // namespace zeilade
