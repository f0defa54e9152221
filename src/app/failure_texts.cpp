// The window's words for what failed outside the game: a file, the system,
// the program itself, the catalogue's texts in the window's language.
#include "catalogue/failure_texts.h"

#include <QCoreApplication>

#include "app/statistics_texts.h"
#include "app/texts.h"
#include "catalogue/system_reason_texts.h"

namespace zeilade::texts {
namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The failure being handled, without the closing full stop.
QString CurrentFailure() {
  try {
    throw;
  } catch (const RecordError& error) {
    return RecordErrorText(error);
  } catch (const stats::StatisticsError& error) {
    return StatisticsErrorText(error);
  } catch (...) {
    return FromUtf8(catalogue::CurrentFailureText(Translated));
  }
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
  return CurrentFailure() + QLatin1Char('.');
}

}  // namespace zeilade::texts
