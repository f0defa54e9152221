/*
 * Checks how the language is chosen at start and what a switch changes in a running window. A
 * saved setting comes first, then the environment, and German is the answer when neither asks for
 * English. The environment tests set LANG through a guard object that restores it, and the
 * settings live in temporary files. For the switch, the window's texts are gathered into a list
 * before and after, and the two lists are compared entry by entry, so their order must stay the
 * same.
 */
#include "app/language.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/game_number_panel.h"
#include "app/rules_text.h"
#include "app/window_fixture.h"

namespace zeilade {
namespace {

TEST(Language, FirstStartFollowsLanguageOrElseLang) {
  struct Case {
    const char* language;
    const char* lang;
    Language expected;
  };
  // A LANGUAGE that is set and not empty decides alone, by its first entry: \"fr\" gives German
  // although LANG is English, and \"en_GB:de\" gives English. An empty one counts as unset and
  // leaves the decision to LANG. \"eo\" shows that a leading e is not enough for English.
  const Case cases[] = {
      {nullptr, nullptr, Language::German},       {nullptr, "C.UTF-8", Language::German},
      {nullptr, "de_DE.UTF-8", Language::German}, {nullptr, "en_US.UTF-8", Language::English},
      {"", "en_GB.UTF-8", Language::English},     {"en", "de_AT.UTF-8", Language::English},
      {"en_GB:de", nullptr, Language::English},   {"de:en", "en_US.UTF-8", Language::German},
      {"fr", "en_US.UTF-8", Language::German},    {nullptr, "eo.UTF-8", Language::German},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanguageOfEnvironment(c.language, c.lang), c.expected)
        << (c.language ? c.language : "(unset)") << " / " << (c.lang ? c.lang : "(unset)");
}

// LANG set for one test and put back as it was.
class EnglishEnvironment {
 public:
  EnglishEnvironment() {
    // Copied into a string at once, because the pointer from getenv need not survive the setenv
    // that follows.
    if (const char* old = std::getenv("LANG")) old_ = old;
    setenv("LANG", "en_US.UTF-8", 1);
  }
  ~EnglishEnvironment() {
    if (old_) {
      setenv("LANG", old_->c_str(), 1);
    } else {
      // A variable that was missing is removed again; setting it to an empty string would leave a
      // different environment for the next test.
      unsetenv("LANG");
    }
  }
  // A copy would put LANG back a second time, perhaps after another test had set it.
  EnglishEnvironment(const EnglishEnvironment&) = delete;
  EnglishEnvironment& operator=(const EnglishEnvironment&) = delete;

 private:
  // Empty when LANG was not set at all, which is different from a LANG holding an empty string.
  std::optional<std::string> old_;
};

TEST(Language, ASavedChoiceWinsOverTheEnvironment) {
  // Lives to the end of the test, so both calls of StartLanguage see the English LANG and only the
  // saved choice can explain the second answer.
  const EnglishEnvironment english;
  QTemporaryDir folder;
  Settings settings(folder.filePath(QStringLiteral("settings.conf")));
  EXPECT_EQ(StartLanguage(settings), Language::English) << "nothing saved";
  settings.SetLanguage(QStringLiteral("de"));
  EXPECT_EQ(StartLanguage(settings), Language::German);
}

// Every text the window shows outside the board, in one list to compare.
QStringList ShownTexts(MainWindow& window) {
  QTest::qWait(1);  // the status item takes its caption in the next turn
  QStringList texts;
  // Actions without an object name are left out. The name in front of each text tells which item
  // differs when a comparison fails.
  for (QAction* action : window.findChildren<QAction*>())
    if (!action->objectName().isEmpty()) texts << action->objectName() + "=" + action->text();
  texts << window.StatusCaption() << window.rulesText()->toPlainText();
  GameNumberPanel& panel = *window.numberPanel();
  texts << panel.title() << panel.numberLabel->text() << panel.cancelButton->text()
        << panel.okButton->text();
  return texts;
}

using LanguageWindow = testing::WindowTest;

TEST_F(LanguageWindow, SwitchesToEnglishAtOnceAndBackToTheSameGerman) {
  // A move is made first so that the status item holds a move's caption, which the switch then has
  // to reword from what is already shown.
  TypeKey('T');
  QTest::qWait(1);
  const QStringList german = ShownTexts(*window);
  ASSERT_TRUE(window->MenuItem("german")->isChecked());

  window->MenuItem("english")->trigger();
  EXPECT_TRUE(window->MenuItem("english")->isChecked());
  EXPECT_FALSE(window->MenuItem("german")->isChecked());
  EXPECT_EQ(settings.language(), "en");
  QStringList bar;
  for (QAction* action : window->menuBar()->actions()) bar << action->text();
  // The last item is the status item; its text depends on the game and is checked on its own
  // below.
  bar.removeLast();
  EXPECT_EQ(bar, (QStringList{"&Game", "&Info", "&Help", "&Options", "  ", "<- &back",
                              "    &forward ->", "      &Tip"}));
  QStringList gameItems;
  for (QAction* action : window->findChild<QMenu*>("gameMenu")->actions())
    gameItems << action->text();
  EXPECT_EQ(gameItems, (QStringList{"&Undo move", "&Open", "&Save", "&Restart the game",
                                    "&New game", "Choose &game number", "&Quit"}));
  EXPECT_EQ(window->MenuItem("languageMenu")->text(), "&Language / Sprache");
  EXPECT_EQ(window->MenuItem("quit")->shortcut().toString(QKeySequence::NativeText), "Ctrl+X");
  EXPECT_TRUE(window->StatusCaption().startsWith("                              Game 1207/1("))
      << window->StatusCaption().toStdString();
  EXPECT_TRUE(window->rulesText()->toPlainText().contains("OBJECT"));
  EXPECT_EQ(window->numberPanel()->okButton->text(), "OK");
  EXPECT_EQ(window->numberPanel()->cancelButton->text(), "Cancel");
  ClickBarItem("info");
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].title, "Information");
  EXPECT_EQ(dialogs.boxes[0].text, "Große Zeilade for Windows \r\nVersion 2004-07-13");
  // Every text but those that read the same in both languages changed, and
  // back in German each is what it was.
  const QStringList english = ShownTexts(*window);
  // Entries have the form name=text as ShownTexts builds them, except for the panel's button,
  // which is listed by its text alone.
  const QStringList alike = {
      "german=&Deutsch", "english=&English", "spacer=  ", "info=&Info", "fullScreen=", "OK"};
  // The loop below uses one index for both lists, so a differing length has to stop the test here.
  ASSERT_EQ(english.size(), german.size());
  for (qsizetype i = 0; i < german.size(); ++i)
    if (!alike.contains(german[i])) {
      EXPECT_NE(english[i], german[i]);
    }
  window->MenuItem("german")->trigger();
  EXPECT_EQ(settings.language(), "de");
  // The whole list is compared, including the caption of the move made before the first switch.
  EXPECT_EQ(ShownTexts(*window), german);
  EXPECT_EQ(window->MenuItem("quit")->shortcut().toString(QKeySequence::NativeText), "Strg+X");
  EXPECT_EQ(StartLanguage(settings), Language::German);

