/*
 * Presents the board picture to assistive tools as a table of cells. BoardFactory builds a
 * BoardTable for a widget that has a BoardReader as a direct child, and the table makes a
 * BoardCell when one is asked for. Cells keep only their position: each question about card, mark
 * or cursor goes through the table to the reader, so answers are current. News runs the other way,
 * as events sent for the widget with a child index. Both directions therefore rely on the same
 * numbering, that of IndexOf and CellAt.
 */
#include "app/board_accessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenuBar>
#include <QWidget>
#include <array>

#include "view/geometry.h"

namespace zeilade {
namespace {

constexpr int kCells = kColumns * kRows;

class BoardTable;

// One cell of the board: no object of its own, made and kept by the table.
class BoardCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  BoardCell(BoardTable* table, Cell cell) : table_(table), cell_(cell) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  // The cast to the exact base matters: the result travels as void*, and the second base lies at
  // another address than the object itself.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // Board cells count from 1, accessibility tables from 0: cell {1, 1} is column 0, row 0.
  int columnIndex() const override { return cell_.col - 1; }
  int rowIndex() const override { return cell_.row - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

  Cell cell() const { return cell_; }

 private:
  // Outlives the cell, because the table's destructor deletes the cells it registered.
  BoardTable* table_;
  Cell cell_;
};

// The board picture as a table; its cells are made when first asked for
// and live as long as the table.
class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  BoardTable(QWidget* board, BoardReader* reader)
      : QAccessibleWidget(board, QAccessible::Table), reader_(reader) {}
  // Qt's registry holds the cells, so they must be taken out of it here; they would otherwise stay
  // there with a dangling table_. An id of 0 marks a cell that nobody asked for.
  ~BoardTable() override {
    for (QAccessible::Id id : ids_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  // With the reader gone, a cell reads as empty instead of failing.
  CellLook LookAt(Cell cell) const { return reader_ ? reader_->LookAt(cell) : CellLook{}; }
  std::optional<Cell> Cursor() const {
    return reader_ && reader_->cursor ? reader_->cursor() : std::nullopt;
  }

  int childCount() const override { return kCells; }
  // Registers the cell at the first request and returns the same interface for that index
  // afterwards. Registration hands the new object to Qt, and only its id is kept here. An index
  // outside 0 to kCells - 1 gives null.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kCells) return nullptr;
    QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
    if (!id)
      id = QAccessible::registerAccessibleInterface(
          new BoardCell(const_cast<BoardTable*>(this), BoardReader::CellAt(index)));
    return QAccessible::accessibleInterface(id);
  }
  // The cast turns null and foreign interfaces into null, and the parent check rejects cells of
  // another table; both end as -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* cell = dynamic_cast<const BoardCell*>(child);
    return cell && cell->parent() == this ? BoardReader::IndexOf(cell->cell()) : -1;
  }
  // Tries the cells in index order and returns the first whose rectangle holds the point,
  // registering cells on the way as child() does.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int index = 0; index < kCells; ++index) {
      QAccessibleInterface* cell = child(index);
      if (cell->rect().contains(x, y)) return cell;
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const auto cursor = Cursor();
    return cursor ? child(BoardReader::IndexOf(*cursor)) : nullptr;
  }
  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? texts::BoardName() : QAccessibleWidget::text(type);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // The same numbering as IndexOf, from 0-based input: row 1, column 2 gives 1 * 14 + 2 = 16,
  // which CellAt turns into cell {3, 2}.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return nullptr;
    return child(row * kColumns + column);
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  // The selection is not stored: it is whatever cells the reader marks as Chosen now. The mark is
  // looked up before child() is called, so only chosen cells get registered.
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (int index = 0; index < kCells; ++index)
      if (LookAt(BoardReader::CellAt(index)).mark == texts::CellMark::Chosen)
        cells.append(child(index));
    return cells;
  }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  // Only single cells can be selected, and only by the game itself: rows and columns report no
  // selection, and requests to change one are refused with false.
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return kColumns; }
  int rowCount() const override { return kRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Turns null by itself when the reader is destroyed; LookAt and Cursor test for that.
  QPointer<BoardReader> reader_;
  // Zero means not registered yet. Mutable because the const child() fills it.
  mutable std::array<QAccessible::Id, kCells> ids_{};
};

