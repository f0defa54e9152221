#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <memory>

namespace zeilade {

// The player's choices that outlive a run of the program. Every value is
// checked as it is read: a damaged or foreign file gives the default, and
// the program starts as if the file were not there.
class Settings {
 public:
  // The desktop's settings file for this program, named by its desktop id.
  static std::unique_ptr<Settings> ForDesktop();
  // A settings file at `path`, for tests and for a second window.
  explicit Settings(const QString& path);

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

  // QWidget::saveGeometry()'s bytes; empty when none was kept.
  QByteArray windowGeometry() const;
  void SetWindowGeometry(const QByteArray& geometry);

 private:
  explicit Settings(std::unique_ptr<QSettings> store);
  bool Flag(const char* key, bool fallback) const;

  std::unique_ptr<QSettings> store_;
};

}  // namespace zeilade
