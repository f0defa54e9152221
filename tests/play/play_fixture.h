#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/cell.h"
#include "platform/fake/fake_clock.h"
#include "play/game_play.h"
#include "record/temp_folder.h"
#include "selection/recording_frames.h"
#include "stats/statistics_keeper.h"
#include "support/recording_observer.h"
#include "view/frames.h"
#include "worker/held_worker.h"

namespace zeilade::testing {

class RecordingCursor final : public CursorPainter {
 public:
  void ShowCursor(Cell cell) override { shown = cell; }
  Cell shown;
};

// A game as a front end holds it, with no window: the session's events, the
// notices and the verdicts recorded, the solver run's attempts and the
// verdict's searches held until the test runs them, and the statistics in
// a folder of the test's own (the current folder while it runs).
class PlayFixture : public TempFolder {
 protected:
  PlayFixture() {
    clock.SetTime(12, 7);
    clock.counterStep = 7919;
    play.SetFrontEnd(&frontEnd);
    play.Attach(frames, cursor, [this] { return flying; });
    play.WatchVerdict();
    play.onNotice = [this](const Notice& notice) { notices.push_back(notice.kind); };
    play.onVerdict = [this](const Verdict& verdict) { verdicts.push_back(verdict); };
    play.verdict().SetEnabled(true);
    play.session().NewGame();
  }
  ~PlayFixture() override { play.LeaveGame(); }

  Reply Do(CommandKind kind) { return play.Do({.kind = kind}); }
  // Plays hints until none is left; the notices of the last are kept.
  void HintToTheDeadEnd() {
    for (int guard = 0; guard < 600; ++guard) {
      notices.clear();
      Do(CommandKind::Hint);
      if (notices.back() == NoticeKind::NoMoveLeft) return;
    }
    FAIL() << "the hint never stopped";
  }
  std::vector<stats::GameRow> Games() {
    return keeper.Overview().value_or(stats::StatisticsOverview{}).lastGames;
  }

  FakeClock clock;
  HeldWorker solverWorker;
  HeldWorker verdictWorker;
  stats::StatisticsKeeper keeper{Folder()};
  RecordingFrames frames;
  RecordingCursor cursor;
  RecordingObserver frontEnd;
  bool flying = false;
  std::vector<NoticeKind> notices;
  std::vector<Verdict> verdicts;
  GamePlay play{PlayPorts{clock, solverWorker, verdictWorker, keeper}};
};

}  // namespace zeilade::testing
