#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/desktop/qt_own_texts.h"
#include "platform/fake/private_home.h"

// Qt wants a display and a private runtime folder; tests get the offscreen
// platform unless the caller chose otherwise, and a home of their own.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  // A window without a saved language speaks the environment's: German here.
  unsetenv("LANGUAGE");
  setenv("LANG", "C.UTF-8", 1);
  const zeilade::PrivateHome home;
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
