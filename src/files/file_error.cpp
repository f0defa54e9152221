#include "files/file_error.h"

#include <cerrno>

namespace zeilade {
namespace {

std::string TechnicalText(FileAction action, int systemError, FileProblem problem) {
  static constexpr const char* kActions[] = {"create", "open", "read", "use folder"};
  return std::string("cannot ") + kActions[static_cast<int>(action)] + " file (problem " +
         std::to_string(static_cast<int>(problem)) + ", errno " + std::to_string(systemError) + ")";
}

}  // namespace

FileError::FileError(FileAction action, std::string path, int systemError, FileProblem problem,
                     ExistingFile existing)
    : std::runtime_error(TechnicalText(action, systemError, problem)),
      action_(action),
      path_(std::move(path)),
      systemError_(systemError),
      problem_(problem),
      existing_(existing) {}

// Kept only until the statistics report their faults as data.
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

FileError FileError::TooLarge(FileAction action, std::string path, std::size_t limitBytes) {
  FileError error(action, std::move(path), 0, FileProblem::TooLarge);
  error.limitBytes_ = limitBytes;
  return error;
}

FileError MakeFileError(FileAction action, std::string_view path, int errorNumber) {
  const bool makes = action == FileAction::Create || action == FileAction::UseFolder;
  if (makes && errorNumber == ENOENT)
    return FileError(action, std::string(path), errorNumber, FileProblem::MissingFolder);
  if (action == FileAction::UseFolder && errorNumber == ENOTDIR)
    return FileError(action, std::string(path), errorNumber, FileProblem::NotAFolder);
  return FileError(action, std::string(path), errorNumber);
}

}  // namespace zeilade
