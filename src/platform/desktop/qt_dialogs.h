#pragma once

#include <QString>
#include <memory>

#include "platform/dialogs.h"

class QFileDialog;
class QWidget;

namespace zeilade {

// Modal message boxes, the warning sound and the open dialog on Qt widgets.
class QtDialogs final : public Dialogs {
 public:
  // Boxes are centred on parent and carry title (the program's title).
  QtDialogs(QWidget* parent, QString title) : parent_(parent), title_(std::move(title)) {}

  void Beep() override;
  void Notify(std::string_view text) override;
  void InfoBox(std::string_view title, std::string_view text) override;
  void ErrorBox(std::string_view text) override;
  std::optional<std::string> ChooseFileToOpen(std::string_view filterName, std::string_view pattern,
                                              const std::string& startFolder) override;

 private:
  QWidget* parent_;
  QString title_;
};

// "*.zld" as a pattern that matches the extension in any letter case, since
// the program writes upper-case names and Linux file systems tell case apart.
QString CaseInsensitivePattern(std::string_view pattern);

// The open dialog as ChooseFileToOpen shows it: Qt's own, German, with a
// type column wide enough for German file types.
inline constexpr int kTypeColumn = 2;
std::unique_ptr<QFileDialog> MakeOpenDialog(QWidget* parent, std::string_view filterName,
                                            std::string_view pattern,
                                            const std::string& startFolder = {});

}  // namespace zeilade
