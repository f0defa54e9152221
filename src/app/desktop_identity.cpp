#include "app/desktop_identity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include "about/program_identity.h"

namespace zeilade {

void SetDesktopIdentity() {
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(kDesktopId.data(), static_cast<qsizetype>(kDesktopId.size())));
  // Every size the program carries, so the desktop never scales a picture up.
  QIcon icon;
  const QDir pictures(QStringLiteral(":/icon"));
  for (const QString& name : pictures.entryList({QStringLiteral("*.png")}))
    icon.addFile(pictures.filePath(name));
  QApplication::setWindowIcon(icon);
}

}  // namespace zeilade
