#pragma once

#include <QString>
#include <cstdint>

#include "model/record_errors.h"
#include "verdict/verdict.h"

// Every text the window shows the player, built in one place each from what
// the session returns. The leading blanks of the captions push them away from
// the menu items and belong to the text.
namespace zeilade::texts {

QString WindowTitle();
// The caption of the menu or menu entry with the object name `item`, in the
// program's language; a null string for a name that has none.
QString MenuCaption(const char* item);
// "                     Spiel-Nr. 1437" after every deal.
QString CaptionAfterDeal(std::uint16_t gameNumber);
// "                              Spiel 1437/1(0)": the move's number and the
// cards in place before it.
QString CaptionAfterMove(std::uint16_t gameNumber, int moveNumber, int progressBefore);
// "                  Spiel 1437/3(12)": the history's cursor and the cards in
// place after the step back.
QString CaptionAfterUndo(std::uint16_t gameNumber, int cursor, int progress);
// The box after the move that finished the game.
QString Finished();
// The box when the hint finds no move.
QString NoMoveLeft();
// The status line's verdict on the position, in full: "Prüfe …", "Lösbar –
// Lösung mit 131 Zügen gefunden", "Nicht mehr lösbar – zuletzt lösbar nach
// Zug 12", ...; empty when switched off.
QString VerdictLineText(const Verdict& verdict);
QString InfoTitle();
QString InfoText();
// A refused record or typed number, without the closing full stop.
QString RecordErrorText(const RecordError& error);
// Inside a catch block: the error box's text for the failure being handled.
// A refused record or number in the window's words, anything else as the
// file layer tells it (files/failure_text.h), with the closing full stop.
QString CurrentErrorBoxText();

}  // namespace zeilade::texts
