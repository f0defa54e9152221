#include "record/game_record_commands.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "files/file_error.h"
#include "files/text_file.h"
#include "model/record_text.h"

namespace zeilade {
namespace {

// Errors that mean the folder (or the file in it) is not the player's to
// write, as opposed to a fault of the disk.
bool IsRefusal(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

std::string FolderOfPath(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  return absolute.parent_path().string();
}

}  // namespace

GameRecordCommands::GameRecordCommands(GameSession& session, std::string fallbackFolder)
    : session_(session), fallbackFolder_(std::move(fallbackFolder)) {}

void GameRecordCommands::SaveRecord() {
  recordBuffer_ = RecordLines(session_.gameNumber(), session_.record());
  const std::string name = RecordFileName(session_.gameNumber());
  try {
    WriteTextFileLines(name, recordBuffer_);
    lastFolder_ = FolderOfPath(name);
  } catch (const FileError& error) {
    if (fallbackFolder_.empty() || !IsRefusal(error.systemError())) throw;
    SaveIntoFallbackFolder(name, error.systemError());
  }
}

void GameRecordCommands::SaveIntoFallbackFolder(const std::string& name, int refusal) {
  std::error_code error;
  std::filesystem::create_directories(fallbackFolder_, error);
  const std::string path = (std::filesystem::path(fallbackFolder_) / name).string();
  if (error && error.category() == std::generic_category())
    throw MakeFileError(FileAction::Create, path, error.value());
  WriteTextFileLines(path, recordBuffer_);
  lastFolder_ = fallbackFolder_;
  if (fallbackTold_) return;
  fallbackTold_ = true;
  std::error_code ignored;
  if (OnFirstFallbackSave)
    OnFirstFallbackSave({std::filesystem::current_path(ignored).string(), refusal, path});
}

void GameRecordCommands::OpenChosenRecord(const std::optional<std::string>& path) {
  // A cancelled dialog changes nothing: the game being played is kept, with
  // every move since the last save.
  if (path) TakeOverRecordFile(*path);
}

void GameRecordCommands::OpenRecordFile(const std::string& path) {
  if (!TakeOverRecordFile(path))
    throw FileError(FileAction::Read, path, 0, FileProblem::NotARecord);
}

bool GameRecordCommands::TakeOverRecordFile(const std::string& path) {
  // The buffer changes only once reading has succeeded.
  recordBuffer_ = ReadTextFileLines(path, {kRecordFileMaxBytes, RecordWantsMoreLines});
  lastFolder_ = FolderOfPath(path);
  return TakeOverBuffer();
}

bool GameRecordCommands::OpenRecordLines(std::vector<std::string> lines) {
  recordBuffer_ = std::move(lines);
  return TakeOverBuffer();
}

bool GameRecordCommands::TakeOverBuffer() {
  // Parsed into a record of its own: a bad line throws before the game is
  // touched, so the previous game, record and caption stay as they were.
  const std::optional<ParsedRecord> parsed = ParseRecordLines(recordBuffer_);
  if (!parsed) {
    recordBuffer_.clear();
    return false;
  }
  session_.DealForReplay(parsed->gameNumber, parsed->record);
  return true;
}

}  // namespace zeilade
