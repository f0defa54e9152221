#pragma once

#include <filesystem>

namespace zeilade::stats {

// Looks at the database and its "-wal", "-shm" and "-journal" before the
// library opens any of them, so that what the library would get wrong is
// refused with its true reason: a device, a pipe or a socket under our
// name (the library would write a journal beside a device, and block for
// ever opening a pipe), a folder, a loop of links, a file or folder we may
// not write. The logs are looked for beside the file a link leads to, where
// the library puts them. Throws StatisticsError; one that is `forWriting`
// only also refuses what may only be read.
void CheckDatabaseFiles(const std::filesystem::path& database, bool forWriting);

}  // namespace zeilade::stats
