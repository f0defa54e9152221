#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace zeilade {

// The player's choices that outlive a run of the program. Every value is
// checked as it is read: a damaged or foreign value gives its default, the
// others are kept, and the program starts as if the damage were not there.
// A file too large to read at once is cut down to its readable lines first,
// so that neither the start nor a change waits for it.
class Settings {
 public:
  // The desktop's settings file for this program, named by its desktop id.
  static std::unique_ptr<Settings> ForDesktop();
  // A settings file at `path`, for tests and for a second window.
  explicit Settings(const QString& path);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Where the choices are kept.
  const QString& path() const { return path_; }

  // "de" or "en"; empty when the player never chose one.
  QString language() const;
  void SetLanguage(const QString& language);

  bool fourColourPack() const;
  void SetFourColourPack(bool on);

  // Whether the window shows if the position can still be won.
  bool showVerdict() const;
  void SetShowVerdict(bool on);

  // Whether the line below the board shows the moves on the board and the
  // time played.
  bool showMoves() const;
  void SetShowMoves(bool on);
  bool showPlayTime() const;
  void SetShowPlayTime(bool on);

  // Whether the game left at quitting comes back at the next start.
  bool resumeAtStart() const;
  void SetResumeAtStart(bool on);

  // QWidget::saveGeometry()'s bytes; empty when none was kept. Only their
  // form is checked here: the window fits the place to its screens.
  QByteArray windowGeometry() const;
  void SetWindowGeometry(const QByteArray& geometry);

  // Whether a choice made in this run could not be written to the file, or
  // the file could not be used at all (it is no ordinary file, or too large
  // and could not be cut down). The choices then hold until the program
  // ends.
  bool writeFailed() const { return writeFailed_; }
  // Told once, at the first failure after it is set.
  std::function<void()> OnFirstWriteFailure;

 private:
  // Checks the file, cuts it down where it is too large or damaged, and
  // reads it; keeps the choices in memory alone where it cannot be used.
  void Open();
  QVariant Value(const char* key) const;
  void Write(const char* key, const QVariant& value);
  void NoteWriteFailure();
  bool Flag(const char* key, bool fallback) const;

  QString path_;
  std::unique_ptr<QSettings> store_;  // null: the choices live in `unkept_`
  QVariantMap unkept_;
  bool writeFailed_ = false;
};

}  // namespace zeilade
