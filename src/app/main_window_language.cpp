// The window's language: the choice in the menu, and every shown text set
// again when it changes.
#include <QAction>
#include <QPlainTextEdit>

#include "app/game_number_panel.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/moves_and_time_line.h"
#include "app/rules_text.h"
#include "app/settings.h"
#include "app/texts.h"
#include "app/verdict_line.h"
#include "view/board_view.h"

namespace zeilade {

Language MainWindow::language() const {
  return translations_->language();
}

void MainWindow::ChooseLanguage(Language language) {
  settings().SetLanguage(LanguageCode(language));
  if (language == translations_->language()) return;
  translations_->Use(language);
  Retranslate();
}

void MainWindow::Retranslate() {
  RetranslateMenu();
  MenuItem(language() == Language::English ? "english" : "german")->setChecked(true);
  if (captionText_) ShowCaption(captionText_);
  FillRulesText();
  if (numberPanel_) numberPanel_->Retranslate();
  movesAndTime_->Refresh();
  setWindowTitle(texts::WindowTitle(play_->dailyDate()));
  verdictLine_->Retranslate();
  ShowCardIndices();
}

void MainWindow::ShowCardIndices() {
  view_->SetCardIndices(language() == Language::English ? CardIndices::English
                                                        : CardIndices::German);
}

void MainWindow::FillRulesText() {
  // Not made yet: it is filled in the language of its making.
  if (!rulesText_) return;
  rulesText_->clear();
  for (const QString& line : RulesText()) rulesText_->appendPlainText(line);
  rulesText_->moveCursor(QTextCursor::Start);
}

}  // namespace zeilade
