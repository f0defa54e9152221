#pragma once

#include <ctime>
#include <filesystem>

namespace zeilade::stats {

// Moves a damaged database aside, never deleting it: "statistik.sqlite"
// becomes "statistik-defekt-20261216-161517.sqlite" (local time `when`;
// "-2", "-3" … is added while that name is taken), and its "-wal",
// "-shm" and "-journal" files go along under the same new name, so the
// moved copy can be opened as it was and no stale log is ever applied to
// the new file. A missing database is no error: the logs alone move. Returns the new path. Throws
// std::filesystem_error.
std::filesystem::path MoveDamagedFileAside(const std::filesystem::path& database, std::time_t when);

// True when the database or any of its "-wal", "-shm", "-journal" exist.
bool AnyDatabaseFileExists(const std::filesystem::path& database);

}  // namespace zeilade::stats
