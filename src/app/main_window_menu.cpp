// The window's menu bar: the designed menus and bar items in their order,
// and the program's own options after them.
#include <QActionGroup>
#include <QMenuBar>

#include "app/language.h"
#include "app/main_window.h"
#include "app/texts.h"

namespace zeilade {

// The name picks the caption, becomes the object name MenuItem looks for, and lets RetranslateMenu
// find the caption again. The action is the window's child whichever menu or bar shows it, so both
// searches reach it.
QAction* MainWindow::AddItem(QWidget* menu, const char* name, void (MainWindow::*handler)()) {
  QAction* action = new QAction(texts::MenuCaption(name), this);
  action->setObjectName(QString::fromLatin1(name));
  menu->addAction(action);
  // Without a handler nothing is connected here; the caller can connect the item itself, as
  // AddLanguageMenu does.
  if (handler)
    connect(action, &QAction::triggered, this,
            [this, handler] { Run([this, handler] { (this->*handler)(); }); });
  return action;
}

QMenu* MainWindow::AddMenu(const char* name) {
  QMenu* menu = menuBar()->addMenu(texts::MenuCaption(name));
  menu->setObjectName(QString::fromLatin1(name));
  // Named like its menu, so that a new language finds its caption.
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
}

// Entries appear in the order of these calls. AddLanguageMenu and AddVerdictMenu add to menus held
// in members, so optionsMenu_ must be set before both and helpMenu_ before the second.
void MainWindow::BuildMenu() {
  QMenuBar* bar = menuBar();
  gameMenu_ = AddMenu("gameMenu");
  AddItem(gameMenu_, "undoMove", &MainWindow::UndoMove);
  AddItem(gameMenu_, "openRecord", &MainWindow::OpenRecord);
  AddItem(gameMenu_, "saveRecord", &MainWindow::SaveRecord);
  AddItem(gameMenu_, "restartGame", &MainWindow::RestartGame);
  // The key every desktop program has for a new one; no designed key uses it.
  AddItem(gameMenu_, "newGame", &MainWindow::NewGame)
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  AddItem(gameMenu_, "chooseGameNumber", &MainWindow::ShowGameNumberPanel);
  QAction* quit = AddItem(gameMenu_, "quit", &MainWindow::Quit);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  // The key also answers while another window of the program is active, unless a modal dialog
  // blocks this one.
  quit->setShortcutContext(Qt::ApplicationShortcut);

  AddItem(bar, "info", &MainWindow::ShowInfo);
  helpMenu_ = AddMenu("helpMenu");
  AddItem(helpMenu_, "showRules", &MainWindow::ShowRules);
  AddItem(helpMenu_, "runSolver", &MainWindow::RunSolver);
  // The program's own choices, after the designed menus.
  optionsMenu_ = AddMenu("optionsMenu");
  AddLanguageMenu();
  AddItem(optionsMenu_, "fourColourPack", nullptr);
  AddItem(optionsMenu_, "showStatistics", &MainWindow::ShowStatistics);
  // Beside the designed Spiel menu, which keeps its entries.
  AddItem(optionsMenu_, "dailyGame", &MainWindow::DealDailyGame);
  AddVerdictMenu();
  AddItem(optionsMenu_, "resumeAtStart", nullptr);
  AddItem(bar, "spacer", nullptr);
  AddItem(bar, "barUndo", &MainWindow::UndoFromMenuBar);
  AddItem(bar, "redo", &MainWindow::RedoMove);
  AddItem(bar, "hint", &MainWindow::PlayHint);
  // Kept in a member because ShowCaption writes the game's captions into this item.
  statusItem_ = AddItem(bar, "statusItem", &MainWindow::OnStatusItemClick);
}

void MainWindow::AddLanguageMenu() {
  QMenu* menu = optionsMenu_->addMenu(texts::MenuCaption("languageMenu"));
  menu->setObjectName(QStringLiteral("languageMenu"));
  menu->menuAction()->setObjectName(QStringLiteral("languageMenu"));
  // The group is exclusive by default, so ticking one language unticks the other.
  auto* choice = new QActionGroup(menu);
  for (const auto& [name, language] :
       {std::pair{"german", Language::German}, std::pair{"english", Language::English}}) {
    QAction* item = AddItem(menu, name, nullptr);
    item->setCheckable(true);
    item->setChecked(language == translations_->language());
    choice->addAction(item);
    // A user's choice emits triggered but setChecked does not, so the tick Retranslate sets never
    // leads back into ChooseLanguage. The language is copied because the loop variable is gone by
    // then.
    connect(item, &QAction::triggered, this,
            [this, language = language] { Run([this, language] { ChooseLanguage(language); }); });
  }
}

void MainWindow::RetranslateMenu() {
  // The search goes through nested children too. A null caption leaves the action's text as it is.
  for (QAction* action : findChildren<QAction*>()) {
    const QString caption = texts::MenuCaption(action->objectName().toLatin1().constData());
    if (!caption.isNull()) action->setText(caption);
  }
}

// Null when no action bears the name. ToggleVerdict and others use the result unchecked, so a name
// changed in AddItem must change there too.
QAction* MainWindow::MenuItem(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace zeilade
