#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

#include "platform/picture/picture_element.h"

class QWidget;

namespace zeilade {

// The client area the window was designed for; it is also the least it gets.
inline constexpr int kDesignedClientWidth = 863;
inline constexpr int kDesignedClientHeight = 629;
// The board grows no further, whatever size the window is given: eight
// times the designed size fills a screen of 7680 x 4320 pixels, and the
// board's picture then holds 83 MB (on a screen of pixel ratio 1), where a
// window of 100000 pixels would want gigabytes.
inline constexpr double kLargestBoardScale = 8.0;

// How much larger than designed a window is (along its more grown side)
// when the board stands in its middle: the board moves there by degrees.
inline constexpr double kGrowthToCentre = 0.1;

// Grows the board with the window. The designed client area, with the board
// where it stands in it, is scaled as one to the largest size that fits the
// client area, keeping its proportions, up to kLargestBoardScale. As the
// window grows, the board moves from its designed place (at the left of the
// area, the area centred) to the middle of the client area, which it
// reaches a tenth larger than designed; at the designed size and below,
// nothing moves. The pictures are placed by that scale (they draw
// themselves sharp at it); other parts keep their size and move along, so
// that their centre stays over the same spot of the board.
class BoardStage final : public QObject {
 public:
  // Follows every change of the client's size from now on.
  BoardStage(QWidget& client, std::vector<PictureElement*> pictures);

  // A part that moves with the board, from its present (designed) place.
  void AddCompanion(QWidget& part);

  // Where the designed client area shows in a client area of that size:
  // its scale and the place of its top-left corner.
  static Placement PlacementFor(QSize client);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Companion {
    QWidget* part;
    QRect designed;
  };
  void Follow();

  QWidget& client_;
  std::vector<PictureElement*> pictures_;
  std::vector<Companion> companions_;
};

}  // namespace zeilade
