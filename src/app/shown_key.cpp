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
  KeyClaim(QObject* parent, QKeySequence key) : QObject(parent), key_(std::move(key)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      auto* press = static_cast<QKeyEvent*>(event);
      if (QKeySequence(press->keyCombination()) == key_) event->accept();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QKeySequence key_;
};

}  // namespace

void ShowKeyOfEntry(QAction& entry, const QKeySequence& key) {
  entry.setShortcut(key);
  entry.setShortcutContext(Qt::WidgetShortcut);
  auto* claim = new KeyClaim(&entry, key);
  for (QObject* shownIn : entry.associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(shownIn);
    if (!menu) continue;
    menu->installEventFilter(claim);
    for (QObject* bar : menu->menuAction()->associatedObjects())
      if (qobject_cast<QMenuBar*>(bar)) bar->installEventFilter(claim);
  }
}

}  // namespace zeilade
