/*
 * Builds each caption in a fixed 80-character buffer: the factories choose the blanks and the
 * wording, and the appenders write at length_ and advance it. What does not fit is left out, so no
 * write passes the end.
 */
#include "model/captions.h"

#include <algorithm>
#include <charconv>

namespace zeilade {

CaptionText CaptionText::GameNumber(std::uint16_t gameNumber) {
  CaptionText caption;
  caption.AppendBlanks(21);
  caption.Append("Spiel-Nr. ");
  caption.AppendNumber(gameNumber);
  return caption;
}

CaptionText CaptionText::AfterMove(std::uint16_t gameNumber, int moveNumber, int progress) {
  return Move(30, gameNumber, moveNumber, progress);
}

CaptionText CaptionText::AfterUndo(std::uint16_t gameNumber, int moveIndex, int progress) {
  return Move(18, gameNumber, moveIndex, progress);
}

CaptionText CaptionText::Move(int blanks, std::uint16_t gameNumber, int moveNumber, int progress) {
  CaptionText caption;
  caption.AppendBlanks(blanks);
  caption.Append("Spiel ");
  caption.AppendNumber(gameNumber);
  caption.Append("/");
  caption.AppendNumber(moveNumber);
  caption.Append("(");
  caption.AppendNumber(progress);
  caption.Append(")");
  return caption;
}

void CaptionText::Append(std::string_view text) {
  // Clamps to the room left, so a long text is cut; with 75 characters held, only 5 more go in.
  const std::size_t n = std::min(text.size(), buffer_.size() - length_);
  text.copy(buffer_.data() + length_, n);
  length_ += n;
}

void CaptionText::AppendNumber(long value) {
  auto [end, ec] = std::to_chars(buffer_.data() + length_, buffer_.data() + buffer_.size(), value);
  // When the digits do not fit, length_ stays put, so the number is dropped whole instead of
  // showing a wrong, shortened one.
  if (ec == std::errc()) length_ = static_cast<std::size_t>(end - buffer_.data());
}

void CaptionText::AppendBlanks(int count) {
  for (int i = 0; i < count && length_ < buffer_.size(); ++i) buffer_[length_++] = ' ';
}

}  // namespace zeilade
