#pragma once

#include <cstddef>
#include <cstdint>

#include "stats/sqlite_handle.h"

namespace zeilade::stats {

// The schema's version as PRAGMA user_version holds it. A file at a lower
// version is brought up by the migrations; one at a higher version comes
// from a newer game and is never written.
inline constexpr std::int64_t kSchemaVersion = 3;

// PRAGMA application_id of our files ("ZLAD"), so a database of another
// program found under our name is told apart from an empty one.
inline constexpr std::int64_t kApplicationId = 0x5A4C4144;

// The longest winning line kept, in bytes: far above the 500 moves of the
// longest record the game writes (about 7 KB), far below what would cost
// the dialog any time.
inline constexpr std::size_t kMostWinningLineBytes = 65536;

// Brings a database at version `from` (0: a new, empty file) up to
// kSchemaVersion, each step in order, all in the caller's transaction.
// Foreign keys must be off: a step moves the games to a new table, and
// dropping the old one would otherwise take their winning lines with it.
void Migrate(Connection& connection, std::int64_t from);

}  // namespace zeilade::stats
