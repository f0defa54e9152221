#include "app/shown_key.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace zeilade {
namespace {

// A widget-context shortcut of a menu entry answers where the menu or its
// bar has the focus; there it is claimed back for the widget's own keys.
class KeyClaim final : public QObject {
 public:
  KeyClaim(QObject* parent, QKeyCombination key) : QObject(parent), key_(key) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      // With Shift too: a shortcut of a letter answers the capital as well.
      const auto* press = static_cast<QKeyEvent*>(event);
      const Qt::KeyboardModifiers others =
          press->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
      if (press->key() == key_.key() && others == key_.keyboardModifiers()) event->accept();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QKeyCombination key_;
};

}  // namespace

void ShowKeyOfEntry(QAction& entry, const QKeySequence& key) {
  entry.setShortcut(key);
  entry.setShortcutContext(Qt::WidgetShortcut);
  auto* claim = new KeyClaim(&entry, key[0]);
  for (QObject* shownIn : entry.associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(shownIn);
    if (!menu) continue;
    menu->installEventFilter(claim);
    for (QObject* bar : menu->menuAction()->associatedObjects())
      if (qobject_cast<QMenuBar*>(bar)) bar->installEventFilter(claim);
  }
}

}  // namespace zeilade
