#include "record/game_record_commands.h"

#include <optional>

#include "files/text_file.h"
#include "model/record_text.h"

namespace zeilade {

GameRecordCommands::GameRecordCommands(GameSession& session, Dialogs& dialogs)
    : session_(session), dialogs_(dialogs) {}

void GameRecordCommands::SaveRecord() {
  recordBuffer_ = RecordLines(session_.gameNumber(), session_.record());
  WriteTextFileLines(RecordFileName(session_.gameNumber()), recordBuffer_);
}

void GameRecordCommands::OpenRecord() {
  const std::optional<std::string> path = dialogs_.ChooseFileToOpen("Zeilade-Files", "*.zld");
  // A cancelled dialog changes nothing: the game being played is kept, with
  // every move since the last save.
  if (path) OpenRecordFile(*path);
}

void GameRecordCommands::OpenRecordFile(const std::string& path) {
  // The buffer changes only once reading has succeeded.
  recordBuffer_ = ReadTextFileLines(path, {kRecordFileMaxBytes, RecordWantsMoreLines});
  // Parsed into a record of its own: a bad line throws before the game is
  // touched, so the previous game, record and caption stay as they were.
  const std::optional<ParsedRecord> parsed = ParseRecordLines(recordBuffer_);
  if (!parsed) {
    recordBuffer_.clear();
    return;
  }
  session_.DealForReplay(parsed->GameNumber, parsed->record);
}

}  // namespace zeilade
