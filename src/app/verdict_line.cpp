#include "app/verdict_line.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "app/texts.h"
#include "model/game_session.h"

namespace zeilade {

VerdictLine::VerdictLine(QMainWindow& window, GameSession& session, Worker& worker,
                         VerdictOptions options)
    : session_(session), watch_(std::make_unique<VerdictWatch>(session, worker, options)) {
  label_ = new QLabel(window.statusBar());
  label_->setObjectName(QStringLiteral("verdictLine"));
  window.statusBar()->addWidget(label_, 1);
  window.statusBar()->setSizeGripEnabled(false);
  watch_->OnChange = [this](const Verdict& verdict) {
    shown_ = verdict;
    Retranslate();
  };
  session_.AddObserver(*watch_);
}

VerdictLine::~VerdictLine() {
  session_.RemoveObserver(*watch_);
}

void VerdictLine::Retranslate() {
  const QString text = texts::VerdictLineText(shown_);
  label_->setText(text);
  label_->setAccessibleName(text);
}

void VerdictLine::SetShown(bool on) {
  label_->setVisible(on);
  watch_->SetEnabled(on);
}

}  // namespace zeilade
