#pragma once

#include <string>
#include <string_view>

#include "stats/game_row.h"
#include "stats/statistics_error.h"
#include "stats/statistics_notice.h"

// The command line's German words for what the statistics report, as the
// game's window words them in German.
namespace zeilade::cli {

// "Die Statistik "…/statistik.sqlite" ist beschädigt": the file, what could
// not be done and why.
std::string StatisticsErrorText(const stats::StatisticsError& error);
// "Ohne Statistik: …", that a damaged file was moved aside, that the
// statistics are written again, that rows were skipped.
std::string StatisticsNoticeText(const stats::StatisticsNotice& notice);
// "2 Einträge der Statistik sind unlesbar und werden übergangen (Kennungen 17, 18)".
std::string SkippedRowsText(const stats::SkippedRows& rows);
// "Uhr", "Auswahl", "Datei".
std::string_view GameSourceName(stats::GameSource source);
// "gewonnen", "aufgegeben", "nicht mehr lösbar".
std::string_view GameResultName(stats::GameResult result);

}  // namespace zeilade::cli
