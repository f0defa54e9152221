#include "app/board_stage.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zeilade {

BoardStage::BoardStage(QWidget& client, std::vector<PictureElement*> pictures)
    : QObject(&client), client_(client), pictures_(std::move(pictures)) {
  client_.setMinimumSize(kDesignedClientWidth, kDesignedClientHeight);
  client_.installEventFilter(this);
  Follow();
}

void BoardStage::AddCompanion(QWidget& part) {
  companions_.push_back({&part, part.geometry()});
  Follow();
}

Placement BoardStage::PlacementFor(QSize client) {
  const double scale =
      std::clamp(std::min(static_cast<double>(client.width()) / kDesignedClientWidth,
                          static_cast<double>(client.height()) / kDesignedClientHeight),
                 1.0, kLargestBoardScale);
  return {scale, std::max(0.0, (client.width() - kDesignedClientWidth * scale) / 2),
          std::max(0.0, (client.height() - kDesignedClientHeight * scale) / 2)};
}

bool BoardStage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &client_ && event->type() == QEvent::Resize) Follow();
  return QObject::eventFilter(watched, event);
}

void BoardStage::Follow() {
  const Placement placement = PlacementFor(client_.size());
  for (PictureElement* picture : pictures_) picture->SetPlacement(placement);
  for (const Companion& companion : companions_) {
    const QPointF centre = QPointF(companion.designed.center()) * placement.scale +
                           QPointF(placement.left, placement.top);
    QRect moved = companion.designed;
    moved.moveCenter(centre.toPoint());
    companion.part->setGeometry(moved);
  }
}

}  // namespace zeilade
