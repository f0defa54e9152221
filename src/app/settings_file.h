#pragma once

#include <QByteArray>
#include <QString>

namespace zeilade {

// The settings file is read whole by QSettings, and rewritten whole at every
// change: a file of 314 MB costs 16 seconds at each. The program writes
// less than 1 KiB; a file larger than this is damaged, and is cut down
// before it is read, so that a change costs milliseconds.
inline constexpr qint64 kLargestSettingsFile = qint64{64} << 10;
// The longest line of a settings file that is kept when it is cut down.
inline constexpr qsizetype kLongestSettingsLine = qsizetype{16} << 10;

// What a settings file at a path is, before QSettings reads it.
enum class SettingsFileKind {
  Absent,      // none yet: the first change makes it
  Readable,    // an ordinary file small enough to read
  TooLarge,    // an ordinary file larger than kLargestSettingsFile
  NotOrdinary  // a folder, a device, a pipe: never read, never replaced
};
SettingsFileKind KindOfSettingsFile(const QString& path);

// The lines of a settings file that QSettings reads without a format error:
// sections that close, keys with a value, each at most kLongestSettingsLine
// bytes and free of control characters. `head` is the file's beginning;
// `cut` says the file goes on past it, so its last line is not whole.
QByteArray ReadableSettingsLines(const QByteArray& head, bool cut);

// Replaces the file at `path` with its readable lines (of at most its first
// kLargestSettingsFile bytes), without a moment where no whole file is
// there. False when it cannot be read or replaced.
bool CutDownSettingsFile(const QString& path);

// Removes what a save killed half-way left beside the file: Qt links the
// new file under the name "<file>.XXXXXX" before it renames it over the
// old one, and holds "<file>.lock" meanwhile (a lock it cannot read makes
// every save wait 30 seconds). Only ordinary files of this user, unchanged
// for a minute, so a save of another window in progress is never touched.
void RemoveLeftOverSettingsSaves(const QString& path);

}  // namespace zeilade
