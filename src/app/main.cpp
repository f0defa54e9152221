#include <QApplication>
#include <csignal>
#include <iostream>

#include "app/after_first_paint.h"
#include "app/desktop_identity.h"
#include "app/main_window.h"
#include "app/start_arguments.h"
#include "platform/desktop/qt_own_texts.h"

int main(int argc, char** argv) {
  const zeilade::StartArguments start =
      zeilade::ReadStartArguments(argc, argv, std::cout, std::cerr);
  if (start.exitStatus) return zeilade::FinishStartOutput(*start.exitStatus, std::cout, std::cerr);
  // A save past the file-size limit or into a pipe nobody reads fails with
  // its reason in the error box; the game goes on.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  // The arguments are all read: Qt sees the program's name alone.
  int qtArgc = 1;
  // Numbers and dates read German in either language; the window chooses
  // the words, Qt's own included.
  zeilade::UseGermanLocale();
  QApplication app(qtArgc, argv);
  zeilade::SetDesktopIdentity();
  zeilade::MainWindow window;
  // The window comes up with the desktop's icon and takes the program's
  // moments later, once it has been painted.
  new zeilade::AfterFirstPaint(window, zeilade::SetProgramIcon);
  window.show();
  if (start.recordPath) window.OpenRecordFile(*start.recordPath);
  return QApplication::exec();
}
