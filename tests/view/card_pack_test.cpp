// The four-colour pack: the same card pictures in other suit colours.
#include <QColor>
#include <QImage>
#include <cmath>

#include "assets/blank_clubs.xpm"
#include "assets/blank_clubs_2x.xpm"
#include "assets/blank_diamonds.xpm"
#include "assets/blank_diamonds_2x.xpm"
#include "assets/four_colour_clubs.xpm"
#include "assets/four_colour_clubs_2x.xpm"
#include "assets/four_colour_diamonds.xpm"
#include "assets/four_colour_diamonds_2x.xpm"
#include "view/view_fixture.h"

namespace zeilade::testing {
namespace {

struct PackedBlank {
  const char* what;
  XpmData standard;
  XpmData fourColour;
  QColor standardSuit;
  QColor fourColourSuit;
};

const PackedBlank kBlanks[] = {
    {"clubs", blank_clubs_xpm, four_colour_clubs_xpm, QColor(0, 0, 0), QColor(0, 158, 115)},
    {"clubs 2x", blank_clubs_2x_xpm, four_colour_clubs_2x_xpm, QColor(0, 0, 0),
     QColor(0, 158, 115)},
    {"diamonds", blank_diamonds_xpm, four_colour_diamonds_xpm, QColor(255, 0, 0),
     QColor(0, 0, 255)},
    {"diamonds 2x", blank_diamonds_2x_xpm, four_colour_diamonds_2x_xpm, QColor(255, 0, 0),
     QColor(0, 0, 255)},
};

// How far a pixel is from white towards the suit colour (0 white, 1 the
// colour), or a negative number when it is no mix of the two.
double Tint(QRgb pixel, const QColor& suit) {
  const int channels[3][2] = {
      {qRed(pixel), suit.red()}, {qGreen(pixel), suit.green()}, {qBlue(pixel), suit.blue()}};
  double along = 0, length = 0;
  for (const auto& [value, colour] : channels) {
    along += (255.0 - value) * (255.0 - colour);
    length += (255.0 - colour) * (255.0 - colour);
  }
  const double tint = along / length;
  for (const auto& [value, colour] : channels) {
    if (std::abs(value - (255 - tint * (255 - colour))) > 1.0) return -1;
  }
  return tint;
}

// Every pixel that differs is the same mix of white and the suit colour in
// both pictures: the suit symbol and its smoothed edge, nothing else.
TEST(CardPack, FourColourBlanksDifferFromTheStandardOnesOnlyInTheSuitColour) {
  for (const PackedBlank& blank : kBlanks) {
    SCOPED_TRACE(blank.what);
    const QImage standard = QImage(blank.standard).convertToFormat(QImage::Format_RGB32);
    const QImage four = QImage(blank.fourColour).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(standard.size(), four.size());
    int differing = 0;
    for (int y = 0; y < standard.height(); ++y) {
      for (int x = 0; x < standard.width(); ++x) {
        const QRgb was = standard.pixel(x, y), is = four.pixel(x, y);
        if (was == is) continue;
        ++differing;
        const double tint = Tint(was, blank.standardSuit);
        ASSERT_GT(tint, 0.0) << "pixel " << x << "," << y;
        ASSERT_NEAR(Tint(is, blank.fourColourSuit), tint, 1.5 / 255) << "pixel " << x << "," << y;
      }
    }
    EXPECT_GT(differing, standard.width() * standard.height() / 20);
  }
}

class CardPackBoard : public ViewFixture {};

// Only cards of clubs and diamonds change, on the board and in flight, and
// the standard pack paints the board as it was.
TEST_F(CardPackBoard, ChangesOnlyClubsAndDiamondsAndComesBackExactly) {
  PaintOrderedBoard();
  FlyCard(3, 4, 1, 4);  // a diamond, in flight while the timer is not ticked
  const QImage standard = Picture();
  const QImage standardFlying = flyingCard.surface.Image();

  view.SetCardPack(CardPack::FourColour);
  const QImage four = Picture();
  for (int col = 1; col <= kColumns; ++col) {
    for (int row = 1; row <= kRows; ++row) {
      const CardCode card = board.at(col, row);
      const bool shown = col != kAceColumn && !(col == 3 && row == 4);
      const bool recoloured = shown && card != kEmpty && (card & (kClubs | kDiamonds));
      const QRect cell(ColX(col), RowY(row), kCardPictureWidth, kCardPictureHeight);
      EXPECT_EQ(standard.copy(cell) != four.copy(cell), recoloured) << col << "," << row;
    }
  }
  EXPECT_NE(flyingCard.surface.Image(), standardFlying);

  view.SetCardPack(CardPack::Standard);
  EXPECT_EQ(Picture(), standard);
  EXPECT_EQ(flyingCard.surface.Image(), standardFlying);
}

}  // namespace
}  // namespace zeilade::testing
