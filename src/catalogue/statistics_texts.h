#pragma once

#include <string>

#include "catalogue/translation.h"
#include "stats/game_row.h"
#include "stats/statistics_error.h"
#include "stats/statistics_notice.h"

// The words for what the statistics report: their failures, the notices
// and the source and result of a listed game.
namespace zeilade::catalogue {

// "Die Statistik "…/statistik.sqlite" kann nicht geschrieben werden.
// Zugriff verweigert": the file, what could not be done and why.
std::string StatisticsErrorText(const stats::StatisticsError& error, Translate inLanguage = German);
// "Ohne Statistik: …", that a damaged file was moved aside, that the
// statistics are written again, that rows were skipped.
std::string StatisticsNoticeText(const stats::StatisticsNotice& notice,
                                 Translate inLanguage = German);
// "2 Einträge der Statistik sind unlesbar und werden übergangen (Kennungen 17, 18)".
std::string SkippedRowsText(const stats::SkippedRows& rows, Translate inLanguage = German);
// "Uhr", "Auswahl", "Datei", "Tag".
std::string GameSourceName(stats::GameSource source, Translate inLanguage = German);
// "gewonnen", "aufgegeben", "nicht mehr lösbar".
std::string GameResultName(stats::GameResult result, Translate inLanguage = German);
// "nein", "ja", "unbekannt": whether a game was helped.
std::string GameHelpName(stats::GameHelp help, Translate inLanguage = German);

// The totals that tell skill from help, and the days' streaks, each labelled
// as the statistics' other totals are ("Gewonnen:").
enum class HelpAndDayTotal { WonUnaided, FewestMovesUnaided, DayStreak, LongestDayStreak };
// "Ohne Hilfe gewonnen:", "Wenigste Züge ohne Hilfe:", "Tagesserie:",
// "Längste Tagesserie:".
std::string HelpAndDayLabel(HelpAndDayTotal total, Translate inLanguage = German);

}  // namespace zeilade::catalogue