  // Captions made after the switch are English too.
  window->MenuItem("english")->trigger();
  TypeKey('Z');
  EXPECT_TRUE(Caption().starts_with("                  Game 1207/")) << Caption();
}

// What the file layer reports is worded by the window, so it follows the
// language too: the open dialog's filter, a missing file, a file that is
// no record.
TEST_F(LanguageWindow, FileTroubleIsToldInTheChosenLanguage) {
  const QTemporaryDir folder;
  const std::string notARecord = folder.filePath(QStringLiteral("notes.txt")).toStdString();
  QFile notes(QString::fromStdString(notARecord));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("shopping list\n");
  notes.close();

  window->MenuItem("english")->trigger();
  // The fake dialogs record the filter, and no message box comes of it: the three boxes counted
  // below all stem from the OpenRecordFile calls, two in English and one in German.
  window->OpenRecord();
  EXPECT_EQ(dialogs.openFilters, std::vector<std::string>{"Zeilade files|*.zld"});
  window->OpenRecordFile("missing/NR000001.ZLD");
  window->OpenRecordFile(notARecord);
  window->MenuItem("german")->trigger();
  window->OpenRecordFile("missing/NR000001.ZLD");
  ASSERT_EQ(dialogs.boxes.size(), 3u);
  EXPECT_EQ(dialogs.boxes[0].text,
            "The file \"missing/NR000001.ZLD\" cannot be opened. File or folder not found.");
  EXPECT_EQ(dialogs.boxes[1].text, "The file \"" + notARecord +
                                       "\" is not a game record: its first line does not begin "
                                       "with \"Nr. \".");
  EXPECT_EQ(dialogs.boxes[2].text,
            "Die Datei \"missing/NR000001.ZLD\" kann nicht geöffnet werden. Datei oder Ordner "
            "nicht gefunden.");
}

TEST_F(LanguageWindow, EnglishRulesAreShapedAndFitLikeTheGerman) {
  window->MenuItem("english")->trigger();
  // The text is shown before it is measured, so that its viewport has the width the reader sees.
  window->ShowRules();
  // RulesText takes no language and answers in the current one, so it is read after the switch.
  const QStringList lines = RulesText();
  EXPECT_EQ(lines.front(), "  GROSSE ZEILADE");
  EXPECT_EQ(window->rulesText()->toPlainText(), lines.join('\n'));
  const QFontMetrics metrics(window->rulesText()->font());
  for (const QString& line : lines) {
    EXPECT_TRUE(line.isEmpty() || line.startsWith("  ")) << line.toStdString();
    EXPECT_LE(line.size(), 105) << line.toStdString();
    EXPECT_LT(metrics.horizontalAdvance(line), window->rulesText()->viewport()->width())
        << line.toStdString();
  }
}

TEST(LanguageStart, AnEnglishEnvironmentStartsEnglishUntilTheRecordedChoice) {
  const EnglishEnvironment environment;
  QTemporaryDir folder;
  Settings settings(folder.filePath(QStringLiteral("settings.conf")));
  FakeClock clock;
  // The start game's number is made from the clock: 12:07 gives 1207.
  clock.SetTime(12, 7, 30);
  FakeDialogs dialogs;
  FakeEventPump pump;
  FakeTimer timer;
  // Each pass builds a new window because the language is read at start. The empty string stands
  // for no saved choice and writes nothing, so the first window follows LANG; the second finds
  // \"de\" in the same settings and starts in German.
  for (const char* saved : {"", "de"}) {
    if (*saved) settings.SetLanguage(QString::fromLatin1(saved));
    // The window gets pointers to the fakes and the settings, which are declared outside the loop
    // and so outlive both windows.
    MainWindow window(Desktop{&clock, &dialogs, &pump, &timer, &settings});
    const bool english = !*saved;
    EXPECT_EQ(window.language(), english ? Language::English : Language::German) << saved;
    EXPECT_EQ(window.MenuItem("gameMenu")->text(), english ? "&Game" : "&Spiel") << saved;
    EXPECT_EQ(window.StatusCaption(), english ? "                     Game No. 1207"
                                              : "                     Spiel-Nr. 1207")
        << saved;
  }
  EXPECT_EQ(settings.language(), "de") << "a start from the environment records no choice";
}

}  // namespace
}  // namespace zeilade
