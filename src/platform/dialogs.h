#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/ports.h"

namespace zeilade {

// The program's modal boxes, the warning sound and the open dialog. Every
// box has one OK button and the program's title unless a title is given.
class Dialogs : public Notices {
 public:
  // Beep(): the desktop's warning sound. Notify(text): information icon.
  // The information box of the "Info" command: information icon, own title.
  virtual void InfoBox(std::string_view title, std::string_view text) = 0;
  // The standard error box: error icon; the text is shown as given.
  virtual void ErrorBox(std::string_view text) = 0;
  // The open dialog: a path chosen by the player, or nothing when cancelled.
  // filterName is shown, pattern (such as "*.zld") matches in any letter case.
  // It starts in startFolder, or where the toolkit starts it when empty.
  virtual std::optional<std::string> ChooseFileToOpen(std::string_view filterName,
                                                      std::string_view pattern,
                                                      const std::string& startFolder) = 0;
};

}  // namespace zeilade
