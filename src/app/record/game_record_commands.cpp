#include "app/record/game_record_commands.h"

#include <optional>

#include "model/record_text.h"
#include "platform/files/text_file.h"

namespace zeilade {

GameRecordCommands::GameRecordCommands(Game& game, Dialogs& dialogs)
    : game_(game), dialogs_(dialogs) {}

void GameRecordCommands::SaveRecord() {
  recordBuffer_ = RecordLines(game_.GameNumber, game_.record);
  WriteTextFileLines(RecordFileName(game_.GameNumber), recordBuffer_);
}

void GameRecordCommands::OpenRecord() {
  if (const std::optional<std::string> path = dialogs_.ChooseFileToOpen("Zeilade-Files", "*.zld")) {
    // The buffer changes only once the whole file has been read.
    recordBuffer_ = ReadTextFileLines(*path, {kRecordFileMaxBytes, RecordWantsMoreLines});
  }
  // Parsed into a record of its own: a bad line throws before the game is
  // touched, so the previous game, record and caption stay as they were.
  const std::optional<ParsedRecord> parsed = ParseRecordLines(recordBuffer_);
  if (!parsed) {
    recordBuffer_.clear();
    return;
  }
  game_.DealForReplay(parsed->GameNumber, parsed->record);
}

void GameRecordCommands::OpenRecordFile(const std::string& path) {
  recordBuffer_ = ReadTextFileLines(path, {kRecordFileMaxBytes, RecordWantsMoreLines});
  const std::optional<ParsedRecord> parsed = ParseRecordLines(recordBuffer_);
  if (!parsed) {
    recordBuffer_.clear();
    return;
  }
  game_.DealForReplay(parsed->GameNumber, parsed->record);
}

}  // namespace zeilade
