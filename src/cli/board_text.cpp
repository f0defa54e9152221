/*
 * Writes a board to a stream in two forms, bare hex codes or a labelled table of cards. Both walk
 * row by row through Board::at, which takes the column first and counts from 1.
 */
#include "cli/board_text.h"

#include <cstdio>
#include <string>

#include "catalogue/card_texts.h"

namespace zeilade::cli {
namespace {

constexpr int kCellWidth = 4;  // one blank apart, "10♥" the widest card

// Right-aligns text that takes `width` terminal columns.
void WritePadded(std::ostream& out, const std::string& text, int width) {
  // The width is passed in because bytes mislead: "10♥" has 5 bytes but 3 columns, so it gets one
  // blank. `width` must not exceed kCellWidth, or the negative difference becomes a huge count.
  out << std::string(static_cast<std::size_t>(kCellWidth - width), ' ') << text;
}

}  // namespace

void WriteBoardHex(const Board& board, std::ostream& out) {
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) {
      // Two digits and the terminator.
      char cell[3];
      std::snprintf(cell, sizeof cell, "%02X", board.at(col, row));
      if (col > 1) out << ' ';
      out << cell;
    }
    out << '\n';
  }
}

void WriteBoardCards(const Board& board, std::ostream& out) {
  out << "Reihe";
  for (int col = 1; col <= kColumns; ++col) {
    const std::string number = std::to_string(col);
    WritePadded(out, number, static_cast<int>(number.size()));
  }
  out << '\n';
  for (int row = 1; row <= kRows; ++row) {
    const std::string label = std::to_string(row);
    // 5 is the length of "Reihe", which keeps the cells under their column numbers.
    out << std::string(5 - label.size(), ' ') << label;
    for (int col = 1; col <= kColumns; ++col) {
      const CardCode card = board.at(col, row);
      WritePadded(out, catalogue::CardShort(card), catalogue::CardShortWidth(card));
    }
    out << '\n';
  }
  out << "\u2663 Kreuz, \u2660 Pik, \u2665 Herz, \u2666 Karo; A Ass, K König, D Dame, B Bube;"
         " -- leerer Platz; Spalte 1 ist die Asspalte\n";
}

}  // namespace zeilade::cli
