#pragma once

#include <string>
#include <vector>

#include "model/game_session.h"
#include "model/record_parse.h"
#include "platform/dialogs.h"

namespace zeilade {

// The two menu commands of the game record file, "&Speichern" and
// "&Oeffnen", with the hidden record buffer they both go through. The
// window owns one instance and runs both inside its error dispatcher: every
// failure is thrown as a std::runtime_error with a German message, and a
// failed load has changed nothing of the game.
class GameRecordCommands {
 public:
  GameRecordCommands(GameSession& session, Dialogs& dialogs);

  // Writes the record of the current game (all moves up to LastMove, also
  // those taken back) into the current folder as NR00<number>.ZLD. The buffer
  // holds the record afterwards even when the file cannot be created.
  void SaveRecord();

  // Lets the player choose a record, deals its game afresh and leaves its
  // moves for the forward step. A cancelled dialog changes nothing at all.
  // A file without the "Nr. " header empties the buffer silently.
  void OpenRecord();

  // Opens the record at `path` as OpenRecord opens the file chosen in its
  // dialog: the same reading, the same refusals, the same takeover. The
  // game's FILE argument comes here.
  void OpenRecordFile(const std::string& path);

  const std::vector<std::string>& RecordBuffer() const { return recordBuffer_; }

 private:
  GameSession& session_;
  Dialogs& dialogs_;
  std::vector<std::string> recordBuffer_;
};

}  // namespace zeilade
