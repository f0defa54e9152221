#pragma once

#include <QKeySequence>

class QAction;

namespace zeilade {

// Gives a menu entry a key (one key, with or without modifiers) that its menu shows but that never
// runs it as a shortcut: the key stays a typed key of whatever has the focus (the window's own key
// handler, a text field), and in the open menu or the menu bar it is their letter as before. The
// entry must be in its menu, and the menu in the bar, already.
void ShowKeyOfEntry(QAction& entry, const QKeySequence& key);

}  // namespace zeilade
