#include "app/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "about/program_identity.h"
#include "app/settings_file.h"

namespace zeilade {
namespace {

class SettingsFile : public ::testing::Test {
 protected:
  QString path() const { return folder.filePath(QStringLiteral("settings.conf")); }
  void WriteFile(const QByteArray& bytes) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // What a fresh QSettings finds in the file: nothing it cannot read.
  QSettings::Status FormatNow() const { return QSettings(path(), QSettings::IniFormat).status(); }
  QTemporaryDir folder;
};

TEST_F(SettingsFile, AbsentFileGivesTheDefaults) {
  const Settings settings(path());
  EXPECT_EQ(settings.language(), QString());
  EXPECT_FALSE(settings.fourColourPack());
  EXPECT_TRUE(settings.showVerdict());
  EXPECT_FALSE(settings.showMoves());
  EXPECT_FALSE(settings.showPlayTime());
  EXPECT_TRUE(settings.windowGeometry().isEmpty());
}

TEST_F(SettingsFile, ChoicesSurviveANewReader) {
  {
    // The inner scope ends the writer's life before the reader is built.
    Settings settings(path());
    settings.SetLanguage(QStringLiteral("en"));
    settings.SetFourColourPack(true);
    settings.SetShowVerdict(false);
    // The length is given because of the zero byte: 3 bytes, a blank and 8 letters make 12, where
    // a plain literal would end after the first byte.
    settings.SetWindowGeometry(QByteArray("\x01\x00\xff geometry", 12));
  }
  const Settings settings(path());
  EXPECT_EQ(settings.language(), QStringLiteral("en"));
  EXPECT_TRUE(settings.fourColourPack());
  EXPECT_FALSE(settings.showVerdict());
  EXPECT_EQ(settings.windowGeometry(), QByteArray("\x01\x00\xff geometry", 12));
}

TEST_F(SettingsFile, DamagedOrForeignValuesGiveTheDefaults) {
  const QByteArray contents[] = {
      QByteArray("\x00\xff\xfe[[[=\n\x01garbage", 17),
      "language=fr\n[cards]\nfourColourPack=banana\n[verdict]\nshow=7\n"
      "[window]\ngeometry=not bytes\n",
  };
  for (const QByteArray& bytes : contents) {
    WriteFile(bytes);
    const Settings settings(path());
    EXPECT_EQ(settings.language(), QString());
    EXPECT_FALSE(settings.fourColourPack());
    EXPECT_TRUE(settings.showVerdict());
    EXPECT_TRUE(settings.windowGeometry().isEmpty());
  }
}

// Damage beside good values: the damaged ones give their defaults, the good
// ones are kept, and the file is left readable without error and small, so
// later changes are written (QSettings would keep the first error it meets
// and hide a failed write behind it) and cost no more than a small file.
TEST_F(SettingsFile, DamageCostsOnlyTheDamagedValues) {
  const QByteArray good = "language=en\n[cards]\nfourColourPack=true\n";
  const QByteArray hugeLine(3 << 20, 'x');
  QByteArray shortJunk;
  for (int i = 0; shortJunk.size() <= kLargestSettingsFile; ++i)
    shortJunk += "junk" + QByteArray::number(i) + "=" + QByteArray(100, 'j') + "\n";
  const struct {
    const char* what;
    QByteArray bytes;
    std::optional<bool> fourColour;  // none: the default
    std::optional<bool> verdict;
  } cases[] = {
      {"a section that never closes", good + "[verdict\nshow=false\n", true, std::nullopt},
      {"binary junk between values",
       good + QByteArray("\x01\x00\xff\xfe junk\n", 10) + "[verdict]\nshow=false\n", true, false},
      {"a line without a value", good + "banana\n[verdict]\nshow=false\n", true, false},
      // Cut down to its first 64 KiB: what stands past them is lost.
      {"one line of 3 MiB", good + hugeLine + "\n[verdict]\nshow=false\n", true, std::nullopt},
      {"64 KiB of other keys", good + shortJunk + "[verdict]\nshow=false\n", true, std::nullopt},
      {"3 MiB of zeros after the values", good + "[verdict]\nshow=false\n" + QByteArray(3 << 20, 0),
       true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(c.bytes);
    const Settings settings(path());
    EXPECT_FALSE(settings.writeFailed());
    EXPECT_EQ(settings.language(), QStringLiteral("en"));
    EXPECT_EQ(settings.fourColourPack(), c.fourColour.value_or(false));
    EXPECT_EQ(settings.showVerdict(), c.verdict.value_or(true));
    EXPECT_LE(QFileInfo(path()).size(), kLargestSettingsFile);
    EXPECT_EQ(FormatNow(), QSettings::NoError);
  }
}

// A file made too large while the game runs is cut down before the next
// change is written, and the change is kept.
TEST_F(SettingsFile, AFileGrownMeanwhileIsCutDownAtTheNextChange) {
  Settings settings(path());
  settings.SetLanguage(QStringLiteral("en"));
  {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(3 << 20, 'x'));
  }
  settings.SetShowVerdict(false);
  EXPECT_FALSE(settings.writeFailed());
  EXPECT_LE(QFileInfo(path()).size(), kLargestSettingsFile);
  const Settings next(path());
  EXPECT_EQ(next.language(), QStringLiteral("en"));
  EXPECT_FALSE(next.showVerdict());
}

// Where nothing can be written, or the path is no ordinary file (a pipe
// would never end), the choices hold for the session and the failure is
// told once: at the first change, or before any when the file cannot be
// used at all.
TEST_F(SettingsFile, AChoiceThatCannotBeKeptIsToldOnceAndHoldsForTheSession) {
  const struct {
    const char* what;
    std::function<QString()> makePlace;  // the settings path
    bool failsAtOnce;
  } cases[] = {
      {"its folder is a file",
       [&] {
         WriteFile("not a folder");
         return path() + QStringLiteral("/settings.conf");
       },
       false},
      {"it is a folder",
       [&] {
         QDir(folder.path()).mkdir(QStringLiteral("a folder"));
         return folder.filePath(QStringLiteral("a folder"));
       },
       true},
      {"it is a pipe",
       [&] {
         const QString fifo = folder.filePath(QStringLiteral("pipe.conf"));
         EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
         return fifo;
       },
       true},
      {"it links to a device",
       [&] {
         const QString link = folder.filePath(QStringLiteral("zero.conf"));
         EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), link));
         return link;
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Settings settings(c.makePlace());
    EXPECT_EQ(settings.writeFailed(), c.failsAtOnce);
    int told = 0;
    settings.OnFirstWriteFailure = [&] { ++told; };
    settings.SetLanguage(QStringLiteral("en"));
    settings.SetShowVerdict(false);
    settings.SetWindowGeometry("geometry");
    EXPECT_TRUE(settings.writeFailed());
    EXPECT_EQ(told, c.failsAtOnce ? 0 : 1);
    EXPECT_EQ(settings.language(), QStringLiteral("en"));
    EXPECT_FALSE(settings.showVerdict());
    EXPECT_EQ(settings.windowGeometry(), QByteArray("geometry"));
    QFile::remove(path());
  }
}

// A save killed between linking the new file and renaming it over the old
// one leaves "<file>.XXXXXX", and its lock; the next start removes them, and
// nothing else. (A lock left in place would hold up the first change.)
TEST_F(SettingsFile, TheNextStartRemovesWhatAKilledSaveLeft) {
  const QDateTime anHourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
  auto place = [&](const QString& name, const QDateTime& changed) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("language=en\n");
    file.flush();
    if (changed.isValid()) file.setFileTime(changed, QFileDevice::FileModificationTime);
  };
  place(QStringLiteral("settings.conf.Ab3XyZ"), anHourAgo);
  place(QStringLiteral("settings.conf.lock"), anHourAgo);
  const QStringList kept = {QStringLiteral("settings.conf.Fresh1"),  // a save in progress
                            QStringLiteral("settings.conf.Ab3XyZ7"),
                            QStringLiteral("other.conf.Ab3XyZ")};
  place(kept[0], {});
  for (qsizetype i = 1; i < kept.size(); ++i) place(kept[i], anHourAgo);
  {
    Settings settings(path());
    settings.SetLanguage(QStringLiteral("de"));
    settings.SetFourColourPack(true);
  }
  QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
  left.removeOne(QStringLiteral("settings.conf"));
  EXPECT_EQ(left.size(), kept.size()) << left.join(u' ').toStdString();
  for (const QString& name : kept) EXPECT_TRUE(left.contains(name)) << name.toStdString();
}

// The desktop's file stays where QSettings has always put it, so a
// player's earlier choices are found.
TEST(DesktopSettings, AreInTheFileQSettingsNamesForTheDesktopId) {
  const QString id = QString::fromUtf8(kDesktopId.data(), kDesktopId.size());
  EXPECT_EQ(Settings::ForDesktop()->path().toStdString(),
            QSettings(QSettings::IniFormat, QSettings::UserScope, id, id).fileName().toStdString());
}

}  // namespace
}  // namespace zeilade
