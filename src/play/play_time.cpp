#include "play/play_time.h"

#include <utility>

namespace zeilade {

PlayTime::PlayTime(GameSession& session, std::function<std::int64_t()> now)
    : session_(session), now_(std::move(now)) {
  runningSince_ = now_();
  session_.AddObserver(*this);
}

PlayTime::~PlayTime() {
  session_.RemoveObserver(*this);
}

void PlayTime::SetPaused(bool paused) {
  if (paused == paused_) return;
  if (Running()) played_ += now_() - runningSince_;
  paused_ = paused;
  if (Running()) runningSince_ = now_();
}

std::int64_t PlayTime::Seconds() const {
  const std::int64_t played = played_ + (Running() ? now_() - runningSince_ : 0);
  return played / 1000;
}

void PlayTime::StartAnew() {
  played_ = 0;
  finished_ = false;
  runningSince_ = now_();
}

void PlayTime::OnDealt(const DealResult& deal) {
  if (deal.kind != DealKind::Restart) {
    StartAnew();
    return;
  }
  // The same game from its start: the time runs on, also after a win.
  if (finished_) {
    finished_ = false;
    if (Running()) runningSince_ = now_();
  }
}

void PlayTime::OnFinished(const MoveResult&) {
  if (Running()) played_ += now_() - runningSince_;
  finished_ = true;
}

void PlayTime::OnUndone(const StepResult&) {
  // A won game taken back is played on.
  if (finished_) {
    finished_ = false;
    if (Running()) runningSince_ = now_();
  }
}

}  // namespace zeilade
