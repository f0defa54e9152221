#pragma once

#include <QString>

#include "catalogue/statistics_texts.h"
#include "stats/game_row.h"
#include "stats/statistics_error.h"
#include "stats/statistics_notice.h"

// The window's words for what the statistics report, in the program's
// language: the catalogue's texts (catalogue/statistics_texts.h) as QString.
namespace zeilade::texts {

// "Die Statistik "…/statistik.sqlite" kann nicht geschrieben werden.
// Zugriff verweigert": the file, what could not be done and why.
QString StatisticsErrorText(const stats::StatisticsError& error);
// The status line's "Ohne Statistik: …", that a damaged file was moved
// aside, that the statistics are written again, that rows were skipped.
QString StatisticsNoticeText(const stats::StatisticsNotice& notice);
// "Uhr", "Auswahl", "Datei", "Tag".
QString GameSourceName(stats::GameSource source);
// "gewonnen", "aufgegeben", "nicht mehr lösbar".
QString GameResultName(stats::GameResult result);
// "Ohne Hilfe gewonnen:" and the other labels of help and days.
QString HelpAndDayLabel(catalogue::HelpAndDayTotal total);

}  // namespace zeilade::texts
