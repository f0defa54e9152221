#pragma once

#include <filesystem>
#include <string>

class QAction;

namespace zeilade {

class GamePlay;
class Settings;

// The snapshot's file name inside the data folder, beside the statistics.
inline constexpr const char* kKeptGameFileName = "sitzung.txt";

// How the game kept at the last quit came back.
enum class KeptGameOutcome {
  None,     // no game was kept, or the option is off
  Resumed,  // the game is on the board as it was left
  Damaged,  // the file could not be used: moved aside or removed
};

// "Beim Start weiterspielen": at quitting the game under way is written to
// the data folder as the play core's snapshot, and at the next start it is
// resumed, its statistics going on. The file lives only from a quit to the
// next start, so a game is never resumed twice.
class KeptGame final {
 public:
  KeptGame(Settings& settings, std::filesystem::path folder);

  // Makes the entry checkable and shows the kept choice.
  void Connect(QAction& entry);
  bool On() const;

  // At the start: the kept game, if there is one and the option is on.
  // The file is gone afterwards, used or not.
  KeptGameOutcome Restore(GamePlay& play);
  // At quitting, before the game is left: keeps the game when the option
  // is on and a game is under way; a game that cannot be written is left
  // as without the option.
  void Keep(GamePlay& play);

  std::filesystem::path path() const { return folder_ / kKeptGameFileName; }

 private:
  Settings& settings_;
  std::filesystem::path folder_;
  bool kept_ = false;
};

}  // namespace zeilade
