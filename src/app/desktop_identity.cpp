#include "app/desktop_identity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include "about/program_identity.h"

namespace zeilade {

void SetDesktopIdentity() {
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(kDesktopId.data(), static_cast<qsizetype>(kDesktopId.size())));
}

void SetProgramIcon() {
  // Every size the program carries, so the desktop never scales a picture up.
  QIcon icon;
  // Picked by hand: a name filter would bring in the regular-expression
  // engine, a library's worth of memory, for this one list.
  const QDir pictures(QStringLiteral(":/icon"));
  for (const QString& name : pictures.entryList(QDir::Files, QDir::Name)) {
    if (name.endsWith(QLatin1String(".png"))) icon.addFile(pictures.filePath(name));
  }
  QApplication::setWindowIcon(icon);
}

}  // namespace zeilade
