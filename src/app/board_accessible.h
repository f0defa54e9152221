#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

#include "app/texts.h"
#include "model/cell.h"

class QAction;
class QMenuBar;
class QWidget;

namespace zeilade {

// What a cell shows a sighted player: its card and its frame.
struct CellLook {
  CardCode card = kEmpty;
  texts::CellMark mark = texts::CellMark::None;
};

// Lets a screen reader read the board picture as a table of 8 rows and 14
// columns, one named cell each (row by row, the ace column first), and
// follow the keyboard's cursor. A child of the board picture: the
// accessibility factory finds it there, so it must exist before anything
// asks for the board's interface, which may be as soon as the picture is
// made. Until the window sets `look`, every cell reads empty.
class BoardReader final : public QObject {
  Q_OBJECT

 public:
  explicit BoardReader(QWidget* board);

  std::function<CellLook(Cell)> look;
  std::function<std::optional<Cell>()> cursor;

  QWidget* board() const;
  CellLook LookAt(Cell cell) const { return look ? look(cell) : CellLook{}; }

  // The cursor's cell has the focus now.
  void CursorMoved(Cell cell);
  // What the cells show has changed (their names and states).
  void CellChanged(Cell cell);
  void AllCellsChanged();

  // The index of a cell among the board's children, and back.
  static int IndexOf(Cell cell);
  static Cell CellAt(int index);
};

// Makes Qt ask BoardReader for the interface of any widget that has one.
// Installing it again does nothing.
void InstallBoardAccessibility();

// A menu bar item's caption has changed: screen readers hear the new one.
void AnnounceCaption(QMenuBar* bar, QAction* item);

}  // namespace zeilade
