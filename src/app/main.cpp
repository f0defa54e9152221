#include <QApplication>

#include "app/main_window.h"
#include "platform/desktop/german_texts.h"

int main(int argc, char** argv) {
  zeilade::UseGermanLocale();
  QApplication app(argc, argv);
  zeilade::InstallGermanTexts(app);
  zeilade::MainWindow window;
  window.show();
  return QApplication::exec();
}
