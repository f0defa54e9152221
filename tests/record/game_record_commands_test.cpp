#include "record/game_record_commands.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/notice_texts.h"
#include "model/game_session.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "record/ordinary_user.h"
#include "record/run_command.h"
#include "record/temp_folder.h"
#include "support/board_text.h"
#include "support/open_by_dialog.h"
#include "support/recording_observer.h"
#include "support/worked_example_record.h"

namespace zeilade {
namespace {

using Lines = std::vector<std::string>;

const std::string& kWorkedExample = testing::kWorkedExampleBytes;

// Everything a load may change; a failed load must leave all of it alone.
struct GameState {
  Board board;
  MoveRecord record;
  std::uint16_t gameNumber;
  int progress;
  std::uint32_t seed;
  std::vector<std::string> events;  // what the observers were told

  friend bool operator==(const GameState&, const GameState&) = default;
};

// Game 1207, dealt in a private current folder, with the window's error
// dispatcher around both commands.
class RecordCommands : public testing::TempFolder {
 protected:
  RecordCommands() {
    clock.counterStep = 7919;
    session.AddObserver(observer);
    session.StartGame(1207);
    dealOf1207 = session.board();
  }

  void Play(int sc, int sr, int tc, int tr) { session.Play({{sc, sr}, {tc, tr}}); }
  void PlayWorkedExample() {
    Play(4, 1, 1, 1);
    Play(2, 8, 4, 1);
    Play(10, 2, 1, 8);
    Play(13, 7, 2, 8);
    ASSERT_EQ(session.record().lastMove, 4);
  }

  void Save() {
    testing::RunCommand(dialogs, [this] { commands.SaveRecord(); });
  }
  void Load(std::optional<std::string> answer) {
    dialogs.openAnswers.push_back(std::move(answer));
    testing::RunCommand(dialogs, [this] { testing::OpenRecordByDialog(commands, dialogs); });
  }

  GameState State() {
    return {session.board(),    session.record(),      session.gameNumber(),
            session.progress(), session.random().seed, observer.events};
  }
  Lines Errors() const { return dialogs.Texts(FakeDialogs::Kind::Error); }

