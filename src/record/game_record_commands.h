#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_session.h"
#include "model/record_parse.h"

namespace zeilade {

// The first record saved into the fallback folder: the working folder that
// refused it, the system's error number for the refusal, and where the
// record went instead.
struct FallbackSave {
  std::string workingFolder;
  int systemError = 0;
  std::string savedPath;
};

// The names of the record files an open dialog offers, in any letter case.
inline constexpr std::string_view kRecordFilePattern = "*.zld";

// The two menu commands of the game record file, "&Speichern" and
// "&Oeffnen", with the hidden record buffer they both go through. The
// dialog that chooses the file is the front end's; these commands take what
// it chose. Every failure is thrown (a FileError, a RecordError), and a
// failed load has changed nothing of the game.
class GameRecordCommands {
 public:
  // `fallbackFolder` takes the records the working folder refuses (a game
  // started from the desktop's menu works in "/"); empty: none.
  explicit GameRecordCommands(GameSession& session, std::string fallbackFolder = {});

  // Writes the record of the current game (all moves up to lastMove, also
  // those taken back) into the current folder as NR00<number>.ZLD. Where
  // that folder refuses the file (no right, a read-only disk), the record
  // goes into the fallback folder, made when first needed, and the first
  // such save is told to OnFirstFallbackSave. The buffer holds the record
  // afterwards even when the file cannot be created.
  void SaveRecord();

  // Takes the record the player chose in the open dialog: deals its game
  // afresh and leaves its moves for the forward step. A cancelled dialog
  // (nothing chosen) changes nothing at all. A file without the "Nr. "
  // header empties the buffer silently.
  void OpenChosenRecord(const std::optional<std::string>& path);
  // Where the open dialog starts: the folder of the last record saved or
  // opened, or empty before the first.
  const std::string& DialogFolder() const { return lastFolder_; }

  // Opens the record the player named on the command line (or by a double
  // click) as OpenRecord opens the file chosen in its dialog: the same
  // reading, the same refusals, the same takeover; but a file that is no
  // record at all is said to be none, since the player asked for this one.
  void OpenRecordFile(const std::string& path);

  // Opens a record kept as text elsewhere (the statistics keep the winning
  // lines) as OpenRecord opens a file's lines: the same refusals, the same
  // takeover. Returns false, the game left as it is, for text that is no
  // record.
  bool OpenRecordLines(std::vector<std::string> lines);

  const std::vector<std::string>& RecordBuffer() const { return recordBuffer_; }

  // Told once, so the player learns where the records go from now on.
  std::function<void(const FallbackSave&)> OnFirstFallbackSave;

 private:
  // True when the file held a record and the game took it over.
  bool TakeOverRecordFile(const std::string& path);
  // True when the buffer held a record and the game took it over.
  bool TakeOverBuffer();
  void SaveIntoFallbackFolder(const std::string& name, int refusal);

  GameSession& session_;
  std::string fallbackFolder_;
  bool fallbackTold_ = false;
  std::string lastFolder_;  // of the last record saved or opened
  std::vector<std::string> recordBuffer_;
};

}  // namespace zeilade
