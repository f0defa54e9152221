/*
 * Passes statistics values to the catalogue function of the same name, with Translated as the
 * lookup for the program's language, and turns the UTF-8 text that comes back into a QString.
 */
#include "app/statistics_texts.h"

#include "app/texts.h"

namespace zeilade::texts {
namespace {

// The byte count is given, so a zero byte would not end the text early.
QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString StatisticsErrorText(const stats::StatisticsError& error) {
  return FromUtf8(catalogue::StatisticsErrorText(error, Translated));
}

QString StatisticsNoticeText(const stats::StatisticsNotice& notice) {
  return FromUtf8(catalogue::StatisticsNoticeText(notice, Translated));
}

QString GameSourceName(stats::GameSource source) {
  return FromUtf8(catalogue::GameSourceName(source, Translated));
}

QString GameResultName(stats::GameResult result) {
  return FromUtf8(catalogue::GameResultName(result, Translated));
}

QString HelpAndDayLabel(catalogue::HelpAndDayTotal total) {
  return FromUtf8(catalogue::HelpAndDayLabel(total, Translated));
}

}  // namespace zeilade::texts
