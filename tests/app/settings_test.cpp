#include "app/settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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
  QTemporaryDir folder;
};

TEST_F(SettingsFile, AbsentFileGivesTheDefaults) {
  const Settings settings(path());
  EXPECT_EQ(settings.language(), QString());
  EXPECT_FALSE(settings.fourColourPack());
  EXPECT_TRUE(settings.showVerdict());
  EXPECT_TRUE(settings.showMoves());
  EXPECT_TRUE(settings.showPlayTime());
  EXPECT_TRUE(settings.windowGeometry().isEmpty());
}

TEST_F(SettingsFile, ChoicesSurviveANewReader) {
  {
    Settings settings(path());
    settings.SetLanguage(QStringLiteral("en"));
    settings.SetFourColourPack(true);
    settings.SetShowVerdict(false);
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

}  // namespace
}  // namespace zeilade
