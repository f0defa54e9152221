#include "app/settings_file.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zeilade {
namespace {

// Longer than any save takes; a name Qt links a new file under lives for
// microseconds.
constexpr qint64 kLeftOverSeconds = 60;

bool IsReadableLine(const QByteArray& line) {
  if (line.isEmpty() || line.size() > kLongestSettingsLine) return false;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\t') return false;
    if (byte == 0x7f) return false;
  }
  // QSettings fails a section that does not close and a line without a
  // value; a comment is dropped as well, since nothing reads it.
  if (line.startsWith('[')) return line.contains(']');
  return !line.startsWith(';') && line.contains('=');
}

bool IsQtSaveSuffix(QStringView suffix) {
  if (suffix.size() != 6) return false;
  for (const QChar c : suffix)
    if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
  return true;
}

}  // namespace

SettingsFileKind KindOfSettingsFile(const QString& path) {
  // Links are followed: a link to the player's own file is that file.
  const QFileInfo info(path);
  if (!info.exists())
    return info.isSymLink() ? SettingsFileKind::NotOrdinary : SettingsFileKind::Absent;
  if (!info.isFile()) return SettingsFileKind::NotOrdinary;
  return info.size() > kLargestSettingsFile ? SettingsFileKind::TooLarge
                                            : SettingsFileKind::Readable;
}

QByteArray ReadableSettingsLines(const QByteArray& head, bool cut) {
  QByteArray kept;
  qsizetype start = 0;
  while (start < head.size()) {
    qsizetype end = start;
    while (end < head.size() && head[end] != '\n' && head[end] != '\r') ++end;
    if (end == head.size() && cut) break;
    const QByteArray line = head.mid(start, end - start);
    if (IsReadableLine(line)) kept += line + '\n';
    start = end + 1;
  }
  return kept;
}

bool CutDownSettingsFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(kLargestSettingsFile);
  const bool cut = !file.atEnd();
  file.close();
  QSaveFile replacement(path);
  if (!replacement.open(QIODevice::WriteOnly)) return false;
  replacement.write(ReadableSettingsLines(head, cut));
  return replacement.commit();
}

void RemoveLeftOverSettingsSaves(const QString& path) {
  const QFileInfo file(path);
  const QString prefix = file.fileName() + QLatin1Char('.');
  const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-kLeftOverSeconds);
  // No name filter: the name may hold characters that a filter reads as
  // wildcards, and filters ignore case.
  const QFileInfoList candidates =
      file.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& candidate : candidates) {
    const QString name = candidate.fileName();
    if (!name.startsWith(prefix)) continue;
    const QStringView suffix = QStringView(name).sliced(prefix.size());
    if (!IsQtSaveSuffix(suffix) && suffix != u"lock") continue;
    if (candidate.isSymLink() || !candidate.isFile()) continue;
    if (candidate.ownerId() != ::geteuid()) continue;
    if (candidate.lastModified().toUTC() > before) continue;
    QFile::remove(candidate.filePath());
  }
}

}  // namespace zeilade
