/*
 * Brings pictures and companion parts into line with the client area's size. Construction, a newly
 * added companion and a resize of the client all end in Follow, which asks PlacementFor for one
 * scale and origin and applies them to everything. Companions are recomputed from their designed
 * rectangle, not from where they last stood, so rounding never adds up over many resizes.
 */
#include "app/board_stage.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "view/geometry.h"

namespace zeilade {

BoardStage::BoardStage(QWidget& client, std::vector<PictureElement*> pictures)
    : QObject(&client), client_(client), pictures_(std::move(pictures)) {
  client_.setMinimumSize(kDesignedClientWidth, kDesignedClientHeight);
  client_.installEventFilter(this);
  Follow();
}

void BoardStage::AddCompanion(QWidget& part) {
  // The part must still stand at its designed place here, since its present geometry becomes the
  // base of every later move.
  companions_.push_back({&part, part.geometry()});
  Follow();
}

Placement BoardStage::PlacementFor(QSize client) {
  const double width = client.width(), height = client.height();
  // Below the designed size the scale stays 1 and the origin 0, so the board is cut off, not
  // shrunk.
  const double scale =
      std::clamp(std::min(width / kDesignedClientWidth, height / kDesignedClientHeight), 1.0,
                 kLargestBoardScale);
  // The designed area as one, centred: the board at its left, with the
  // designed green to its right and below it.
  const double designedLeft = std::max(0.0, (width - kDesignedClientWidth * scale) / 2);
  const double designedTop = std::max(0.0, (height - kDesignedClientHeight * scale) / 2);
  // The board picture alone in the middle of the client area.
  const double centredLeft = (width - kBoardPictureWidth * scale) / 2 - kBoardPictureLeft * scale;
  const double centredTop = (height - kBoardPictureHeight * scale) / 2 - kBoardPictureTop * scale;
  const double growth =
      std::max(width / kDesignedClientWidth, height / kDesignedClientHeight) - 1.0;
  // A client of 1726 by 629 keeps scale 1, but its growth of 1.0 clamps to 1 and centres the board
  // fully.
  const double toCentre = std::clamp(growth / kGrowthToCentre, 0.0, 1.0);
  return {scale, designedLeft + toCentre * (centredLeft - designedLeft),
          designedTop + toCentre * (centredTop - designedTop)};
}

bool BoardStage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &client_ && event->type() == QEvent::Resize) Follow();
  return QObject::eventFilter(watched, event);
}

void BoardStage::Follow() {
  const Placement placement = PlacementFor(client_.size());
  for (PictureElement* picture : pictures_) picture->SetPlacement(placement);
  for (const Companion& companion : companions_) {
    // Only the centre is scaled: (100, 50) at scale 2 and origin (10, 0) lands on (210, 100).
    const QPointF centre = QPointF(companion.designed.center()) * placement.scale +
                           QPointF(placement.left, placement.top);
    QRect moved = companion.designed;
    moved.moveCenter(centre.toPoint());
    companion.part->setGeometry(moved);
  }
}

}  // namespace zeilade
