#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "stats/statistics_store.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace zeilade {

// The player's statistics: totals, streaks (of wins and of days' games won),
// the wins without help, the games won with fewest
// moves and the last games, from the store's overview. A game of either
// list can be opened; "Statistik zurücksetzen" asks first. The dialog only
// shows and asks: the window does the opening and the resetting.
class StatisticsDialog : public QDialog {
  Q_OBJECT

 public:
  // Asks the player a yes-or-no question; true for yes.
  using Confirm = std::function<bool(QWidget* parent, const QString& question)>;

  // Without `confirm`, a Qt question box asks.
  explicit StatisticsDialog(const stats::StatisticsOverview& overview, Confirm confirm = {},
                            QWidget* parent = nullptr);

  // Shows another overview, such as the empty one after a reset.
  void ShowOverview(const stats::StatisticsOverview& overview);

 signals:
  // A game of a list is to be opened: a won game with its record text, to
  // be opened as "Oeffnen" would open that record; any other by its number
  // alone (`record` empty), to be dealt afresh.
  void openGameRequested(quint16 number, const QString& record);
  // The player said yes to forgetting every game.
  void resetRequested();

 private:
  void FillTotals(const stats::StatisticsOverview& overview);
  void OpenSelectedGame();
  const stats::GameRow* SelectedGame() const;
  void AskForReset();

  Confirm confirm_;
  QLabel* played_;
  QLabel* won_;
  QLabel* winShare_;
  QLabel* currentStreak_;
  QLabel* longestStreak_;
  QLabel* meanMoves_;
  QLabel* wonUnaided_;
  QLabel* fewestUnaided_;
  QLabel* dayStreak_;
  QLabel* longestDayStreak_;
  QTableWidget* bestWins_;
  QTableWidget* lastGames_;
  QPushButton* openGame_;
  std::vector<stats::GameRow> bestRows_;
  std::vector<stats::GameRow> lastRows_;
};

}  // namespace zeilade
