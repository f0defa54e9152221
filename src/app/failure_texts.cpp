// The window's words for what failed outside the game: a file, the system,
// the program itself, the catalogue's texts in the window's language.
#include "catalogue/failure_texts.h"

#include <QCoreApplication>

#include "app/texts.h"
#include "catalogue/error_box_text.h"
#include "catalogue/system_reason_texts.h"

namespace zeilade::texts {
namespace {

// Passing the length keeps a null character inside the text from ending it early.
QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString SystemReason(int errorNumber) {
  return FromUtf8(catalogue::SystemReason(errorNumber, Translated));
}

QString FileErrorText(const FileError& error) {
  return FromUtf8(catalogue::FileErrorText(error, Translated));
}

QString RecordFilesFilterName() {
  return QCoreApplication::translate("texts", "Zeilade-Files");
}

QString CurrentErrorBoxText() {
  return FromUtf8(catalogue::ErrorBoxText(Translated));
}

}  // namespace zeilade::texts
