#pragma once

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "model/game_session.h"
#include "platform/event_pump.h"
#include "play/game_play.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace zeilade {

class Dialogs;
class Timer;
class GameNumberPanel;
class KeptGame;
class ClientArea;
class BoardStage;
class Worker;
class GatedWorker;
class BoardView;
class PictureElement;
class Settings;
class WindowPlacement;
class KeyboardAccess;
class BoardReader;
enum class BoardKey;
class Translations;
enum class Language;
namespace stats {
class StatisticsKeeper;
}
class VerdictLine;
class MovesAndTimeLine;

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
// the rules text and the game-number panel. It owns the game (GamePlay),
// turns keys, presses and menu choices into its commands, and shows what
// comes back: the session's events as the card's flight and the caption,
// the notices as sounds, boxes and status lines, the verdict in its line.
class MainWindow final : public QMainWindow, private SessionObserver {
 public:
  explicit MainWindow(Desktop desktop = {});
  ~MainWindow() override;

  GamePlay& play() { return *play_; }
  GameSession& session() { return play_->session(); }
  const SelectionController& selection() const { return play_->selection(); }
  SolverRun& solverRun() { return play_->solverRun(); }
  const GameRecordCommands& recordFile() const { return play_->recordFile(); }
  BoardView& boardView() { return *view_; }
  PictureElement& boardPicture() { return *boardPicture_; }
  const SolverRun& solverRun() const { return play_->solverRun(); }
  Settings& settings() { return *desktop_.settings; }
  const KeyboardAccess& keyboard() const { return *keyboard_; }
  // Keeps the statistics of the games played; a verdict that the position
  // is lost goes to its OnPositionLost.
  StatisticsRecorder& statisticsRecorder() { return play_->statisticsRecorder(); }
  VerdictLine& verdictLine() { return *verdictLine_; }
  MovesAndTimeLine& movesAndTime() { return *movesAndTime_; }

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
  // Spiel des Tages: the game of the local date.
  void DealDailyGame();
  void SaveRecord();
  void OpenRecord();
  // Opens the record at `path` as "Oeffnen" would, with its error box.
  void OpenRecordFile(const std::string& path);
  // The verdict's commands: the next move of the solution found, back to
  // the last winnable position, and the line shown or hidden.
  void PlaySolutionMove();
  void BackToLastWinnable();
  void ToggleVerdict();
  // The moves and the time below the board, each shown or hidden.
  void ToggleMovesAndTime();

  // The parts, for the window's own wiring and for tests.
  QAction* MenuItem(const char* name) const;
  // These two are made when first asked for.
  QPlainTextEdit* rulesText();
  GameNumberPanel* numberPanel();
  // The status item's text as the game last set it; the menu bar shows it
  // from the next turn of the event loop on.
  const QString& StatusCaption() const { return caption_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A minimised window stops the time played.
  void changeEvent(QEvent* event) override;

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
  void HideRules();
  // The jacks' and queens' letters of the program's language on the board.
  void ShowCardIndices();
  // The status line under the board, its worker and its menu entries.
  void BuildVerdictLine();
  void RefreshMovesAndTime();
  void AddVerdictMenu();
  // Runs one command; an error it raises ends it and shows the error box.
  void Run(const std::function<void()>& command);
  // Hands the command to the game and does what its reply asks.
  void Do(Command command);
  void Apply(const Reply& reply);
  // A notice of the game as a sound, a box or a status line.
  void Show(const Notice& notice);

  // SessionObserver: what each change of the game shows.
  void OnDealt(const DealResult& deal) override;
  void OnMoveMade(const MoveResult& move) override;
  void OnUndone(const StepResult& step) override;
  void OnRedone(const StepResult& step) override;
  // The card of a move or step flies from its cell to its target.
  void FlyCard(Move move);
  // The status item's caption, made by `text` now and again whenever the
  // language changes.
  void ShowCaption(std::function<QString()> text);
  bool FlightRunning() const;
  // The statistics' keeper; the game's recorder feeds it.
  void KeepStatistics();
  // The game kept at the last quit, when the option is on; a file that
  // cannot be used is told once the window shows.
  void ResumeKeptGame();
  // A notice of the statistics in the status bar, until the player
  // confirms it; the window grows by its height so the board keeps its size.
  void ShowStatusNotice(const QString& text);

  struct Owned;  // the real platform services, where no fakes were given
  std::unique_ptr<Owned> owned_;
  Desktop desktop_;
  std::unique_ptr<Translations> translations_;
  std::unique_ptr<stats::StatisticsKeeper> statistics_;  // outlives the game's recorder
  std::unique_ptr<Worker> worker_;                       // outlives the run that uses it
  std::unique_ptr<Worker> verdictThread_;                // the real window's, behind the gate
  std::unique_ptr<Worker> verdictWorker_;                // outlives the watch that uses it
  GatedWorker* verdictGate_ = nullptr;                   // verdictWorker_, when it is the gate
  std::unique_ptr<GamePlay> play_;
  std::unique_ptr<KeptGame> keptGame_;  // "Beim Start weiterspielen"
  std::unique_ptr<PictureElement> boardPicture_;
  std::unique_ptr<PictureElement> flyingCard_;  // the flying card
  std::unique_ptr<BoardView> view_;
  std::unique_ptr<KeyboardAccess> keyboard_;
  std::unique_ptr<VerdictLine> verdictLine_;
  MovesAndTimeLine* movesAndTime_ = nullptr;

  ClientArea* client_ = nullptr;
  QPlainTextEdit* rulesText_ = nullptr;
  GameNumberPanel* numberPanel_ = nullptr;
  BoardStage* stage_ = nullptr;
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
