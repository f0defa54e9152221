#pragma once

#include "platform/dialogs.h"
#include "record/game_record_commands.h"

namespace zeilade::testing {

// "Oeffnen" as the window runs it: the open dialog in the commands' folder,
// its choice handed to the commands.
inline void OpenRecordByDialog(GameRecordCommands& commands, Dialogs& dialogs) {
  commands.OpenChosenRecord(
      dialogs.ChooseFileToOpen("Zeilade-Files", kRecordFilePattern, commands.DialogFolder()));
}

}  // namespace zeilade::testing
