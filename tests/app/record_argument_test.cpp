#include <filesystem>
#include <fstream>

#include "app/window_fixture.h"
#include "support/worked_example_record.h"

namespace zeilade {
namespace {

using RecordArgument = testing::WindowTest;

// The game's FILE argument, once the window is up: a record is dealt for
// replay; a file that cannot be read or holds no record shows the error box
// and changes nothing.
TEST_F(RecordArgument, OpensTheRecordOrShowsTheErrorBoxOverTheWindow) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::string missing = (folder / "zeilade-no-such-record.zld").string();
  const Board before = session().board();
  window->OpenRecordFile(missing);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            std::vector<std::string>{"Die Datei \"" + missing +
                                     "\" kann nicht geöffnet werden. Datei oder Ordner nicht "
                                     "gefunden."});
  EXPECT_EQ(session().gameNumber(), 1207);
  EXPECT_EQ(session().board(), before);

  // A file the player named that holds no record: said so, the game kept.
  const std::string picture = (folder / "zeilade-picture.zld").string();
  std::ofstream(picture, std::ios::binary) << "\x89PNG\r\n\x1a\n";
  dialogs.boxes.clear();
  window->OpenRecordFile(picture);
  std::filesystem::remove(picture);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            std::vector<std::string>{"Die Datei \"" + picture +
                                     "\" ist keine Spielaufzeichnung: die erste Zeile beginnt "
                                     "nicht mit \"Nr. \"."});
  EXPECT_EQ(session().board(), before);

  const std::string record = (folder / "zeilade-record-argument.zld").string();
  std::ofstream(record, std::ios::binary) << testing::kWorkedExampleBytes;
  clock.SetTime(9, 30, 0);
  session().NewGame();
  window->OpenRecordFile(record);
  std::filesystem::remove(record);
  EXPECT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(session().gameNumber(), 1207);
  EXPECT_EQ(session().record().lastMove, 4);
  EXPECT_EQ(session().board(), before);
  TypeKey('V');
  timer.RunOut();
  EXPECT_EQ(session().record().moveIndex, 2) << "V replays the opened record";
}

}  // namespace
}  // namespace zeilade
