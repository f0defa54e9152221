#pragma once

#include <optional>
#include <string>

#include "catalogue/translation.h"
#include "model/daily_deal.h"

namespace zeilade::catalogue {

// The window's title: "   GROSSE ZEILADE", and for a game of the day
// " – Spiel des Tages 31.12.2026" after it.
std::string WindowTitleText(std::optional<CalendarDate> daily, Translate inLanguage = German);

}  // namespace zeilade::catalogue
