#include "app/record/game_record_commands.h"

#include <optional>

#include "model/record_text.h"
#include "platform/files/text_file.h"

namespace zeilade {

GameRecordCommands::GameRecordCommands(Game& game, Dialogs& dialogs)
    : game_(game), dialogs_(dialogs) {}

void GameRecordCommands::Speichern1Click() {
  memo2_ = RecordLines(game_.GameNumber, game_.record);
  WriteTextFileLines(RecordFileName(game_.GameNumber), memo2_);
}

void GameRecordCommands::Laden1Click() {
  if (const std::optional<std::string> path = dialogs_.ChooseFileToOpen("Zeilade-Files", "*.zld")) {
    // The buffer changes only once the whole file has been read.
    memo2_ = ReadTextFileLines(*path);
  }
  // Parsed into a record of its own: a bad line throws before the game is
  // touched, so the previous game, record and caption stay as they were.
  const std::optional<ParsedRecord> parsed = ParseRecordLines(memo2_);
  if (!parsed) {
    memo2_.clear();
    return;
  }
  TakeOver(*parsed);
}

void GameRecordCommands::TakeOver(const ParsedRecord& parsed) {
  game_.GameNumber = parsed.GameNumber;
  game_.record = parsed.record;
  game_.InitLayout();
  game_.DealGame();
  game_.Outlet().PaintBoard();
  game_.record.MoveIndex = 1;
}

}  // namespace zeilade
