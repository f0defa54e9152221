#pragma once

#include <QObject>

class QPlainTextEdit;
class QPushButton;

namespace zeilade {

// The second page of the rules: the keys and the verdict line under the
// board, which the designed text does not name. It lies over the rules
// text, in its look, so whatever hides the rules hides it too; a button in
// the rules text's corner turns to it, one on it turns back, and a click on
// its text hides the rules as a click on theirs does. Each showing of the
// rules starts on their first page. Its words follow the program's
// language.
class KeysPage final : public QObject {
 public:
  explicit KeysPage(QPlainTextEdit& rules);

  QPlainTextEdit* page() const { return page_; }
  QPushButton* toKeys() const { return toKeys_; }
  QPushButton* toRules() const { return toRules_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void Follow();

  QPlainTextEdit& rules_;
  QPlainTextEdit* page_;
  QPushButton* toKeys_;
  QPushButton* toRules_;
};

// The page's lines, in the program's language: each that is not empty
// begins with two blanks, none is longer than 105 characters.
QStringList KeysPageText();

}  // namespace zeilade
