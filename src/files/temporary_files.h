#pragma once

#include <signal.h>

#include <string>
#include <string_view>

#include "files/file_system.h"

namespace zeilade {

// A hidden name in the folder of the file being saved that no other save of
// this or another process picks at the same moment; O_EXCL guards against
// the rest. It is short whatever the saved file's name.
std::string TemporaryFileName(int attempt);

// Whether `name` is one that TemporaryFileName gives, in any process.
bool IsTemporaryFileName(std::string_view name);

// Removes from the open folder the temporary files a save left when its
// process was killed: only ordinary files of our naming, owned by this
// user and unchanged for more than a day (no save takes that long). What
// cannot be removed stays; nothing here fails a save.
void RemoveStaleTemporaryFiles(FileSystem& files, int folder);

// Holds back the signals that end a program at a keystroke or a logout
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT) in this thread while it lives, so that
// a temporary file is renamed or removed before such a signal is acted on.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace zeilade
