/*
 * Carries one game from a quit to the next start through a single text file. Keep splits the
 * play's snapshot into lines and writes them; Restore joins the lines, hands the text back to the
 * play and then deletes the file. Exceptions from reading, resuming or writing end here, as an
 * outcome or a quiet return.
 */
#include "app/kept_game.h"

#include <QAction>
#include <exception>
#include <system_error>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "files/text_file.h"
#include "play/game_play.h"
#include "play/snapshot.h"

namespace zeilade {
namespace {

// A closing newline adds no empty line: "a\n\nb\n" gives "a", "" and "b", and empty text gives
// none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A file that cannot be used is kept for a look under a name of its own;
// where even that fails it is removed, so it is not tried again.
void MoveAside(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path aside = path;
  aside += ".beschaedigt";
  // Clears an earlier damaged file out of the way; the rename then overwrites this error, so only
  // its own result decides about removal.
  std::filesystem::remove_all(aside, error);
  std::filesystem::rename(path, aside, error);
  if (error) std::filesystem::remove_all(path, error);
}

}  // namespace

KeptGame::KeptGame(Settings& settings, std::filesystem::path folder)
    : settings_(settings), folder_(std::move(folder)) {}

void KeptGame::Connect(QAction& entry) {
  entry.setCheckable(true);
  entry.setChecked(On());
  // Connected after setChecked, so showing the kept choice does not write it back. The connection
  // ends with the entry, not with this object, which must therefore outlive it.
  QObject::connect(&entry, &QAction::toggled, &entry,
                   [this](bool on) { settings_.SetResumeAtStart(on); });
}

bool KeptGame::On() const {
  return settings_.resumeAtStart();
}

KeptGameOutcome KeptGame::Restore(GamePlay& play) {
  if (!On()) return KeptGameOutcome::None;
  std::error_code error;
  // The link itself is examined, not its target, so a dangling link counts as present.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path(), error)))
    return KeptGameOutcome::None;
  TextReading reading;
  reading.maxBytes = kSnapshotMaxBytes;
  try {
    std::string text;
    for (const std::string& line : ReadTextFileLines(path().string(), reading)) {
      text += line;
      text += '\n';
    }
    // Inside the try, so a text the play refuses by throwing is moved aside like an unreadable
    // file.
    play.Resume(text);
  } catch (const std::exception&) {
    MoveAside(path());
    return KeptGameOutcome::Damaged;
  }
  std::filesystem::remove(path(), error);
  return KeptGameOutcome::Resumed;
}

void KeptGame::Keep(GamePlay& play) {
  if (kept_ || !On() || play.SolverOn()) return;
  try {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    WriteTextFileLines(path().string(), Lines(play.TakeSnapshot()),
                       TextWriting{.endAfterLastLine = true});
  } catch (const std::exception&) {
    return;  // the game is left as it would be without the option
  }
  // Reached only once the file is written; after a failure kept_ stays false and a later call may
  // try again.
  play.KeepForResume();
  kept_ = true;
}

}  // namespace zeilade
