#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "model/game.h"

class QAction;
class QPlainTextEdit;

namespace zeilade {

class Dialogs;
class Timer;
class GameNumberPanel;
class ClientArea;
class GameRecordCommands;
class Solver;
class BoardView;
class PictureElement;
class PointerSelection;

// The platform services a window uses. Null means the real desktop ones;
// tests pass fakes.
struct Desktop {
  Clock* clock = nullptr;
  Dialogs* dialogs = nullptr;
  EventPump* pump = nullptr;
  Timer* flightTimer = nullptr;
};

// The program's only window: the board, the menu bar with every command,
// the rules text and the game-number panel. It owns the game and turns
// keys, presses and menu choices into the game's commands.
class TForm1 final : public QMainWindow, private GameOutlet {
 public:
  explicit TForm1(Desktop desktop = {});
  ~TForm1() override;

  Game& game() { return *game_; }
  const GameRecordCommands& recordFile() const { return *recordFile_; }
  BoardView& boardView() { return *view_; }
  PictureElement& feld() { return *feld_; }

  // Menu and window handlers.
  void FormKeyPress(QChar key);
  void FormMouseDown(Qt::MouseButton button);
  void Beenden1Click();
  void Info1Click();
  void Hilfe1Click();
  void Memo1Click();
  void zurueckClick();
  void SpNrClick();
  void Spielwhlen1Click();
  void Button1Click();
  void Button2Click();
  void Edit1KeyPress(int character);

  // Commands of the game, bound to menu items and keys.
  void Zugzurueck1Click();
  void vorClick();
  void Tipp1Click();
  void Button3Click();
  void Neustarten1Click();
  void NeuesSpiel1Click();
  void Speichern1Click();
  void Laden1Click();

  // The parts, for the window's own wiring and for tests.
  QAction* MenuItem(const char* name) const;
  QPlainTextEdit* Memo1() const { return memo1_; }
  GameNumberPanel* GroupBox1() const { return groupBox1_; }
  // The status item's text as the game last set it; the menu bar shows it
  // from the next turn of the event loop on.
  const QString& StatusCaption() const { return caption_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void BuildMenu();
  QAction* AddItem(QWidget* menu, const char* name, const QString& caption,
                   void (TForm1::*handler)());
  // Runs one command; an error it raises ends it and shows the error box.
  void Run(const std::function<void()>& command);

  // GameOutlet: what the game shows.
  void ResetView() override;
  void PaintBoard() override;
  void LiftCard(int col, int row) override;
  void PaintGap(int col, int row) override;
  void LaunchCard(int col, int row) override;
  void EraseFrames() override;
  bool FlightRunning() const override;
  void ShowCaption(std::string_view text) override;
  void HideRules() override;

  struct Owned;  // the real platform services, where no fakes were given
  std::unique_ptr<Owned> owned_;
  Desktop desktop_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<GameRecordCommands> recordFile_;
  std::unique_ptr<Solver> solver_;
  std::unique_ptr<PictureElement> feld_;
  std::unique_ptr<PictureElement> image5_;  // the flying card
  std::unique_ptr<BoardView> view_;
  std::unique_ptr<PointerSelection> selection_;

  ClientArea* client_ = nullptr;
  QPlainTextEdit* memo1_ = nullptr;
  GameNumberPanel* groupBox1_ = nullptr;
  QAction* spNr_ = nullptr;
  QString caption_;
  bool captionPending_ = false;
  bool rulesAligned_ = false;  // the rules text has been shown and fills the client area
};

}  // namespace zeilade
