// A change of language shows at once everywhere: the verdict line under the
// board says its verdict again in the new language, and the board's jacks
// and queens take the letters of the language's pack (J and Q in English),
// while every other card stays as it was, pixel for pixel.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/language.h"
#include "app/main_window.h"
#include "app/settings.h"
#include "app/verdict_line.h"
#include "model/board.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_event_pump.h"
#include "platform/fake/fake_timer.h"
#include "platform/picture/picture_element.h"
#include "platform/picture/qt_picture_surface.h"
#include "view/board_view.h"
#include "view/geometry.h"
#include "worker/held_worker.h"

namespace zeilade {
namespace {

class LanguageAtOnce : public ::testing::Test {
 protected:
  LanguageAtOnce() {
    clock.SetTime(12, 7, 30);
    options.budget = {0, 200000};
    options.proverBits = 18;
    window =
        std::make_unique<MainWindow>(Desktop{&clock, &dialogs, &pump, &timer, &settings, &worker,
                                             &options, statisticsFolder.path().toStdString()});
    window->show();
  }
  std::string Line() { return window->verdictLine().label()->text().toStdString(); }
  QImage BoardImage() {
    return static_cast<const QtPictureSurface&>(window->boardPicture().Surface()).Image();
  }

  FakeClock clock;
  FakeDialogs dialogs;
  FakeEventPump pump;
  FakeTimer timer;
  HeldWorker worker;
  VerdictOptions options;
  QTemporaryDir settingsFolder;
  Settings settings{settingsFolder.filePath(QStringLiteral("settings.conf"))};
  QTemporaryDir statisticsFolder;
  std::unique_ptr<MainWindow> window;
};

// No event is handled between the choice and the check: the line changes
// with the choice itself.
TEST_F(LanguageAtOnce, TheVerdictLineSpeaksTheNewLanguageAtOnce) {
  EXPECT_EQ(Line(), "Prüfe …");
  window->ChooseLanguage(Language::English);
  EXPECT_EQ(Line(), "Checking …");
  while (worker.RunHeld()) {
  }
  const std::string english = Line();
  ASSERT_EQ(english.rfind("Winnable – solution with ", 0), 0u) << english;
  const std::string moves = english.substr(std::string("Winnable – solution with ").size());
  window->ChooseLanguage(Language::German);
  EXPECT_EQ(Line(), "Lösbar – Lösung mit " + moves.substr(0, moves.find(' ')) + " Zügen gefunden");
  EXPECT_EQ(window->verdictLine().label()->accessibleName().toStdString(), Line());
}

// The English board differs from the German one in the cells of the jacks
// and queens alone; back in German it
// is the German board byte for byte.
TEST_F(LanguageAtOnce, JacksAndQueensTakeTheLettersOfTheLanguage) {
  const QImage german = BoardImage();
  window->MenuItem("english")->trigger();
  const QImage english = BoardImage();
  ASSERT_EQ(english.size(), german.size());
  const int ratio = window->boardPicture().Surface().PixelRatio();
  const Board& board = window->session().board();
  int courtCards = 0;
  for (int col = 1; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) {
      const int rank = RankOf(board.at(col, row));
      const bool court = board.at(col, row) != kEmpty && (rank == 11 || rank == 12);
      courtCards += court;
      const QRect cell(ColX(col) * ratio, RowY(row) * ratio, kCardPictureWidth * ratio,
                       kCardPictureHeight * ratio);
      EXPECT_EQ(german.copy(cell) != english.copy(cell), court) << "cell " << col << "," << row;
    }
  }
  EXPECT_EQ(courtCards, 16);
  window->MenuItem("german")->trigger();
  EXPECT_TRUE(BoardImage() == german);
  EXPECT_EQ(window->boardView().cardIndices(), CardIndices::German);
}

// A player whose kept choice is English sees the English letters from the
// first deal on.
TEST(LanguageAtStart, AKeptEnglishStartsWithTheEnglishLetters) {
  QTemporaryDir folder;
  Settings settings(folder.filePath(QStringLiteral("settings.conf")));
  settings.SetLanguage(QStringLiteral("en"));
  FakeClock clock;
  FakeDialogs dialogs;
  FakeEventPump pump;
  FakeTimer timer;
  QTemporaryDir statistics;
  MainWindow window(Desktop{.clock = &clock,
                            .dialogs = &dialogs,
                            .pump = &pump,
                            .flightTimer = &timer,
                            .settings = &settings,
                            .statisticsFolder = statistics.path().toStdString()});
  EXPECT_EQ(window.boardView().cardIndices(), CardIndices::English);
}

}  // namespace
}  // namespace zeilade
