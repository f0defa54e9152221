#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace zeilade {

// A home folder of the process's own, removed when it ends: Qt and the game
// keep settings, statistics, recent folders and caches under HOME and the
// XDG folders, and a test or benchmark must leave nothing in the real ones,
// whoever starts it. Made before anything reads those variables.
class PrivateHome {
 public:
  PrivateHome() {
    std::string dir = (std::filesystem::temp_directory_path() / "zeilade-home-XXXXXX").string();
    if (!mkdtemp(dir.data())) return;
    root_ = dir;
    setenv("HOME", dir.c_str(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR"}) {
      const std::filesystem::path folder = root_ / name;
      std::filesystem::create_directory(folder);
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
      setenv(name, folder.c_str(), 1);
    }
  }
  ~PrivateHome() {
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;

 private:
  std::filesystem::path root_;
};

}  // namespace zeilade
