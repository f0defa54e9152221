/*
 * Words a verdict for the status bar and keeps the last one, so a change of language can word it
 * again without a new search.
 */
#include "app/verdict_line.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "app/texts.h"

namespace zeilade {

VerdictLine::VerdictLine(QMainWindow& window, VerdictWatch& watch) : watch_(watch) {
  label_ = new QLabel(window.statusBar());
  label_->setObjectName(QStringLiteral("verdictLine"));
  // The stretch of 1 gives the label the bar's spare width, so a long verdict has room.
  window.statusBar()->addWidget(label_, 1);
  window.statusBar()->setSizeGripEnabled(false);
}

void VerdictLine::Show(const Verdict& verdict) {
  shown_ = verdict;
  Retranslate();
}

void VerdictLine::Retranslate() {
  const QString text = texts::VerdictLineText(shown_);
  label_->setText(text);
  label_->setAccessibleName(text);
}

void VerdictLine::SetShown(bool on) {
  label_->setVisible(on);
  watch_.SetEnabled(on);
}

}  // namespace zeilade
