#pragma once

#include <filesystem>

namespace zeilade::stats {

// The database's file name inside the statistics folder.
inline constexpr const char* kDatabaseFileName = "statistik.sqlite";

// The folder the game keeps its statistics in: Qt's AppDataLocation for
// this program, which sets no organisation and keeps the executable's name
// "zeilade" as its application name, so Qt gives $XDG_DATA_HOME/zeilade,
// or $HOME/.local/share/zeilade when XDG_DATA_HOME is unset or empty (Qt
// 6.4 takes a relative XDG_DATA_HOME as it stands, and so do we). Takes the two variables' values
// (null when unset) so the command-line program finds the same folder without Qt.
std::filesystem::path StatisticsFolder(const char* xdgDataHome, const char* home);

// The same from this process's environment.
std::filesystem::path StatisticsFolderFromEnvironment();

}  // namespace zeilade::stats
