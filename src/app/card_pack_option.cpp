/*
 * Ties a checkable menu entry to the board's card pack and to the stored setting, in both
 * directions.
 */
#include "app/card_pack_option.h"

#include <QAction>

#include "app/settings.h"
#include "view/board_view.h"

namespace zeilade {

CardPackOption::CardPackOption(QAction& entry, BoardView& view, Settings& settings)
    : QObject(&entry), view_(view), settings_(settings) {
  entry.setCheckable(true);
  entry.setChecked(settings_.fourColourPack());
  view_.SetCardPack(entry.isChecked() ? CardPack::FourColour : CardPack::Standard);
  // Connected only after setChecked, so restoring the kept choice does not write it back.
  connect(&entry, &QAction::toggled, this, [this](bool on) { Apply(on); });
}

void CardPackOption::Apply(bool fourColour) {
  view_.SetCardPack(fourColour ? CardPack::FourColour : CardPack::Standard);
  settings_.SetFourColourPack(fourColour);
}

}  // namespace zeilade
