// The window's words for what failed outside the game: a file, the system,
// the program itself. The command line words the same failures in German
// alone (cli/failure_text.h); the system's reasons are worded once for both
// (files/system_reason.h), and a test holds the rest of the German equal.
#include <QCoreApplication>
#include <cerrno>
#include <new>
#include <system_error>

#include "app/statistics_texts.h"
#include "app/texts.h"
#include "catalogue/system_reason_texts.h"
#include "model/safe_text.h"

namespace zeilade::texts {
namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString SizeText(std::size_t bytes) {
  if (bytes % (1u << 20) == 0) return QStringLiteral("%1 MiB").arg(bytes >> 20);
  if (bytes % (1u << 10) == 0) return QStringLiteral("%1 KiB").arg(bytes >> 10);
  return QCoreApplication::translate("texts", "%1 Bytes").arg(bytes);
}

QString Reason(const FileError& error) {
  switch (error.problem()) {
    case FileProblem::SystemError:
    case FileProblem::NotARecord:
      break;
    case FileProblem::MissingFolder:
      return QCoreApplication::translate("texts", "Der Ordner existiert nicht");
    case FileProblem::NotAFolder:
      return QCoreApplication::translate("texts", "Das ist kein Ordner");
    case FileProblem::DanglingLink:
      return QCoreApplication::translate(
          "texts", "Die symbolische Verknüpfung führt zu keiner vorhandenen Datei");
    case FileProblem::OpenedForReadingOnly:
      return QCoreApplication::translate("texts", "Sie ist nur zum Lesen geöffnet");
    case FileProblem::ReplacedWhileSaving:
      return QCoreApplication::translate("texts",
                                         "Die Datei wurde während des Speicherns ausgetauscht");
    case FileProblem::NotOrdinaryToReplace:
      return QCoreApplication::translate("texts",
                                         "Das ist keine gewöhnliche Datei, sie wird nicht ersetzt");
    case FileProblem::NotOrdinaryFile:
      return QCoreApplication::translate("texts", "Das ist keine gewöhnliche Datei");
    case FileProblem::TooLarge:
      return QCoreApplication::translate("texts", "Sie ist größer als %1 und damit zu groß")
          .arg(SizeText(error.limitBytes()));
  }
  return SystemReason(error.systemError());
}

QString ReasonAndExistingFile(const FileError& error) {
  switch (error.existing()) {
    case ExistingFile::NotThere:
      break;
    case ExistingFile::Kept:
      return QCoreApplication::translate("texts", "%1; die vorhandene Datei bleibt unverändert")
          .arg(Reason(error));
    case ExistingFile::KeptNoTemporary:
      return QCoreApplication::translate("texts",
                                         "%1: im Ordner lässt sich keine Zwischendatei anlegen, "
                                         "darum bleibt die vorhandene Datei unverändert")
          .arg(Reason(error));
  }
  return Reason(error);
}

// The failure being handled, without the closing full stop.
QString CurrentFailure() {
  try {
    throw;
  } catch (const RecordError& error) {
    return RecordErrorText(error);
  } catch (const FileError& error) {
    return FileErrorText(error);
  } catch (const stats::StatisticsError& error) {
    return StatisticsErrorText(error);
  } catch (const std::bad_alloc&) {
    return SystemReason(ENOMEM);
  } catch (const std::system_error& error) {
    if (error.code().category() == std::generic_category() ||
        error.code().category() == std::system_category())
      return QCoreApplication::translate("texts", "Systemfehler: %1")
          .arg(SystemReason(error.code().value()));
    return QCoreApplication::translate("texts", "Unerwarteter Systemfehler");
  } catch (...) {
    return QCoreApplication::translate("texts", "Unerwarteter Fehler im Programm");
  }
}

}  // namespace

QString SystemReason(int errorNumber) {
  return FromUtf8(catalogue::SystemReason(errorNumber, Translated));
}

QString FileErrorText(const FileError& error) {
  const QString path = FromUtf8(QuotedExcerpt(error.path(), kQuotedPathCharacters));
  // Several arguments in one arg() call: a quoted "%2" in a name is never
  // replaced.
  if (error.problem() == FileProblem::NotARecord)
    return QCoreApplication::translate("texts",
                                       "Die Datei \"%1\" ist keine Spielaufzeichnung: die erste "
                                       "Zeile beginnt nicht mit \"Nr. \"")
        .arg(path);
  switch (error.action()) {
    case FileAction::Create:
      return QCoreApplication::translate("texts", "Die Datei \"%1\" kann nicht erstellt werden. %2")
          .arg(path, ReasonAndExistingFile(error));
    case FileAction::Open:
      return QCoreApplication::translate("texts", "Die Datei \"%1\" kann nicht geöffnet werden. %2")
          .arg(path, ReasonAndExistingFile(error));
    case FileAction::Read:
      return QCoreApplication::translate("texts", "Die Datei \"%1\" kann nicht gelesen werden. %2")
          .arg(path, ReasonAndExistingFile(error));
    case FileAction::UseFolder:
      return QCoreApplication::translate("texts",
                                         "Der Ordner \"%1\" kann nicht verwendet werden. %2")
          .arg(path, ReasonAndExistingFile(error));
  }
  return {};
}

QString RecordFilesFilterName() {
  return QCoreApplication::translate("texts", "Zeilade-Files");
}

QString CurrentErrorBoxText() {
  return CurrentFailure() + QLatin1Char('.');
}

}  // namespace zeilade::texts
