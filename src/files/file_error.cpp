#include "files/file_error.h"

#include <cerrno>

#include "model/safe_text.h"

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
    case EDQUOT:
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
    case EXDEV:
      return "Ziel und Quelle liegen auf verschiedenen Datenträgern";
    case ENOMEM:
      return "Nicht genügend Arbeitsspeicher";
    case EINTR:
      return "Der Vorgang wurde unterbrochen";
    case EAGAIN:
      return "Vorübergehend nicht verfügbar, bitte später noch einmal versuchen";
    case EBADF:
      return "Die Datei ist nicht geöffnet";
    case EEXIST:
      return "Der Name ist schon vergeben";
    case ENOTEMPTY:
      return "Der Ordner ist nicht leer";
    case EMLINK:
      return "Zu viele Verknüpfungen";
    case EINVAL:
      return "Der Vorgang ist hier nicht möglich";
    case ENXIO:
      return "Das Gerät ist nicht bereit oder niemand liest";
    case ENODEV:
      return "Das Gerät gibt es nicht";
    case EPIPE:
      return "Die Gegenseite der Pipe ist geschlossen";
    case ESPIPE:
      return "Die Datei erlaubt keinen wahlfreien Zugriff";
    case EOVERFLOW:
      return "Die Datei ist für dieses Programm zu groß";
    case EOPNOTSUPP:
      return "Der Vorgang wird vom Datenträger nicht unterstützt";
    case ESTALE:
      return "Die Netzwerkdatei ist nicht mehr gültig";
    case ETIMEDOUT:
      return "Zeitüberschreitung";
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
    case ECONNABORTED:
    case ECONNREFUSED:
      return "Die Netzwerkverbindung ist gestört";
    case EFAULT:
      return "Ungültige Speicheradresse";
    case EDEADLK:
    case ENOLCK:
      return "Die Datei ist gesperrt";
    case ENOTTY:
      return "Der Vorgang passt nicht zu diesem Gerät";
    default:
      break;
  }
  // The rest is rare enough to be told by number; the system's own words
  // would be English.
  return "Unbekannter Systemfehler Nr. " + std::to_string(errorNumber);
}

FileError MakeFileError(FileAction action, std::string_view path, int errorNumber) {
  // A file being created is missing by nature; what is missing is its folder.
  if ((action == FileAction::Create || action == FileAction::UseFolder) && errorNumber == ENOENT)
    return MakeFileError(action, path, std::string_view("Der Ordner existiert nicht"), errorNumber);
  if (action == FileAction::UseFolder && errorNumber == ENOTDIR)
    return MakeFileError(action, path, std::string_view("Das ist kein Ordner"), errorNumber);
  return MakeFileError(action, path, GermanReason(errorNumber), errorNumber);
}

FileError MakeFileError(FileAction action, std::string_view path, std::string_view reason,
                        int systemError) {
  // Built by appending: "literal" + std::string&& trips a false -Wrestrict
  // warning of g++ 12 at -O3.
  std::string quoted = "\"";
  quoted += QuotedExcerpt(path, kQuotedPathCharacters);
  quoted += '"';
  if (action == FileAction::UseFolder)
    return FileError(
        "Der Ordner " + quoted + " kann nicht verwendet werden. " + std::string(reason),
        systemError);
  const char* verb = action == FileAction::Create ? "erstellt"
                     : action == FileAction::Open ? "geöffnet"
                                                  : "gelesen";
  return FileError(
      "Die Datei " + quoted + " kann nicht " + verb + " werden. " + std::string(reason),
      systemError);
}

}  // namespace zeilade
