/*
 * Turns a failure into one sentence without its full stop. CurrentFailureText throws the current
 * exception again and sorts it by type; a file's error goes on to FileErrorText, which puts
 * together the action that failed, the path and the reason. The reason comes either from the kind
 * of problem or from the system's error number, and may be followed by what became of a file
 * already there. Patterns stay German until Text looks them up, and Fill then puts in the parts.
 */
#include "catalogue/failure_texts.h"

#include <cerrno>
#include <exception>
#include <new>
#include <system_error>

#include "catalogue/system_reason_texts.h"
#include "model/safe_text.h"

namespace zeilade::catalogue {
namespace {

// Whole mebibytes and kibibytes by their unit, which needs no translation.
std::string SizeText(std::size_t bytes, Translate inLanguage) {
  // The largest unit that divides the size evenly wins, so no figure is rounded: 2097152 bytes
  // give "2 MiB", 1572864 give "1536 KiB", and 1536 stay "1536 Bytes". Zero divides evenly too and
  // reads "0 MiB".
  if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts", "%1 Bytes")), {std::to_string(bytes)});
}

std::string Reason(const FileError& error, Translate inLanguage) {
  switch (error.problem()) {
    case FileProblem::SystemError:
    case FileProblem::NotARecord:
      break;
    case FileProblem::MissingFolder:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Der Ordner existiert nicht"));
    case FileProblem::NotAFolder:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Das ist kein Ordner"));
    case FileProblem::DanglingLink:
      return Text(inLanguage,
                  QT_TRANSLATE_NOOP(
                      "texts", "Die symbolische Verknüpfung führt zu keiner vorhandenen Datei"));
    case FileProblem::OpenedForReadingOnly:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Sie ist nur zum Lesen geöffnet"));
    case FileProblem::ReplacedWhileSaving:
      return Text(inLanguage, QT_TRANSLATE_NOOP(
                                  "texts", "Die Datei wurde während des Speicherns ausgetauscht"));
    case FileProblem::NotOrdinaryToReplace:
      return Text(
          inLanguage,
          QT_TRANSLATE_NOOP("texts", "Das ist keine gewöhnliche Datei, sie wird nicht ersetzt"));
    case FileProblem::NotOrdinaryFile:
      return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Das ist keine gewöhnliche Datei"));
    case FileProblem::TooLarge:
      return Fill(
          Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Sie ist größer als %1 und damit zu groß")),
          {SizeText(error.limitBytes(), inLanguage)});
  }
  // For SystemError the error number is the reason. FileErrorText words NotARecord as a whole
  // sentence before it asks for a reason, so that case is listed above only for completeness.
  return SystemReason(error.systemError(), inLanguage);
}

std::string ReasonAndExistingFile(const FileError& error, Translate inLanguage) {
  switch (error.existing()) {
    case ExistingFile::NotThere:
      break;
    case ExistingFile::Kept:
      // The reason becomes the first half of the sentence: "Zugriff verweigert; die vorhandene
      // Datei bleibt unverändert". The result then fills "%2" of the action's pattern.
      return Fill(Text(inLanguage,
                       QT_TRANSLATE_NOOP("texts", "%1; die vorhandene Datei bleibt unverändert")),
                  {Reason(error, inLanguage)});
    case ExistingFile::KeptNoTemporary:
      return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                                     "%1: im Ordner lässt sich keine "
                                                     "Zwischendatei anlegen, darum bleibt die "
                                                     "vorhandene Datei unverändert")),
                  {Reason(error, inLanguage)});
  }
  return Reason(error, inLanguage);
}

const char* ActionPattern(FileAction action) {
  switch (action) {
    case FileAction::Create:
      return QT_TRANSLATE_NOOP("texts", "Die Datei \"%1\" kann nicht erstellt werden. %2");
    case FileAction::Open:
      return QT_TRANSLATE_NOOP("texts", "Die Datei \"%1\" kann nicht geöffnet werden. %2");
    case FileAction::Read:
      return QT_TRANSLATE_NOOP("texts", "Die Datei \"%1\" kann nicht gelesen werden. %2");
    case FileAction::UseFolder:
      return QT_TRANSLATE_NOOP("texts", "Der Ordner \"%1\" kann nicht verwendet werden. %2");
  }
  // Reached only by a value outside the cases above; FileErrorText answers it with an empty text.
  return nullptr;
}

}  // namespace

std::string FileErrorText(const FileError& error, Translate inLanguage) {
  // The path is cut to a bounded length before it is quoted, so a very long one cannot swamp the
  // message.
  const std::string path = QuotedExcerpt(error.path(), kQuotedPathCharacters);
  if (error.problem() == FileProblem::NotARecord)
    return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts",
                                                   "Die Datei \"%1\" ist keine Spielaufzeichnung: "
                                                   "die erste Zeile beginnt nicht mit \"Nr. \"")),
                {path});
  const char* pattern = ActionPattern(error.action());
  if (pattern == nullptr) return {};
  // One pass: a "%2" inside the file's name is never filled.
  return Fill(Text(inLanguage, pattern), {path, ReasonAndExistingFile(error, inLanguage)});
}

std::string CurrentFailureText(Translate inLanguage) {
  try {
    // Needs an exception in flight: a bare throw outside a handler ends the program through
    // std::terminate, and the catch (...) below cannot stop that.
    throw;
  } catch (const FileError& error) {
    return FileErrorText(error, inLanguage);
  } catch (const std::bad_alloc&) {
    // std::bad_alloc carries no error number, so ENOMEM stands in for it and memory trouble is
    // worded like the system's other reasons.
    return SystemReason(ENOMEM, inLanguage);
  } catch (const std::system_error& error) {
    // Only codes of these two categories are read as system error numbers. Others, such as those
    // of std::iostream_category, number their errors in their own way, and the same value would
    // give an unrelated reason; they get the general line below.
    if (error.code().category() == std::generic_category() ||
        error.code().category() == std::system_category())
      return Fill(Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Systemfehler: %1")),
                  {SystemReason(error.code().value(), inLanguage)});
    return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Unerwarteter Systemfehler"));
  } catch (...) {
    return Text(inLanguage, QT_TRANSLATE_NOOP("texts", "Unerwarteter Fehler im Programm"));
  }
}

}  // namespace zeilade::catalogue
