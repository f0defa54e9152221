/*
 * Builds the German message for a failed file operation from the action, the path and a reason.
 * The overload taking an errno value chooses the reason, mostly through GermanReason, and hands it
 * to the overload taking text, which puts the sentence together. Both return the exception, so
 * throwing it is left to the caller.
 */
#include "platform/files/file_error.h"

#include <cerrno>
#include <cstring>

namespace zeilade {

std::string GermanReason(int errorNumber) {
  switch (errorNumber) {
    case EACCES:
    case EPERM:
      return "Zugriff verweigert";
    case ENOENT:
      return "Datei oder Ordner nicht gefunden";
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Ordner";
    case ENOSPC:
#ifdef EDQUOT
    // A used-up quota is told as a full disk; the guard is there because not every system defines
    // this code.
    case EDQUOT:
#endif
      return "Nicht genügend Speicherplatz auf dem Datenträger";
    case EFBIG:
      return "Die Datei wird zu groß";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt";
    case EISDIR:
      return "Der Name bezeichnet einen Ordner";
    case ENAMETOOLONG:
      return "Der Name ist zu lang";
    case EMFILE:
    case ENFILE:
      return "Zu viele geöffnete Dateien";
    case EIO:
      return "Ein- oder Ausgabefehler des Datenträgers";
    case EBUSY:
    case ETXTBSY:
      return "Die Datei wird gerade verwendet";
    case ELOOP:
      return "Zu viele symbolische Verknüpfungen";
    // strerror follows the C library's locale, so the words for these codes need not be German.
    default:
      break;
  }
  // The rare rest: the system's own words and the number to look them up by.
  return "Systemfehler " + std::to_string(errorNumber) + ": " + std::strerror(errorNumber);
}

// With ENOENT, Create blames the folder, while Open and Read get the general text for a file or
// folder not found.
FileError MakeFileError(FileAction action, std::string_view path, int errorNumber) {
  // A file being created is missing by nature; what is missing is its folder.
  if (action == FileAction::Create && errorNumber == ENOENT)
    return MakeFileError(action, path, std::string_view("Der Ordner existiert nicht"));
  return MakeFileError(action, path, GermanReason(errorNumber));
}

FileError MakeFileError(FileAction action, std::string_view path, std::string_view reason) {
  // The participle completes "kann nicht ... werden"; an action that is neither Create nor Open
  // reads as "gelesen".
  const char* verb = action == FileAction::Create ? "erstellt"
                     : action == FileAction::Open ? "geöffnet"
                                                  : "gelesen";
  return FileError("Die Datei \"" + std::string(path) + "\" kann nicht " + verb + " werden. " +
                   std::string(reason));
}

}  // namespace zeilade
