#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace zeilade {

// Records every sound and box instead of showing it; the open dialog answers
// from a script (nothing scripted means "cancelled").
class FakeDialogs final : public Dialogs {
 public:
  enum class Kind { Notice, Info, Error };
  struct Box {
    Kind kind;
    std::string title;
    std::string text;
    int beepsBefore;  // beeps heard before this box was shown
  };

  int beeps = 0;
  std::vector<Box> boxes;
  std::deque<std::optional<std::string>> openAnswers;
  std::vector<std::string> openFilters;  // "name|pattern" of each open dialog shown
  std::vector<std::string> openFolders;  // the folder each open dialog started in
  // Runs while a box is "open", as the event loop of a real modal box would.
  std::function<void()> whileBoxOpen;

  void Beep() override { ++beeps; }
  void Notify(std::string_view text) override { Show(Kind::Notice, "", text); }
  void InfoBox(std::string_view title, std::string_view text) override {
    Show(Kind::Info, title, text);
  }
  void ErrorBox(std::string_view text) override { Show(Kind::Error, "", text); }
  std::optional<std::string> ChooseFileToOpen(std::string_view filterName, std::string_view pattern,
                                              const std::string& startFolder) override {
    openFilters.push_back(std::string(filterName) + "|" + std::string(pattern));
    openFolders.push_back(startFolder);
    if (openAnswers.empty()) return std::nullopt;
    auto answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
  }

  std::vector<std::string> Texts(Kind kind) const {
    std::vector<std::string> texts;
    for (const Box& box : boxes)
      if (box.kind == kind) texts.push_back(box.text);
    return texts;
  }

 private:
  void Show(Kind kind, std::string_view title, std::string_view text) {
    boxes.push_back({kind, std::string(title), std::string(text), beeps});
    if (whileBoxOpen) whileBoxOpen();
  }
};

}  // namespace zeilade
