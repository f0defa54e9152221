#include "record/game_record_commands.h"

#include <optional>

#include "model/record_text.h"
#include "files/text_file.h"

namespace zeilade {

GameRecordCommands::GameRecordCommands(Game& game, Dialogs& dialogs)
    : game_(game), dialogs_(dialogs) {}

void GameRecordCommands::SaveRecord() {
  recordBuffer_ = RecordLines(game_.GameNumber, game_.record);
  WriteTextFileLines(RecordFileName(game_.GameNumber), recordBuffer_);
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
  game_.DealForReplay(parsed->GameNumber, parsed->record);
}

}  // namespace zeilade
