#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/desktop/german_texts.h"

// Qt wants a display and a private runtime folder; tests get the offscreen
// platform and a fresh folder of their own unless the caller chose otherwise.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    std::string dir = (std::filesystem::temp_directory_path() / "zeilade-test-XXXXXX").string();
    if (mkdtemp(dir.data())) setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  testing::InitGoogleTest(&argc, argv);
  // German numbers, sizes and dates, as in the program.
  zeilade::UseGermanLocale();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
