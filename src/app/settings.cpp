#include "app/settings.h"

#include <QStandardPaths>

#include "about/program_identity.h"
#include "app/settings_file.h"

namespace zeilade {
namespace {

constexpr char kLanguage[] = "language";
constexpr char kFourColourPack[] = "cards/fourColourPack";
constexpr char kShowVerdict[] = "verdict/show";
constexpr char kWindowGeometry[] = "window/geometry";
constexpr char kShowMoves[] = "line/moves";
constexpr char kShowPlayTime[] = "line/time";
constexpr char kResumeAtStart[] = "start/resume";

// saveGeometry() writes 66 bytes; anything much longer is no geometry.
constexpr qsizetype kLongestGeometry = 1024;

}  // namespace

std::unique_ptr<Settings> Settings::ForDesktop() {
  // Organisation and program are both the desktop id, so the file is
  // "$XDG_CONFIG_HOME/<desktop id>/<desktop id>.ini" and no other program's:
  // where QSettings puts the user's file of that organisation and program.
  // The path is made here, since QSettings reads the file as it is made.
  const QString id =
      QString::fromUtf8(kDesktopId.data(), static_cast<qsizetype>(kDesktopId.size()));
  return std::make_unique<Settings>(
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
      id + QLatin1Char('/') + id + QStringLiteral(".ini"));
}

Settings::Settings(const QString& path) : path_(path) {
  Open();
}

Settings::~Settings() = default;

void Settings::Open() {
  store_.reset();
  RemoveLeftOverSettingsSaves(path_);
  const SettingsFileKind kind = KindOfSettingsFile(path_);
  // A pipe would never end, a device might not; neither is read.
  if (kind == SettingsFileKind::NotOrdinary ||
      (kind == SettingsFileKind::TooLarge && !CutDownSettingsFile(path_))) {
    NoteWriteFailure();
    return;
  }
  store_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
  if (store_->status() == QSettings::FormatError) {
    // QSettings keeps the first error it meets: a format error left in the
    // file would hide every failed write after it.
    store_.reset();
    const bool repaired = CutDownSettingsFile(path_);
    store_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
    if (!repaired) NoteWriteFailure();
  }
  if (store_->status() != QSettings::NoError) NoteWriteFailure();
}

QVariant Settings::Value(const char* key) const {
  return store_ ? store_->value(QLatin1String(key)) : unkept_.value(QLatin1String(key));
}

void Settings::Write(const char* key, const QVariant& value) {
  // Another program may have grown or replaced the file since it was read.
  if (store_) {
    const SettingsFileKind kind = KindOfSettingsFile(path_);
    if (kind != SettingsFileKind::Readable && kind != SettingsFileKind::Absent) Open();
  }
  if (!store_) {
    unkept_.insert(QLatin1String(key), value);
    return;
  }
  store_->setValue(QLatin1String(key), value);
  store_->sync();
  if (store_->status() != QSettings::NoError) NoteWriteFailure();
}

void Settings::NoteWriteFailure() {
  if (writeFailed_) return;
  writeFailed_ = true;
  if (OnFirstWriteFailure) OnFirstWriteFailure();
}

bool Settings::Flag(const char* key, bool fallback) const {
  const QString text = Value(key).toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return fallback;
}

QString Settings::language() const {
  const QString value = Value(kLanguage).toString();
  return value == QLatin1String("de") || value == QLatin1String("en") ? value : QString();
}

void Settings::SetLanguage(const QString& language) {
  Write(kLanguage, language);
}

bool Settings::fourColourPack() const {
  return Flag(kFourColourPack, false);
}

void Settings::SetFourColourPack(bool on) {
  Write(kFourColourPack, on);
}

bool Settings::showVerdict() const {
  return Flag(kShowVerdict, true);
}

void Settings::SetShowVerdict(bool on) {
  Write(kShowVerdict, on);
}

bool Settings::showMoves() const {
  return Flag(kShowMoves, false);
}

void Settings::SetShowMoves(bool on) {
  Write(kShowMoves, on);
}

bool Settings::resumeAtStart() const {
  return Flag(kResumeAtStart, false);
}

void Settings::SetResumeAtStart(bool on) {
  Write(kResumeAtStart, on);
}

bool Settings::showPlayTime() const {
  return Flag(kShowPlayTime, false);
}

void Settings::SetShowPlayTime(bool on) {
  Write(kShowPlayTime, on);
}

QByteArray Settings::windowGeometry() const {
  const QVariant value = Value(kWindowGeometry);
  if (value.typeId() != QMetaType::QByteArray) return {};
  const QByteArray bytes = value.toByteArray();
  return bytes.size() <= kLongestGeometry ? bytes : QByteArray();
}

void Settings::SetWindowGeometry(const QByteArray& geometry) {
  Write(kWindowGeometry, geometry);
}

}  // namespace zeilade
