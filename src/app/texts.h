#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/card_texts.h"
#include "files/file_error.h"
#include "model/card.h"
#include "model/daily_deal.h"
#include "model/record_errors.h"
#include "verdict/verdict.h"

// Every text the window shows the player, built in one place each from what
// the session returns. The leading blanks of the captions push them away from
// the menu items and belong to the text.
namespace zeilade::texts {

// The catalogue's texts in the program's language: Qt Linguist's lookup,
// handed to the catalogue (catalogue/translation.h) as its translation.
std::string Translated(const char* context, const char* source, const char* disambiguation);

QString WindowTitle();
// The title while the game of that day is on the board:
// "   GROSSE ZEILADE – Spiel des Tages 31.12.2026".
QString WindowTitle(std::optional<CalendarDate> daily);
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
// The game kept at the last quit could not be resumed.
QString KeptGameNotResumed();
QString Finished();
// The closing box of the "Lösung?" run: " FERTIG! " when an attempt finished
// its game, otherwise "Max. 57, i.D. 31 (noch mal -> neues Spiel, neues
// Glück ...) " with the best and the average final cards in place.
QString SolverRunClosing(bool solved, int best, int average);
// The first record saved into the fallback folder because the working folder
// refused it with the system's error `refusal`.
QString RecordSavedInFallback(const std::string& workingFolder, int refusal,
                              const std::string& savedPath);
// The box when the hint finds no move.
QString NoMoveLeft();
// The box of "Statistik" when the statistics have stopped for this session.
QString StatisticsNotKept();
// The box when a choice of the player cannot be kept in the settings file
// at `path`.
QString SettingsNotKept(const QString& path);
// The status line's verdict on the position, in full: "Prüfe …", "Lösbar –
// Lösung mit 131 Zügen gefunden", "Nicht mehr lösbar – zuletzt lösbar nach
// Zug 12", ...; empty when switched off.
QString VerdictLineText(const Verdict& verdict);
// The line beside the verdict: "Züge: 12   Zeit: 3:05", either part left
// out when it is not shown; hours as "1:02:05".
QString MovesAndTime(std::optional<int> moves, std::optional<std::int64_t> seconds);
QString InfoTitle();
QString InfoText();
// The game-number panel: its caption, the field's label and the buttons.
QString NumberPanelTitle();
QString NumberPanelLabel();
QString CancelButton();
QString OkButton();
// A refused record or typed number, without the closing full stop.
QString RecordErrorText(const RecordError& error);
// The system's reason for an errno value: the usual ones in words, the
// rarest by their number alone.
QString SystemReason(int errorNumber);
// A file that could not be used: "Die Datei "NR001207.ZLD" kann nicht
// erstellt werden. Zugriff verweigert", without the closing full stop.
QString FileErrorText(const FileError& error);
// What the open dialog calls the record files: "Zeilade-Files".
QString RecordFilesFilterName();
// Inside a catch block: the error box's text for the failure being handled,
// with the closing full stop. Out of memory, a system error or anything
// unforeseen is told in words of our own, never in a library's English.
QString CurrentErrorBoxText();

// What a screen reader says of the board and its cells.
QString BoardName();
// "Pik Zehn"; an empty cell has no card name.
QString CardName(CardCode card);
// Whether a cell is framed: the chosen card or gap, or one that fits it.
using CellMark = catalogue::CellMark;
// "Reihe 3, Platz 5: Pik Zehn", "Reihe 3, Platz 6: Lücke", "Ass-Spalte,
// Reihe 2: leer", with ", gewählt" or ", passt" for a framed cell
// (catalogue/card_texts.h).
QString CellName(int col, int row, CardCode card, CellMark mark);
QString CellMarkName(CellMark mark);

}  // namespace zeilade::texts