  FakeClock clock;
  FakeDialogs dialogs;
  testing::RecordingObserver observer;
  GameSession session{clock};
  GameRecordCommands commands{session};
  Board dealOf1207;
};

TEST_F(RecordCommands, SavesTheWorkedExampleByteForByte) {
  PlayWorkedExample();
  Save();
  EXPECT_EQ(Errors(), Lines{});
  EXPECT_EQ(ReadBytes("NR001207.ZLD"), kWorkedExample);
  EXPECT_EQ(ReadBytes("NR001207.ZLD").size(), 58u);
  EXPECT_EQ(Names(), Lines{"NR001207.ZLD"});
  EXPECT_EQ(commands.RecordBuffer(), testing::kWorkedExampleLines);
}

TEST_F(RecordCommands, MovesTakenBackAreSavedAndLoadBackForReplay) {
  PlayWorkedExample();
  session.Undo();
  session.Undo();
  Save();
  EXPECT_EQ(ReadBytes("NR001207.ZLD"), kWorkedExample);

  session.NewGame();
  Load("NR001207.ZLD");
  EXPECT_EQ(Errors(), Lines{});
  EXPECT_EQ(dialogs.openFilters, Lines{"Zeilade-Files|*.zld"});
  EXPECT_EQ(session.gameNumber(), 1207);
  EXPECT_EQ(session.record().lastMove, 4);
  EXPECT_EQ(session.record().moveIndex, 1);
  EXPECT_EQ(session.board(), dealOf1207);
  EXPECT_EQ(observer.events.back(), "Dealt 1207") << "the window shows the new deal";

  std::filesystem::remove("NR001207.ZLD");
  Save();
  EXPECT_EQ(ReadBytes("NR001207.ZLD"), kWorkedExample);
}

TEST_F(RecordCommands, ForwardStepReplaysALoadedRecordToTheBoardPlayedByHand) {
  PlayWorkedExample();
  const Board byHand = session.board();
  Save();
  session.NewGame();
  Load("NR001207.ZLD");
  for (int i = 0; i < 4; ++i) session.Redo();
  EXPECT_EQ(session.board(), byHand);
  EXPECT_EQ(session.record().moveIndex, 5);
  session.Redo();  // nothing left to replay
  EXPECT_EQ(session.board(), byHand);
  EXPECT_EQ(session.record().moveIndex, 5);
}

TEST_F(RecordCommands, GameZeroWithoutMovesIsTheHeaderAlone) {
  session.NewGame();  // the clock stands at 00:00
  ASSERT_EQ(session.gameNumber(), 0);
  Save();
  EXPECT_EQ(ReadBytes("NR000.ZLD"), "Nr. 0");
  session.ChooseNumber(1207);
  Load("NR000.ZLD");
  EXPECT_EQ(session.gameNumber(), 0);
  EXPECT_EQ(session.record().lastMove, 0);
}

// A cancelled open dialog keeps the game being played, whatever the buffer
// holds: board, record, number, buffer stay as they were, and nobody is told.
TEST_F(RecordCommands, CancelChangesNothing) {
  EXPECT_EQ(commands.RecordBuffer(), Lines{});
  const struct {
    const char* when;
    std::function<void()> before;
  } cases[] = {
      {"at the start", [] {}},
      {"after a save and a new game",
       [this] {
         Save();
         clock.SetTime(10, 30);
         session.NewGame();
       }},
      {"after a load and more moves",
       [this] {
         WriteBytes("in.zld", kWorkedExample);
         Load("in.zld");
         session.Redo();
         Play(10, 2, 1, 2);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    session.StartGame(1207);
    PlayWorkedExample();
    c.before();
    const GameState before = State();
    const Lines buffer = commands.RecordBuffer();
    Load(std::nullopt);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(commands.RecordBuffer(), buffer);
    EXPECT_EQ(dialogs.boxes.size(), 0u);
  }
}

TEST_F(RecordCommands, FileWithoutHeaderIsIgnoredSilently) {
  PlayWorkedExample();
  const GameState before = State();
  WriteBytes("other.zld", " Nr. 1207\r\n4.1 -> 1.1");
  Load("other.zld");
  EXPECT_EQ(State(), before);
  EXPECT_EQ(commands.RecordBuffer(), Lines{});
  EXPECT_EQ(dialogs.boxes.size(), 0u);
}

TEST_F(RecordCommands, EveryLineEndAndMarkLoadsLikeCrLf) {
  using namespace std::string_literals;
  for (const std::string& bytes :
       {"Nr. 1207\n4.1 -> 1.1\n2.8 -> 4.1"s, "Nr. 1207\r4.1 -> 1.1\r2.8 -> 4.1\r"s,
        "\xEF\xBB\xBFNr. 1207\r\n4.1 -> 1.1\r\n2.8 -> 4.1"s}) {
    session.NewGame();
    WriteBytes("in.zld", bytes);
    Load("in.zld");
    EXPECT_EQ(session.gameNumber(), 1207);
    EXPECT_EQ(session.record().lastMove, 2);
    EXPECT_EQ(session.record().moveTo[2], 0x41);
    std::filesystem::remove("NR001207.ZLD");
    Save();  // never with a mark, always CR LF
    EXPECT_EQ(ReadBytes("NR001207.ZLD"), "Nr. 1207\r\n4.1 -> 1.1\r\n2.8 -> 4.1");
  }
  EXPECT_EQ(Errors(), Lines{});
}

// A failed load, whatever the reason, leaves the game as it was: number,
// record, board, and nobody is told of a change.
TEST_F(RecordCommands, FailedLoadChangesNothingOfTheGame) {
  std::string fiveHundredOne = "Nr. 7";
  for (int i = 0; i < 501; ++i) fiveHundredOne += "\r\n4.1 -> 1.1";
  std::filesystem::create_directory("folder.zld");
  const struct {
    const char* name;
    std::string bytes;  // empty: the file is not written
    const char* error;
  } cases[] = {
      {"header.zld", "Nr. 12x\r\n4.1 -> 1.1", "''12x'' ist kein gültiger Integer-Wert."},
      {"to-row.zld", "Nr. 5\r\n4.1 -> 1.1\r\n2.8 -> 4.x", "''x'' ist kein gültiger Integer-Wert."},
      {"blank.zld", "Nr. 5\r\n4.1 -> 1.1 ", "''1 '' ist kein gültiger Integer-Wert."},
      {"offboard.zld", "Nr. 5\r\n4.1 -> 1.1\r\n2.8 -> 15.1",
       "Zeile 3 (\"2.8 -> 15.1\"): Das Feld 15.1 liegt nicht auf dem Spielbrett (Spalte 1 bis 14, "
       "Reihe 1 bis 8)."},
      {"long.zld", fiveHundredOne, "Zeile 502: Eine Aufzeichnung fasst höchstens 500 Züge."},
      {"number.zld", "Nr. 70000",
       "Zeile 1 (\"Nr. 70000\"): Die Spielnummer 70000 liegt nicht zwischen 0 und 65535."},
      {"gone.zld", "",
       "Die Datei \"gone.zld\" kann nicht geöffnet werden. Datei oder Ordner nicht gefunden."},
      {"folder.zld", "",
       "Die Datei \"folder.zld\" kann nicht geöffnet werden. Der Name bezeichnet einen Ordner."},
      // Hostile files: the box quotes a short, escaped excerpt, and a file
      // too large to be a record is refused unread.
      {"title.zld", "Nr. 5\r\n4.1 -> 1.\x1B]0;owned\x07\r\n",
       "''\\x1B]0;owned\\x07'' ist kein gültiger Integer-Wert."},
      {"digits.zld", "Nr. " + std::string(100000, '9'),
       "''9999999999999999999999999999999999999999\u2026'' ist kein gültiger Integer-Wert."},
      {"huge.zld", "Nr. 5\r\n" + std::string(std::size_t{1} << 20, '\n'),
       "Die Datei \"huge.zld\" kann nicht gelesen werden. Sie ist größer als 1 MiB und damit zu "
       "groß."},
  };
  PlayWorkedExample();
  session.Undo();
  Save();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.bytes.empty()) WriteBytes(c.name, c.bytes);
    const GameState before = State();
    const Lines buffer = commands.RecordBuffer();
    dialogs.boxes.clear();
    Load(c.name);
    EXPECT_EQ(Errors(), Lines{c.error});
    EXPECT_EQ(State(), before);
    // A file that was read stays in the buffer; one that was not leaves it be.
    if (c.bytes.empty()) {
      EXPECT_EQ(commands.RecordBuffer(), buffer);
    }
  }
  // Replay and undo still stay on the board with the old record.
  session.Redo();
  EXPECT_EQ(session.record().moveIndex, 5);
  for (int i = 0; i < 4; ++i) session.Undo();
  EXPECT_EQ(session.board(), dealOf1207);
}

TEST_F(RecordCommands, UnwritableSaveShowsTheReasonAndKeepsTheGame) {
  PlayWorkedExample();
  std::filesystem::create_directory("NR001207.ZLD");
  const GameState before = State();
  Save();
  EXPECT_EQ(Errors(), Lines{"Die Datei \"NR001207.ZLD\" kann nicht erstellt werden. Der Name "
                            "bezeichnet einen Ordner."});
  EXPECT_EQ(State(), before);
  // The buffer holds the new record all the same.
  EXPECT_EQ(commands.RecordBuffer().size(), 5u);
  EXPECT_EQ(Names(), Lines{"NR001207.ZLD"});

  // The current folder itself gone.
  ASSERT_EQ(::rmdir("NR001207.ZLD"), 0);
  ASSERT_EQ(::rmdir(Folder().c_str()), 0);
  dialogs.boxes.clear();
  Save();
  EXPECT_EQ(Errors(), Lines{"Die Datei \"NR001207.ZLD\" kann nicht erstellt werden. Der Ordner "
                            "existiert nicht."});
  EXPECT_EQ(State(), before);
}

// Stops writes past `bytes` in this process, as a full disk would, without
// the signal that would otherwise end it.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit old_{};
  void (*previousHandler_)(int);
};

TEST_F(RecordCommands, FailedSaveLeavesTheOldFileWhole) {
  Save();
  ASSERT_EQ(ReadBytes("NR001207.ZLD"), "Nr. 1207");
  PlayWorkedExample();
  {
    FileSizeLimit limit(20);
    Save();
  }
  EXPECT_EQ(Errors(), Lines{"Die Datei \"NR001207.ZLD\" kann nicht erstellt werden. Die Datei "
                            "wird zu groß; die vorhandene Datei bleibt unverändert."});
  EXPECT_EQ(ReadBytes("NR001207.ZLD"), "Nr. 1207");
  EXPECT_EQ(Names(), Lines{"NR001207.ZLD"});
}

// A game started from the desktop's menu works in "/", which an ordinary
// player may not write: the record goes to the fallback folder, made on
// first use, and only the first such save says where. The open dialog then
// starts where the record went.
TEST_F(RecordCommands, AWorkingFolderThatRefusesTheFileSendsTheRecordToTheFallback) {
  std::filesystem::create_directory("home");
  ::chmod("home", 0777);
  ::chmod(".", 0755);  // the ordinary user may not write here
  const std::string fallback = (Folder() / "home/Dokumente/Grosse Zeilade").string();
  PlayWorkedExample();
  // As the window tells it.
  const auto tell = [&](const FallbackSave& save) {
    dialogs.Notify(
        catalogue::RecordSavedInFallbackText(save.workingFolder, save.systemError, save.savedPath));
  };
  const std::string answer = testing::AsOrdinaryUser([&] {
    GameRecordCommands refused(session, fallback);
    refused.OnFirstFallbackSave = tell;
    std::string seen;
    for (int save = 0; save < 2; ++save) {
      testing::RunCommand(dialogs, [&] { refused.SaveRecord(); });
      seen += std::to_string(dialogs.boxes.size()) + " ";
    }
    testing::OpenRecordByDialog(refused, dialogs);  // cancelled
    for (const FakeDialogs::Box& box : dialogs.boxes)
      seen += (box.kind == FakeDialogs::Kind::Notice ? "notice: " : "error: ") + box.text + "\n";
    return seen + "dialog in: " + dialogs.openFolders.back();
  });
  const std::string saved = fallback + "/NR001207.ZLD";
  EXPECT_EQ(answer, "1 1 notice: Im Arbeitsordner \"" + Folder().string() +
                        "\" kann nicht gespeichert werden (Zugriff verweigert). Die Aufzeichnung "
                        "wurde darum als \"" +
                        saved +
                        "\" gespeichert; weitere Aufzeichnungen folgen in diesen Ordner.\n" +
                        "dialog in: " + fallback);
  EXPECT_EQ(ReadBytes(saved), kWorkedExample);
  EXPECT_EQ(Names(), Lines{"home"});

  // Where the working folder takes the file, the save stays as designed:
  // there, and nothing said.
  ::chmod(".", 0700);
  GameRecordCommands allowed(session, fallback);
  allowed.OnFirstFallbackSave = tell;
  dialogs.boxes.clear();
  allowed.SaveRecord();
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(ReadBytes("NR001207.ZLD"), kWorkedExample);
  testing::OpenRecordByDialog(allowed, dialogs);
  EXPECT_EQ(dialogs.openFolders.back(), Folder().string());
}

}  // namespace
}  // namespace zeilade
