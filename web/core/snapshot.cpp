/*
 * Writes a session as text and builds it back: a head line of five numbers, then the record's
 * lines. Resuming reads the head first, deals the record through TakeOverRecordLines and then
 * steps forward with Redo, so the session changes only once the whole text has parsed.
 */
#include "web/core/snapshot.h"

#include "files/text_lines.h"
#include "model/record_errors.h"
#include "model/record_parse.h"
#include "model/record_text.h"

namespace zeilade::web {

bool TakeOverRecordLines(GameSession& session, const std::vector<std::string>& lines) {
  const std::optional<ParsedRecord> parsed = ParseRecordLines(lines);
  if (!parsed) return false;
  session.DealForReplay(parsed->gameNumber, parsed->record);
  return true;
}

std::string SessionSnapshot(const GameSession& session, const ShownCaption& caption) {
  const std::vector<std::string> lines = RecordLines(session.gameNumber(), session.record());
  return std::to_string(session.history().Cursor()) + " " + std::to_string(caption.kind) + " " +
         std::to_string(caption.game) + " " + std::to_string(caption.number) + " " +
         std::to_string(caption.progress) + "\n" + JoinTextLines(lines);
}

std::optional<ShownCaption> ResumeSession(GameSession& session, std::string_view snapshot) {
  const std::size_t end = snapshot.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  int numbers[5] = {};
  std::string_view head = snapshot.substr(0, end);
  try {
    for (int& number : numbers) {
      const std::size_t blank = head.find(' ');
      number = StrToInt(head.substr(0, blank));
      head = blank == std::string_view::npos ? std::string_view() : head.substr(blank + 1);
    }
    // A sixth number would leave the head non-empty. The second number is the caption's kind and
    // has to be 0, 1 or 2.
    if (!head.empty() || numbers[1] < 0 || numbers[1] > 2) return std::nullopt;
    if (!TakeOverRecordLines(session, SplitTextLines(snapshot.substr(end + 1))))
      return std::nullopt;
  } catch (const RecordError&) {
    return std::nullopt;
  }
  // Ends at the kept cursor or when no move is left to redo, so a cursor beyond the record stops
  // at its last move.
  while (session.history().Cursor() < numbers[0] && session.Redo().moved) {
  }
  return ShownCaption{numbers[1], numbers[2], numbers[3], numbers[4]};
}

}  // namespace zeilade::web
