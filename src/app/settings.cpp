#include "app/settings.h"

#include "about/program_identity.h"

namespace zeilade {
namespace {

constexpr char kLanguage[] = "language";
constexpr char kFourColourPack[] = "cards/fourColourPack";
constexpr char kShowVerdict[] = "verdict/show";
constexpr char kWindowGeometry[] = "window/geometry";
constexpr char kShowMoves[] = "line/moves";
constexpr char kShowPlayTime[] = "line/time";

}  // namespace

std::unique_ptr<Settings> Settings::ForDesktop() {
  // Organisation and program are both the desktop id, so the file is
  // "$XDG_CONFIG_HOME/<desktop id>/<desktop id>.conf" and no other program's.
  const QString id =
      QString::fromUtf8(kDesktopId.data(), static_cast<qsizetype>(kDesktopId.size()));
  return std::unique_ptr<Settings>(new Settings(
      std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, id, id)));
}

Settings::Settings(const QString& path)
    : Settings(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

Settings::Settings(std::unique_ptr<QSettings> store) : store_(std::move(store)) {}

bool Settings::Flag(const char* key, bool fallback) const {
  const QVariant value = store_->value(QLatin1String(key));
  const QString text = value.toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return fallback;
}

QString Settings::language() const {
  const QString value = store_->value(QLatin1String(kLanguage)).toString();
  return value == QLatin1String("de") || value == QLatin1String("en") ? value : QString();
}

void Settings::SetLanguage(const QString& language) {
  store_->setValue(QLatin1String(kLanguage), language);
}

bool Settings::fourColourPack() const {
  return Flag(kFourColourPack, false);
}

void Settings::SetFourColourPack(bool on) {
  store_->setValue(QLatin1String(kFourColourPack), on);
}

bool Settings::showVerdict() const {
  return Flag(kShowVerdict, true);
}

void Settings::SetShowVerdict(bool on) {
  store_->setValue(QLatin1String(kShowVerdict), on);
}

bool Settings::showMoves() const {
  return Flag(kShowMoves, true);
}

void Settings::SetShowMoves(bool on) {
  store_->setValue(QLatin1String(kShowMoves), on);
}

bool Settings::showPlayTime() const {
  return Flag(kShowPlayTime, true);
}

void Settings::SetShowPlayTime(bool on) {
  store_->setValue(QLatin1String(kShowPlayTime), on);
}

QByteArray Settings::windowGeometry() const {
  const QVariant value = store_->value(QLatin1String(kWindowGeometry));
  return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void Settings::SetWindowGeometry(const QByteArray& geometry) {
  store_->setValue(QLatin1String(kWindowGeometry), geometry);
}

}  // namespace zeilade
