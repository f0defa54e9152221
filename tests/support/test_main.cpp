#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/desktop/qt_own_texts.h"

namespace {

// A home of the test binary's own, removed when it ends: Qt keeps settings,
// recent folders and caches under HOME and the XDG folders, and no test may
// leave anything in the real ones, whoever starts it.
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

}  // namespace

// Qt wants a display and a private runtime folder; tests get the offscreen
// platform unless the caller chose otherwise, and a home of their own.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  // A window without a saved language speaks the environment's: German here.
  unsetenv("LANGUAGE");
  setenv("LANG", "C.UTF-8", 1);
  const PrivateHome home;
  testing::InitGoogleTest(&argc, argv);
  // German numbers, sizes and dates, as in the program.
  zeilade::UseGermanLocale();
  int status = 0;
  {
    QApplication app(argc, argv);
    status = RUN_ALL_TESTS();
  }
  return status;
}
