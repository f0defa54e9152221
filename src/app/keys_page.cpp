/*
 * Builds a second page of text that lies over the rules text as its child and swaps with it
 * through two corner buttons. The constructor makes the widgets, hooks into the rules' events,
 * then fills in the words and lays everything out. From then on the event filter drives it: a
 * resize lays it out again, a language change refills it, and each showing of the rules puts the
 * page away.
 */
#include "app/keys_page.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace zeilade {
namespace {

// Only marked for translation here; the lookup happens in KeysPageText. The context "rules" must
// be the same in both places, and the German text is itself the lookup key, so an edit here needs
// its translation entry changed too.
constexpr char kKeys[] = QT_TRANSLATE_NOOP(
    "rules",
    "  TASTEN\n"
    "\n"
    "  T: Tipp, der Zug, den das Programm vorschlägt. V: vor, den zurückgenommenen Zug wieder "
    "ausführen.\n"
    "  Z: Zug zurück, wie die rechte Maustaste neben dem Feld.\n"
    "  L: Lösungszug, der nächste Zug der Lösung, die das Programm gefunden hat.\n"
    "  Rücktaste: zurück zum letzten lösbaren Stand dieses Spiels.\n"
    "  Pfeiltasten: eine Markierung über das Feld bewegen; Pos1 und Ende springen an den Anfang "
    "und das\n"
    "  Ende der Reihe, Bild auf und Bild ab nach oben und unten in der Spalte. Eingabe oder "
    "Leertaste\n"
    "  wählen das markierte Feld wie ein Klick; F füllt die markierte Lücke mit der ersten "
    "passenden Karte.\n"
    "  Strg+N: Neues Spiel. Strg+X: Beenden. F11: Vollbild an und aus. Esc: das Fenster "
    "verkleinern.\n"
    "\n"
    "  LÖSBARKEIT\n"
    "  Die Zeile unter dem Feld sagt, ob der Stand auf dem Feld noch gewonnen werden kann: "
    "\"Prüfe …\",\n"
    "  solange das Programm sucht, dann etwa \"Lösbar – Lösung mit 131 Zügen gefunden\" (L spielt "
    "sie Zug\n"
    "  für Zug) oder \"Nicht mehr lösbar – zuletzt lösbar nach Zug 12\" (die Rücktaste führt "
    "dorthin\n"
    "  zurück). Unter Optionen / Lösbarkeit anzeigen lässt sich die Zeile abschalten.");

}  // namespace

QStringList KeysPageText() {
  return QCoreApplication::translate("rules", kKeys).split(QLatin1Char('\n'));
}

// Qt's parent links own everything: the rules own this object, the page and toKeys_, and the page
// owns toRules_, which therefore hides with it. page_ must stay declared before toRules_, whose
// parent it is.
KeysPage::KeysPage(QPlainTextEdit& rules)
    : QObject(&rules),
      rules_(rules),
      page_(new QPlainTextEdit(&rules)),
      toKeys_(new QPushButton(&rules)),
      toRules_(new QPushButton(page_)) {
  page_->setObjectName(QStringLiteral("keysPage"));
  toKeys_->setObjectName(QStringLiteral("toKeysPage"));
  toRules_->setObjectName(QStringLiteral("toRulesPage"));
  page_->setReadOnly(true);
  page_->setLineWrapMode(QPlainTextEdit::NoWrap);
  page_->setContextMenuPolicy(Qt::NoContextMenu);
  page_->setFont(rules.font());
  page_->setPalette(rules.palette());
  page_->hide();
  for (QPushButton* button : {toKeys_, toRules_}) button->setFont(rules.font());
  connect(toKeys_, &QPushButton::clicked, this, [this] {
    page_->show();
    // Follow has raised the sibling toKeys_, which would otherwise stay on top of the page.
    page_->raise();
  });
  connect(toRules_, &QPushButton::clicked, this, [this] { page_->hide(); });
  rules.installEventFilter(this);
  // A text edit's mouse events arrive at its viewport, not at the edit itself.
  page_->viewport()->installEventFilter(this);
  Fill();
  Follow();
}

bool KeysPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &rules_) {
    if (event->type() == QEvent::Resize) Follow();
    if (event->type() == QEvent::Show) page_->hide();
    if (event->type() == QEvent::LanguageChange) Fill();
  }
  if (watched == page_->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // Hiding the parent takes the page along; the next Show event then hides the page itself.
    rules_.hide();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void KeysPage::Fill() {
  page_->clear();
  for (const QString& line : KeysPageText()) page_->appendPlainText(line);
  page_->moveCursor(QTextCursor::Start);
  toKeys_->setText(QCoreApplication::translate("rules", "Tasten und Lösbarkeit ›"));
  toRules_->setText(QCoreApplication::translate("rules", "‹ Regeln"));
  Follow();
}

// With rules 800 wide, a button 150 wide and a visible scroll bar of 16, x is 800 - 150 - 12 - 16
// = 622.
void KeysPage::Follow() {
  page_->setGeometry(rules_.rect());
  // In the bottom right corner, clear of the text and its scroll bar.
  constexpr int kMargin = 12;
  for (QPushButton* button : {toKeys_, toRules_}) {
    button->adjustSize();
    const QWidget* over = button == toKeys_ ? static_cast<QWidget*>(&rules_) : page_;
    const int scrollBar =
        rules_.verticalScrollBar()->isVisible() ? rules_.verticalScrollBar()->width() : 0;
    button->move(over->width() - button->width() - kMargin - scrollBar,
                 over->height() - button->height() - kMargin);
    button->raise();
  }
}

}  // namespace zeilade
