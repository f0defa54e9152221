#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zeilade {

// The texts of the status item, built in place so that a move costs no
// allocation. The leading blanks push the text away from the menu items.
class CaptionText {
 public:
  // "                     Spiel-Nr. 1437" after every new deal.
  static CaptionText GameNumber(std::uint16_t gameNumber);
  // "                              Spiel 1437/1(0)" after a move.
  static CaptionText AfterMove(std::uint16_t gameNumber, int moveNumber, int progress);
  // "                  Spiel 1437/3(12)" after a move taken back.
  static CaptionText AfterUndo(std::uint16_t gameNumber, int moveIndex, int progress);

  std::string_view view() const { return {buffer_.data(), length_}; }

 private:
  static CaptionText Move(int blanks, std::uint16_t gameNumber, int moveNumber, int progress);
  void Append(std::string_view text);
  void AppendNumber(long value);
  void AppendBlanks(int count);

  std::array<char, 80> buffer_{};
  std::size_t length_ = 0;
};

}  // namespace zeilade
