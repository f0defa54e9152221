// "Beim Start weiterspielen": the game left at quitting comes back at the
// next start as it was, and a kept file that cannot be used gives the
// designed start with one notice.
#include "app/kept_game.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/main_window.h"
#include "app/texts.h"
#include "app/window_fixture.h"
#include "platform/picture/picture_element.h"
#include "view/geometry.h"

namespace zeilade {
namespace {

class KeptGameWindow : public testing::WindowTest {
 protected:
  // Quits as Strg+X does and starts the window anew on the same settings
  // and data folder.
  void Restart() {
    window->close();
    window.reset();
    Start();
  }
  void Start() {
    window = std::make_unique<MainWindow>(
        Desktop{.clock = &clock,
                .dialogs = &dialogs,
                .pump = &pump,
                .flightTimer = &timer,
                .settings = &settings,
                .statisticsFolder = statisticsFolder.path().toStdString()});
    window->show();
    QTest::qWait(1);  // the notices posted at the start
  }
  std::filesystem::path KeptFile() const {
    return std::filesystem::path(statisticsFolder.path().toStdString()) / kKeptGameFileName;
  }
  std::vector<Rgb> BoardPixels() {
    std::vector<Rgb> pixels;
    const PictureSurface& board = window->boardPicture().Surface();
    for (int y = 0; y < kBoardPictureHeight; ++y)
      for (int x = 0; x < kBoardPictureWidth; ++x) pixels.push_back(board.PixelAt(x, y));
    return pixels;
  }
  void PlayAFewMoves() {
    for (int move = 0; move < 3; ++move) {
      TypeKey('t');
      timer.RunOut();
    }
    TypeKey('z');
    timer.RunOut();
  }
};

// Off by default, so the designed start stays: the next start deals the
// clock's game, and nothing is written.
TEST_F(KeptGameWindow, OffTheNextStartIsTheDesignedOne) {
  EXPECT_FALSE(window->MenuItem("resumeAtStart")->isChecked());
  PlayAFewMoves();
  Restart();
  EXPECT_FALSE(std::filesystem::exists(KeptFile()));
  EXPECT_EQ(session().gameNumber(), 1207);
  EXPECT_EQ(session().history().Last(), 0);
}

// On, the choice is kept and the game comes back: board, moves, the redo
// tail; the file is gone once used, so the start after is the clock's.
TEST_F(KeptGameWindow, OnTheGameComesBackOnceAsItWas) {
  window->MenuItem("resumeAtStart")->trigger();
  EXPECT_TRUE(settings.resumeAtStart());
  PlayAFewMoves();
  const Board board = session().board();
  const int cursor = session().history().Cursor();
  const int last = session().history().Last();
  // The hints laid an ace in its place, which must show there again.
  bool aceLaid = false;
  for (int row = 1; row <= kRows; ++row) aceLaid |= session().board().at(kAceColumn, row) != kEmpty;
  ASSERT_TRUE(aceLaid);
  const std::vector<Rgb> picture = BoardPixels();
  Restart();
  EXPECT_TRUE(BoardPixels() == picture);
  EXPECT_TRUE(window->MenuItem("resumeAtStart")->isChecked());
  EXPECT_EQ(session().gameNumber(), 1207);
  EXPECT_EQ(session().board(), board);
  EXPECT_EQ(session().history().Cursor(), cursor);
  EXPECT_EQ(session().history().Last(), last);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_FALSE(std::filesystem::exists(KeptFile()));

  TypeKey('v');  // the redo tail is there
  timer.RunOut();
  EXPECT_EQ(session().history().Cursor(), cursor + 1);
  window->MenuItem("resumeAtStart")->trigger();
  Restart();
  EXPECT_EQ(session().history().Last(), 0);
}

// A file that is no snapshot, one cut short, one too large, or a folder in
// its place: the designed start, one notice, and the file out of the way.
TEST_F(KeptGameWindow, AKeptFileThatCannotBeUsedGivesTheDesignedStart) {
  const std::string tooLarge(kSnapshotMaxBytes + 1, 'x');
  for (const std::string& content :
       {std::string("kein Spiel\n"), std::string("zeilade-snapshot 1\ngame 17\n"), tooLarge,
        std::string()}) {
    SCOPED_TRACE(content.substr(0, 30));
    // Off at quitting: the file stays as planted.
    settings.SetResumeAtStart(false);
    std::filesystem::remove_all(KeptFile());
    if (content.empty()) {
      std::filesystem::create_directories(KeptFile() / "inside");
    } else {
      std::ofstream(KeptFile(), std::ios::binary) << content;
    }
    window.reset();
    settings.SetResumeAtStart(true);
    dialogs.boxes.clear();
    Start();
    EXPECT_EQ(session().gameNumber(), 1207);
    EXPECT_EQ(session().history().Last(), 0);
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Notice),
              std::vector<std::string>{texts::KeptGameNotResumed().toStdString()});
    EXPECT_FALSE(std::filesystem::exists(KeptFile()));
  }
}

}  // namespace
}  // namespace zeilade
