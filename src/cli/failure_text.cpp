#include "cli/failure_text.h"

#include <cerrno>
#include <exception>
#include <new>
#include <system_error>

#include "catalogue/statistics_texts.h"
#include "catalogue/system_reason_texts.h"
#include "cli/german_error.h"
#include "files/system_reason.h"
#include "model/safe_text.h"

namespace zeilade::cli {
namespace {

std::string SizeText(std::size_t bytes) {
  if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " Bytes";
}

std::string Reason(const FileError& error) {
  switch (error.problem()) {
    case FileProblem::SystemError:
    case FileProblem::NotARecord:
      break;
    case FileProblem::MissingFolder:
      return "Der Ordner existiert nicht";
    case FileProblem::NotAFolder:
      return "Das ist kein Ordner";
    case FileProblem::DanglingLink:
      return "Die symbolische Verknüpfung führt zu keiner vorhandenen Datei";
    case FileProblem::OpenedForReadingOnly:
      return "Sie ist nur zum Lesen geöffnet";
    case FileProblem::ReplacedWhileSaving:
      return "Die Datei wurde während des Speicherns ausgetauscht";
    case FileProblem::NotOrdinaryToReplace:
      return "Das ist keine gewöhnliche Datei, sie wird nicht ersetzt";
    case FileProblem::NotOrdinaryFile:
      return "Das ist keine gewöhnliche Datei";
    case FileProblem::TooLarge:
      return "Sie ist größer als " + SizeText(error.limitBytes()) + " und damit zu groß";
  }
  return SystemReason(error.systemError());
}

std::string ReasonAndExistingFile(const FileError& error) {
  switch (error.existing()) {
    case ExistingFile::NotThere:
      break;
    case ExistingFile::Kept:
      return Reason(error) + "; die vorhandene Datei bleibt unverändert";
    case ExistingFile::KeptNoTemporary:
      return Reason(error) +
             ": im Ordner lässt sich keine Zwischendatei anlegen, darum bleibt die vorhandene "
             "Datei unverändert";
  }
  return Reason(error);
}

}  // namespace

std::string SystemReason(int errorNumber) {
  return catalogue::SystemReason(errorNumber);
}

std::string FileErrorText(const FileError& error) {
  // Built by appending: "literal" + std::string&& trips a false -Wrestrict
  // warning of g++ 12 at -O3.
  std::string quoted = "\"";
  quoted += QuotedExcerpt(error.path(), kQuotedPathCharacters);
  quoted += '"';
  if (error.problem() == FileProblem::NotARecord)
    return "Die Datei " + quoted +
           " ist keine Spielaufzeichnung: die erste Zeile beginnt nicht mit \"Nr. \"";
  if (error.action() == FileAction::UseFolder)
    return "Der Ordner " + quoted + " kann nicht verwendet werden. " + ReasonAndExistingFile(error);
  const char* verb = error.action() == FileAction::Create ? "erstellt"
                     : error.action() == FileAction::Open ? "geöffnet"
                                                          : "gelesen";
  return "Die Datei " + quoted + " kann nicht " + verb + " werden. " + ReasonAndExistingFile(error);
}

std::string CurrentFailureText() {
  try {
    throw;
  } catch (const FileError& error) {
    return FileErrorText(error);
  } catch (const stats::StatisticsError& error) {
    return catalogue::StatisticsErrorText(error);
  } catch (const GermanError& error) {
    return error.what();
  } catch (const std::bad_alloc&) {
    return SystemReason(ENOMEM);
  } catch (const std::system_error& error) {
    if (error.code().category() == std::generic_category() ||
        error.code().category() == std::system_category())
      return "Systemfehler: " + SystemReason(error.code().value());
    return "Unerwarteter Systemfehler";
  } catch (...) {
    return "Unerwarteter Fehler im Programm";
  }
}

}  // namespace zeilade::cli
