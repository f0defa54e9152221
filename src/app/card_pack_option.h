#pragma once

#include <QObject>

class QAction;

namespace zeilade {

class BoardView;
class Settings;

// "Vierfarbiges Blatt": the menu entry turns the four-colour pack on and
// off. The board shows the choice at once, and it is kept for the next run.
class CardPackOption final : public QObject {
 public:
  // Makes the entry checkable and shows the kept choice on the board.
  CardPackOption(QAction& entry, BoardView& view, Settings& settings);

 private:
  void Apply(bool fourColour);

  BoardView& view_;
  Settings& settings_;
};

}  // namespace zeilade
