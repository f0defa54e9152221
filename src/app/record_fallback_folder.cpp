/*
 * Joins a fixed folder name to the system's documents path, in file-name encoding, or gives an
 * empty string without one.
 */
#include "app/record_fallback_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace zeilade {

std::string RecordFallbackFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) return {};
  return QFile::encodeName(QDir(documents).filePath(QStringLiteral("Grosse Zeilade")))
      .toStdString();
}

}  // namespace zeilade
