#include <QApplication>
#include <iostream>

#include "app/desktop_identity.h"
#include "app/main_window.h"
#include "app/start_arguments.h"
#include "platform/desktop/german_texts.h"

int main(int argc, char** argv) {
  const zeilade::StartArguments start =
      zeilade::ReadStartArguments(argc, argv, std::cout, std::cerr);
  if (start.exitStatus) return *start.exitStatus;
  // The arguments are all read: Qt sees the program's name alone.
  int qtArgc = 1;
  zeilade::UseGermanLocale();
  QApplication app(qtArgc, argv);
  zeilade::InstallGermanTexts(app);
  zeilade::SetDesktopIdentity();
  zeilade::MainWindow window;
  window.show();
  if (start.recordPath) window.OpenRecordFile(*start.recordPath);
  return QApplication::exec();
}
