/*
 * Builds the window's title, adding the translated note on the day's game only when a date is
 * given.
 */
#include "catalogue/window_title_text.h"

#include <cstdio>

namespace zeilade::catalogue {

std::string WindowTitleText(std::optional<CalendarDate> daily, Translate inLanguage) {
  std::string title = "   GROSSE ZEILADE";
  if (!daily) return title;
  // "31.12.2026" needs 11 bytes with its terminator; snprintf cuts anything beyond 16.
  char day[16];
  std::snprintf(day, sizeof day, "%02d.%02d.%d", daily->day, daily->month, daily->year);
  return title + " – " +
         Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Spiel des Tages %1")), {day});
}

}  // namespace zeilade::catalogue