bool BoardCell::isValid() const {
  return table_->isValid();
}
QWindow* BoardCell::window() const {
  return table_->window();
}
QAccessibleInterface* BoardCell::parent() const {
  return table_;
}
QAccessibleInterface* BoardCell::table() const {
  return table_;
}

QString BoardCell::text(QAccessible::Text type) const {
  const CellLook look = table_->LookAt(cell_);
  switch (type) {
    case QAccessible::Name:
      return texts::CellName(cell_.col, cell_.row, look.card, look.mark);
    case QAccessible::Description:
      return texts::CellMarkName(look.mark);
    default:
      return {};
  }
}

QRect BoardCell::rect() const {
  const QWidget* board = static_cast<QWidget*>(table_->object());
  const QPoint topLeft = board->mapToGlobal(QPoint(ColX(cell_.col), RowY(cell_.row)));
  return QRect(topLeft, QSize(kCardPictureWidth, kCardPictureHeight));
}

QAccessible::State BoardCell::state() const {
  QAccessible::State state;
  state.focusable = true;
  state.selectable = true;
  state.selected = isSelected();
  // An empty cursor equals no cell, so without a cursor no cell claims the focus.
  state.focused = table_->Cursor() == cell_;
  return state;
}

// The same test as in selectedCells, so a cell and its table agree on the selection.
bool BoardCell::isSelected() const {
  return table_->LookAt(cell_).mark == texts::CellMark::Chosen;
}

// Null tells Qt to look further for an interface. Only direct children are searched, so a window
// that merely contains the board is not taken for a table.
QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  auto* reader = widget->findChild<BoardReader*>(QString(), Qt::FindDirectChildrenOnly);
  return reader ? new BoardTable(widget, reader) : nullptr;
}

// Without an active assistive tool nothing is built or sent. The child index names the cell, which
// has no QObject to send an event for.
void SendChildEvent(QObject* object, QAccessible::Event type, int child) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(object, type);
  event.setChild(child);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

// Being the widget's child lets BoardFactory find the reader and ends its life with the widget.
BoardReader::BoardReader(QWidget* board) : QObject(board) {}

QWidget* BoardReader::board() const {
  return static_cast<QWidget*>(parent());
}

// Row by row from 0: cell {3, 2} gives (2 - 1) * 14 + (3 - 1) = 16. The cell must be on the board,
// as nothing is checked here.
int BoardReader::IndexOf(Cell cell) {
  return (cell.row - 1) * kColumns + (cell.col - 1);
}

Cell BoardReader::CellAt(int index) {
  return {index % kColumns + 1, index / kColumns + 1};
}

void BoardReader::CursorMoved(Cell cell) {
  SendChildEvent(board(), QAccessible::Focus, IndexOf(cell));
}

void BoardReader::CellChanged(Cell cell) {
  // An index from off the board could name a wrong cell: column 15 of row 1 would give 14, the
  // index of {1, 2}.
  if (!IsOnBoard(cell)) return;
  SendChildEvent(board(), QAccessible::NameChanged, IndexOf(cell));
}

void BoardReader::AllCellsChanged() {
  for (int index = 0; index < kCells; ++index)
    SendChildEvent(board(), QAccessible::NameChanged, index);
}

void InstallBoardAccessibility() {
  // Qt keeps a factory installed twice only once.
  QAccessible::installFactory(BoardFactory);
}

// A menu bar's accessible children follow the order of its actions, so the position serves as
// child index. An item that is not in the bar gives -1 and is not announced.
void AnnounceCaption(QMenuBar* bar, QAction* item) {
  const auto index = bar->actions().indexOf(item);
  if (index >= 0) SendChildEvent(bar, QAccessible::NameChanged, static_cast<int>(index));
}

}  // namespace zeilade
