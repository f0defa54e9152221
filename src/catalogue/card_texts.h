#pragma once

#include <string>

#include "catalogue/translation.h"
#include "model/card.h"

namespace zeilade::catalogue {

// Whether a code is one card: one suit bit and a rank from 2 to the ace.
bool IsCard(CardCode card);

// "Pik", "Karo": the suit's name; empty for a code that is no card.
std::string SuitName(CardCode card, Translate inLanguage = German);

// "Zehn", "Bube", "Ass": the rank in words; empty for a code that is no card.
std::string RankName(CardCode card, Translate inLanguage = German);

// "Pik Zehn", "Karo Zwei": what a screen reader says of a card; empty for a
// code that is no card.
std::string CardName(CardCode card, Translate inLanguage = German);

// "Herz 10", "Pik Bube", "Kreuz Ass": the ranks up to the ten by their
// number, for the command line's messages; "keine Karte" for a code that is
// no card.
std::string CardNameWithNumber(CardCode card, Translate inLanguage = German);

// "B♠", "10♥", "A♣": the rank as the board shows it and the suit's symbol,
// three terminal columns at most; "--" for a code that is no card.
std::string CardShort(CardCode card);

// How many terminal columns CardShort takes (the suit symbol is several bytes).
int CardShortWidth(CardCode card);

// Whether a cell is framed: the chosen card or gap, or one that fits it.
enum class CellMark { None, Chosen, Fits };

// "gewählt", "passt"; empty for an unframed cell.
std::string CellMarkName(CellMark mark, Translate inLanguage = German);

// What a screen reader says of a cell: "Reihe 3, Platz 5: Pik Zehn",
// "Reihe 3, Platz 6: Lücke", "Ass-Spalte, Reihe 2: leer", with ", gewählt"
// or ", passt" for a framed cell. Places count the field's columns from 1;
// column 1 is the ace column.
std::string CellName(int col, int row, CardCode card, CellMark mark, Translate inLanguage = German);

}  // namespace zeilade::catalogue
