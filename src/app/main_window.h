#pragma once

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "model/game_session.h"
#include "platform/event_pump.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace zeilade {

class Dialogs;
class Timer;
class GameNumberPanel;
class ClientArea;
class GameRecordCommands;
class SolverRun;
class Worker;
class BoardView;
class PictureElement;
class SelectionController;
class Settings;
class WindowPlacement;
class KeyboardAccess;
class BoardReader;
enum class BoardKey;
class Translations;
enum class Language;
class StatisticsRecorder;
namespace stats {
class StatisticsKeeper;
}
class VerdictLine;
struct VerdictOptions;

// The platform services a window uses. Null means the real desktop ones;
// tests pass fakes. Without a pump the solver run plays its attempts on a
// worker thread; with one (tests) it plays them inline, and the pump stands
// for the events the window handles between two attempts.
struct Desktop {
  Clock* clock = nullptr;
  Dialogs* dialogs = nullptr;
  EventPump* pump = nullptr;
  Timer* flightTimer = nullptr;
  Settings* settings = nullptr;
  // The verdict's searches: null means a thread of their own, or with a
  // pump a worker that holds each search until the test runs it.
  Worker* verdictWorker = nullptr;
  // Null means the program's budget.
  const VerdictOptions* verdictOptions = nullptr;
  // Where the player's statistics are kept; empty: the data folder
  // zeilade-cli statistik reads too.
  std::filesystem::path statisticsFolder = {};
};

// The program's only window: the board, the menu bar with every command,
// the rules text and the game-number panel. It owns the game session, turns
// keys, presses and menu choices into its commands, and watches it to show
// what each command did: the card's flight, the caption, the boxes.
class MainWindow final : public QMainWindow, private SessionObserver {
 public:
  explicit MainWindow(Desktop desktop = {});
  ~MainWindow() override;

  GameSession& session() { return *session_; }
  const SelectionController& selection() const { return *selection_; }
  SolverRun& solverRun() { return *solverRun_; }
  const GameRecordCommands& recordFile() const { return *recordFile_; }
  BoardView& boardView() { return *view_; }
  PictureElement& boardPicture() { return *boardPicture_; }
  const SolverRun& solverRun() const { return *solverRun_; }
  Settings& settings() { return *desktop_.settings; }
  const KeyboardAccess& keyboard() const { return *keyboard_; }
  // Keeps the statistics of the games played; a verdict that the position
  // is lost goes to its OnPositionLost.
  StatisticsRecorder& statisticsRecorder() { return *statisticsRecorder_; }
  VerdictLine& verdictLine() { return *verdictLine_; }

  // Menu and window handlers.
  void OnKeyTyped(QChar key);
  // Arrows, Home, End, Page Up/Down, Enter, Space and F on the board.
  void OnBoardKey(BoardKey key);
  void OnWindowPress(Qt::MouseButton button);
  void Quit();
  void ShowInfo();
  void ShowRules();
  void OnRulesTextClick();
  void UndoFromMenuBar();
  void OnStatusItemClick();
  void ShowGameNumberPanel();
  void CloseGameNumberPanel();
  void DealTypedNumber();
  void OnNumberFieldKey(int character);
  // The player's choice of language: applies at once and is kept.
  void ChooseLanguage(Language language);
  Language language() const;
  // The statistics dialog, over the games kept so far.
  void ShowStatistics();
  // A game chosen in the statistics: a won game's record opened as
  // "Oeffnen" opens one, any other game's number dealt as if chosen.
  void OpenGameFromStatistics(quint16 number, const QString& record);

  // Commands of the game, bound to menu items and keys.
  void UndoMove();
  void RedoMove();
  void PlayHint();
  void RunSolver();
  void RestartGame();
  void NewGame();
  void SaveRecord();
  void OpenRecord();
  // Opens the record at `path` as "Oeffnen" would, with its error box.
  void OpenRecordFile(const std::string& path);
  // The verdict's commands: the next move of the solution found, back to
  // the last winnable position, and the line shown or hidden.
  void PlaySolutionMove();
  void BackToLastWinnable();
  void ToggleVerdict();

  // The parts, for the window's own wiring and for tests.
  QAction* MenuItem(const char* name) const;
  QPlainTextEdit* rulesText() const { return rulesText_; }
  GameNumberPanel* numberPanel() const { return numberPanel_; }
  // The status item's text as the game last set it; the menu bar shows it
  // from the next turn of the event loop on.
  const QString& StatusCaption() const { return caption_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  // A menu or an entry of `menu`, named `name`; its caption is
  // texts::MenuCaption(name), set again by RetranslateMenu.
  QMenu* AddMenu(const char* name);
  QAction* AddItem(QWidget* menu, const char* name, void (MainWindow::*handler)());
  void RetranslateMenu();
  void AddLanguageMenu();
  // Sets every shown text again after a change of language.
  void Retranslate();
  void FillRulesText();
  // The status line under the board, its worker and its menu entries.
  void BuildVerdictLine();
  void AddVerdictMenu();
  // Runs one command; an error it raises ends it and shows the error box.
  void Run(const std::function<void()>& command);
  // While the solver run is on, the board is the run's: commands that would
  // change the game are refused.
  bool SolverOn() const;

  // SessionObserver: what each change of the game shows.
  void OnDealt(const DealResult& deal) override;
  void OnMoveMade(const MoveResult& move) override;
  void OnUndone(const StepResult& step) override;
  void OnRedone(const StepResult& step) override;
  void OnFinished(const MoveResult& move) override;
  // The card of a move or step flies from its cell to its target.
  void FlyCard(Move move);
  // The status item's caption, made by `text` now and again whenever the
  // language changes.
  void ShowCaption(std::function<QString()> text);
  bool FlightRunning() const;
  // The statistics' keeper and the recorder that feeds it, told of every
  // change of the game before the window is.
  void KeepStatistics();
  // A line in the status bar for a while. The bar is made when first
  // needed, and the window grows by its height so the board keeps its size.
  void ShowStatusNotice(const QString& text);

  struct Owned;  // the real platform services, where no fakes were given
  std::unique_ptr<Owned> owned_;
  Desktop desktop_;
  std::unique_ptr<Translations> translations_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<stats::StatisticsKeeper> statistics_;
  std::unique_ptr<StatisticsRecorder> statisticsRecorder_;
  std::unique_ptr<GameRecordCommands> recordFile_;
  std::unique_ptr<Worker> worker_;  // outlives the run that uses it
  std::unique_ptr<SolverRun> solverRun_;
  std::unique_ptr<PictureElement> boardPicture_;
  std::unique_ptr<PictureElement> flyingCard_;  // the flying card
  std::unique_ptr<BoardView> view_;
  std::unique_ptr<SelectionController> selection_;
  std::unique_ptr<KeyboardAccess> keyboard_;
  std::unique_ptr<Worker> verdictWorker_;  // outlives the line that uses it
  std::unique_ptr<VerdictLine> verdictLine_;

  ClientArea* client_ = nullptr;
  QPlainTextEdit* rulesText_ = nullptr;
  GameNumberPanel* numberPanel_ = nullptr;
  WindowPlacement* placement_ = nullptr;
  QMenu* gameMenu_ = nullptr;
  QMenu* helpMenu_ = nullptr;
  QMenu* optionsMenu_ = nullptr;
  QAction* statusItem_ = nullptr;
  QString caption_;
  std::function<QString()> captionText_;
  bool captionPending_ = false;
};

}  // namespace zeilade
