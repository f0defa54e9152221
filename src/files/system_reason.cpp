/*
 * Maps an errno value to a fixed German sentence through a single switch. It keeps no state and
 * does not read errno itself, so a caller can pass a number it saved before further calls changed
 * errno. Related codes share one text, and a number without a case falls through to nullptr.
 */
#include "files/system_reason.h"

#include <cerrno>

// Marks a text for the translator's tool; the window looks it up under the
// same context. Defined here so the file needs no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace zeilade {

// The result points to a string literal: it stays valid for the whole run and must not be freed.
// Callers must test for nullptr, which 0 also gives. The German text is itself the key for the
// translation, so rewording it here loses the translation until that is updated too.
const char* SystemReasonWords(int errorNumber) {
  switch (errorNumber) {
    case EACCES:
    case EPERM:
      return QT_TRANSLATE_NOOP("texts", "Zugriff verweigert");
    case ENOENT:
      return QT_TRANSLATE_NOOP("texts", "Datei oder Ordner nicht gefunden");
    case ENOTDIR:
      return QT_TRANSLATE_NOOP("texts", "Ein Teil des Pfades ist kein Ordner");
    case ENOSPC:
    case EDQUOT:
      return QT_TRANSLATE_NOOP("texts", "Nicht genügend Speicherplatz auf dem Datenträger");
    case EFBIG:
      return QT_TRANSLATE_NOOP("texts", "Die Datei wird zu groß");
    case EROFS:
      return QT_TRANSLATE_NOOP("texts", "Der Datenträger ist schreibgeschützt");
    // Also raised by ReadTextFileLines itself, since opening a folder for reading succeeds and
    // only Fstat shows what it is.
    case EISDIR:
      return QT_TRANSLATE_NOOP("texts", "Der Name bezeichnet einen Ordner");
    case ENAMETOOLONG:
      return QT_TRANSLATE_NOOP("texts", "Der Name ist zu lang");
    case EMFILE:
    case ENFILE:
      return QT_TRANSLATE_NOOP("texts", "Zu viele geöffnete Dateien");
    // WriteAll also reports this when a write takes no bytes.
    case EIO:
      return QT_TRANSLATE_NOOP("texts", "Ein- oder Ausgabefehler des Datenträgers");
    case EBUSY:
    case ETXTBSY:
      return QT_TRANSLATE_NOOP("texts", "Die Datei wird gerade verwendet");
    case ELOOP:
      return QT_TRANSLATE_NOOP("texts", "Die symbolischen Verknüpfungen bilden eine Schleife");
    case EXDEV:
      return QT_TRANSLATE_NOOP("texts", "Ziel und Quelle liegen auf verschiedenen Datenträgern");
    case ENOMEM:
      return QT_TRANSLATE_NOOP("texts", "Nicht genügend Arbeitsspeicher");
    // ReadMore and WriteAll retry on EINTR, so it gets here from calls that do not, such as the
    // Fsync of a save.
    case EINTR:
      return QT_TRANSLATE_NOOP("texts", "Der Vorgang wurde unterbrochen");
    // On Linux EWOULDBLOCK has the same value; a second label for it would not compile.
    case EAGAIN:
      return QT_TRANSLATE_NOOP("texts",
                               "Vorübergehend nicht verfügbar, bitte später noch einmal versuchen");
    case EBADF:
      return QT_TRANSLATE_NOOP("texts", "Die Datei ist nicht geöffnet");
    // A save ends with this when all 100 temporary names it tries are taken.
    case EEXIST:
      return QT_TRANSLATE_NOOP("texts", "Der Name ist schon vergeben");
    case ENOTEMPTY:
      return QT_TRANSLATE_NOOP("texts", "Der Ordner ist nicht leer");
    case EMLINK:
      return QT_TRANSLATE_NOOP("texts", "Zu viele Verknüpfungen");
    case EINVAL:
      return QT_TRANSLATE_NOOP("texts", "Der Vorgang ist hier nicht möglich");
    // A non-blocking open for writing fails this way on a pipe without a reader, hence the second
    // half of the text.
    case ENXIO:
      return QT_TRANSLATE_NOOP("texts", "Das Gerät ist nicht bereit oder niemand liest");
    case ENODEV:
      return QT_TRANSLATE_NOOP("texts", "Das Gerät gibt es nicht");
    case EPIPE:
      return QT_TRANSLATE_NOOP("texts", "Die Gegenseite der Pipe ist geschlossen");
    case ESPIPE:
      return QT_TRANSLATE_NOOP("texts", "Die Datei erlaubt keinen wahlfreien Zugriff");
    case EOVERFLOW:
      return QT_TRANSLATE_NOOP("texts", "Die Datei ist für dieses Programm zu groß");
    case EOPNOTSUPP:
      return QT_TRANSLATE_NOOP("texts", "Der Vorgang wird vom Datenträger nicht unterstützt");
    case ESTALE:
      return QT_TRANSLATE_NOOP("texts", "Die Netzwerkdatei ist nicht mehr gültig");
    case ETIMEDOUT:
      return QT_TRANSLATE_NOOP("texts", "Zeitüberschreitung");
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
    case ECONNABORTED:
    case ECONNREFUSED:
      return QT_TRANSLATE_NOOP("texts", "Die Netzwerkverbindung ist gestört");
    case EFAULT:
      return QT_TRANSLATE_NOOP("texts", "Ungültige Speicheradresse");
    case EDEADLK:
    case ENOLCK:
      return QT_TRANSLATE_NOOP("texts", "Die Datei ist gesperrt");
    case ENOTTY:
      return QT_TRANSLATE_NOOP("texts", "Der Vorgang passt nicht zu diesem Gerät");
    default:
      break;
  }
  // The rest is rare enough to be told by number; the system's own words
  // would be English.
  return nullptr;
}

}  // namespace zeilade
