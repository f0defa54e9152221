#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_session.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "record/game_record_commands.h"
#include "record/run_command.h"
#include "record/temp_folder.h"
#include "support/open_by_dialog.h"
#include "support/recording_observer.h"
#include "support/worked_example_record.h"

namespace zeilade {
namespace {

// One game with its record commands, dealt as game 1207 with two moves.
struct PlayedGame {
  PlayedGame() {
    session.AddObserver(observer);
    session.StartGame(1207);
    session.Play({{4, 1}, {1, 1}});
  }

  FakeClock clock;
  FakeDialogs dialogs;
  testing::RecordingObserver observer;
  GameSession session{clock};
  GameRecordCommands commands{session};
};

using OpenRecordFile = testing::TempFolder;

// The FILE argument takes the road of "Oeffnen": whatever the file, the game
// opened from its path ends exactly where the game that chose the same file in
// the dialog ends (board, record, what was told, buffer, error boxes but one).
TEST_F(OpenRecordFile, EndsWhereTheDialogsOpenEnds) {
  std::filesystem::create_directory("folder.zld");
  WriteBytes("worked.zld", testing::kWorkedExampleBytes);
  WriteBytes("marked.ZLD", "\xEF\xBB\xBFNr. 77\n4.1 -> 1.1\n");
  WriteBytes("other.txt", "Liste Nr. 4\r\n");
  WriteBytes("bad_row.zld", "Nr. 5\r\n4.1 -> 1.1\r\n2.8 -> 4.x");
  WriteBytes("off_board.zld", "Nr. 5\r\n2.8 -> 15.1");
  WriteBytes("tail.zld", "Nr. 5\r\n4.1 -> 1.1\r\n\r\nlines after the stop\r\n2.8 -> 4.1");
  for (const char* path : {"worked.zld", "marked.ZLD", "other.txt", "bad_row.zld", "off_board.zld",
                           "tail.zld", "folder.zld", "gone.zld", ""}) {
    SCOPED_TRACE(path);
    PlayedGame byDialog;
    PlayedGame byPath;
    byDialog.dialogs.openAnswers.push_back(path);
    testing::RunCommand(byDialog.dialogs,
                        [&] { testing::OpenRecordByDialog(byDialog.commands, byDialog.dialogs); });
    testing::RunCommand(byPath.dialogs, [&] { byPath.commands.OpenRecordFile(path); });

    EXPECT_EQ(byPath.session.gameNumber(), byDialog.session.gameNumber());
    EXPECT_EQ(byPath.session.board(), byDialog.session.board());
    EXPECT_EQ(byPath.session.record(), byDialog.session.record());
    EXPECT_EQ(byPath.observer.events, byDialog.observer.events);
    EXPECT_EQ(byPath.commands.RecordBuffer(), byDialog.commands.RecordBuffer());
    // Only a file that is no record at all is said to be none when the
    // player named it; the dialog passes over it silently.
    std::vector<std::string> errors = byDialog.dialogs.Texts(FakeDialogs::Kind::Error);
    if (std::string_view(path) == "other.txt")
      errors.push_back(
          "Die Datei \"other.txt\" ist keine Spielaufzeichnung: die erste Zeile beginnt nicht mit "
          "\"Nr. \".");
    EXPECT_EQ(byPath.dialogs.Texts(FakeDialogs::Kind::Error), errors);
    EXPECT_TRUE(byPath.dialogs.openFilters.empty()) << "no dialog for a given path";
    if (std::string_view(path) == "worked.zld") {
      EXPECT_EQ(byPath.session.record().lastMove, 4);
    }
  }
}

}  // namespace
}  // namespace zeilade
