// Prints the media type the desktop's shared-mime-info database gives each
// file, as Qt reads that database, and whether it counts as text/plain:
//
//   media_type_of FILE...      one "name text|other" line per file
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QMimeDatabase database;
  for (int i = 1; i < argc; ++i) {
    const QMimeType type = database.mimeTypeForFile(QString::fromLocal8Bit(argv[i]));
    std::printf("%s %s\n", qPrintable(type.name()),
                type.inherits(QStringLiteral("text/plain")) ? "text" : "other");
  }
  return 0;
}
