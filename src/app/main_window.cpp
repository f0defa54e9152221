#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <stdexcept>

#include "app/board_accessible.h"
#include "app/board_stage.h"
#include "app/card_pack_option.h"
#include "app/client_area.h"
#include "app/game_number_panel.h"
#include "app/keyboard_access.h"
#include "app/keys_page.h"
#include "app/language.h"
#include "app/record_fallback_folder.h"
#include "app/rules_text.h"
#include "app/selection/selection_controller.h"
#include "app/settings.h"
#include "app/statistics_recorder.h"
#include "app/texts.h"
#include "app/verdict_line.h"
#include "app/window_placement.h"
#include "hints/hint.h"
#include "hints/solver_run.h"
#include "model/record_parse.h"
#include "platform/desktop/qt_clock.h"
#include "platform/desktop/qt_dialogs.h"
#include "platform/picture/qt_picture_element.h"
#include "platform/picture/qt_picture_loader.h"
#include "platform/picture/qt_timer.h"
#include "record/game_record_commands.h"
#include "stats/statistics_keeper.h"
#include "view/board_view.h"
#include "worker/inline_worker.h"
#include "worker/thread_worker.h"

namespace zeilade {

struct MainWindow::Owned {
  std::unique_ptr<QtClock> clock;
  std::unique_ptr<QtDialogs> dialogs;
  std::unique_ptr<QtTimer> timer;
  std::unique_ptr<Settings> settings;
};

MainWindow::MainWindow(Desktop desktop) : owned_(std::make_unique<Owned>()), desktop_(desktop) {
  setObjectName(QStringLiteral("mainWindow"));
  InstallBoardAccessibility();
  setWindowTitle(texts::WindowTitle());
  if (!desktop_.clock) desktop_.clock = (owned_->clock = std::make_unique<QtClock>()).get();
  if (!desktop_.dialogs)
    desktop_.dialogs =
        (owned_->dialogs = std::make_unique<QtDialogs>(this, texts::WindowTitle())).get();
  if (!desktop_.flightTimer)
    desktop_.flightTimer = (owned_->timer = std::make_unique<QtTimer>()).get();
  if (!desktop_.settings) desktop_.settings = (owned_->settings = Settings::ForDesktop()).get();
  translations_ = std::make_unique<Translations>();
  translations_->Use(StartLanguage(settings()));
  // A choice that cannot be kept is said once: as it is made, or once the
  // window shows when the file was unusable from the start.
  const auto tellSettingsNotKept = [this] {
    desktop_.dialogs->Notify(texts::SettingsNotKept(settings().path()).toStdString());
  };
  settings().OnFirstWriteFailure = tellSettingsNotKept;
  if (settings().writeFailed())
    QMetaObject::invokeMethod(this, tellSettingsNotKept, Qt::QueuedConnection);

  session_ = std::make_unique<GameSession>(*desktop_.clock);
  KeepStatistics();
  // The window is told before the selection, so a card flies before the
  // selection takes its frames away.
  session_->AddObserver(*this);
  recordFile_ =
      std::make_unique<GameRecordCommands>(*session_, *desktop_.dialogs, RecordFallbackFolder());
  if (desktop_.pump) {
    worker_ =
        std::make_unique<InlineWorker>([pump = desktop_.pump] { pump->ProcessPendingEvents(); });
  } else {
    // The worker's reports run in this window's event loop, each inside the
    // error dispatcher.
    worker_ = std::make_unique<ThreadWorker>([this](Worker::Call call) {
      QMetaObject::invokeMethod(
          this, [this, call = std::move(call)] { Run(call); }, Qt::QueuedConnection);
    });
  }
  recordFile_->OnFirstFallbackSave = [this](const FallbackSave& save) {
    desktop_.dialogs->Notify(
        texts::RecordSavedInFallback(save.workingFolder, save.systemError, save.savedPath)
            .toStdString());
  };
  solverRun_ = std::make_unique<SolverRun>(
      *session_, *desktop_.clock, *worker_, *desktop_.dialogs, [](const RunClosing& closing) {
        return texts::SolverRunClosing(closing.solved, closing.best, closing.average).toStdString();
      });

  client_ = new ClientArea(this);
  setCentralWidget(client_);
  // The window's controls use a bold 16-pixel face; the menu bar keeps the desktop's.
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPixelSize(16);
  client_->setFont(font);
  client_->onMousePress = [this](Qt::MouseButton button) {
    Run([=, this] { OnWindowPress(button); });
  };

  // The board picture, and above it the flying card.
  boardPicture_ = CreatePictureElement(client_);
  // Before anything can ask for the board's accessible interface.
  auto* boardReader = new BoardReader(dynamic_cast<QWidget*>(boardPicture_.get()));
  boardPicture_->Surface();  // created before the flying card, so it lies below it
  flyingCard_ = CreatePictureElement(client_);
  view_ = std::make_unique<BoardView>(session_->board(), *boardPicture_, *flyingCard_,
                                      *desktop_.flightTimer, QtPictureLoader());
  ShowCardIndices();
  selection_ =
      std::make_unique<SelectionController>(*session_, *view_, [this] { return FlightRunning(); });
  keyboard_ = std::make_unique<KeyboardAccess>(*session_, *selection_, *view_, *boardReader);
  boardPicture_->OnPress = [this](MouseButton button, int x, int y) {
    if (SolverOn()) return;
    Run([=, this] { selection_->OnBoardPress(button, x, y); });
  };
  boardPicture_->OnClick = [this] {
    if (SolverOn()) return;
    Run([this] { selection_->OnBoardClick(); });
  };

  rulesText_ = new QPlainTextEdit(client_);
  rulesText_->setObjectName(QStringLiteral("rulesText"));
  rulesText_->setReadOnly(true);
  rulesText_->setLineWrapMode(QPlainTextEdit::NoWrap);
  rulesText_->setContextMenuPolicy(Qt::NoContextMenu);
  // Lines of up to 105 characters must fit the window's width.
  QFont rulesFont = QApplication::font();
  rulesFont.setPixelSize(14);
  rulesFont.setBold(false);
  rulesText_->setFont(rulesFont);
  FillRulesText();
  QPalette silver = rulesText_->palette();
  silver.setColor(QPalette::Base, QColor(192, 192, 192));
  rulesText_->setPalette(silver);
  rulesText_->viewport()->installEventFilter(this);
  new KeysPage(*rulesText_);
  client_->installEventFilter(this);
  rulesText_->hide();

  numberPanel_ = new GameNumberPanel(client_);
  connect(numberPanel_->cancelButton, &QPushButton::clicked, this,
          [this] { CloseGameNumberPanel(); });
  connect(numberPanel_->okButton, &QPushButton::clicked, this,
          [this] { Run([this] { DealTypedNumber(); }); });
  numberPanel_->numberField->onSpecialKey = [this](int character) { OnNumberFieldKey(character); };
  // The board grows with the window; the panel moves along over it.
  auto* stage = new BoardStage(*client_, {boardPicture_.get(), flyingCard_.get()});
  stage->AddCompanion(*numberPanel_);

  BuildVerdictLine();
  BuildMenu();
  new CardPackOption(*MenuItem("fourColourPack"), *view_, settings());
  // The status line adds its height below the board.
  resize(kDesignedClientWidth,
         kDesignedClientHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
  placement_ = new WindowPlacement(*this, settings());
  placement_->Restore();
  setFocusPolicy(Qt::StrongFocus);
  // The first game is the clock's, with nothing to replay.
  session_->NewGame();
}

MainWindow::~MainWindow() {
  // A window destroyed without being closed leaves its game all the same.
  statisticsRecorder_->OnWindowClosed();
  settings().OnFirstWriteFailure = nullptr;
  // The session must not call back into a half-destroyed window.
  keyboard_.reset();
  selection_.reset();
  session_->RemoveObserver(*this);
  session_->RemoveObserver(*statisticsRecorder_);
}

void MainWindow::Run(const std::function<void()>& command) {
  try {
    command();
  } catch (...) {
    desktop_.dialogs->ErrorBox(texts::CurrentErrorBoxText().toStdString());
  }
}

// --- window handlers ---

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (const auto key = BoardKeyOf(*event)) {
    Run([this, key] { OnBoardKey(*key); });
    return;
  }
  const QString text = event->text();
  if (text.isEmpty()) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  Run([this, key = text.front()] { OnKeyTyped(key); });
}

bool MainWindow::SolverOn() const {
  return solverRun_->Running();
}

void MainWindow::OnKeyTyped(QChar key) {
  // Any key ends a running solver after its current attempt; while the run
  // is on, that is all a key does besides minimising.
  solverRun_->StopAfterThisAttempt();
  if (key.unicode() == 27) {
    showMinimized();
    return;
  }
  if (SolverOn()) return;
  switch (key.unicode()) {
    case 'T':
    case 't':
      PlayHint();
      break;
    case 'V':
    case 'v':
      RedoMove();
      break;
    case 'Z':
    case 'z':
      UndoMove();
      break;
    case 'L':
    case 'l':
      PlaySolutionMove();
      break;
    case '\b':
      BackToLastWinnable();
      break;
    default:
      break;
  }
}

void MainWindow::OnBoardKey(BoardKey key) {
  solverRun_->StopAfterThisAttempt();
  if (SolverOn()) return;
  if (key == BoardKey::Choose || key == BoardKey::Fill) rulesText_->hide();
  if (keyboard_->OnKey(key) == BoardKeyOutcome::NothingFits) desktop_.dialogs->Beep();
}

void MainWindow::OnWindowPress(Qt::MouseButton button) {
  if (button == Qt::RightButton) UndoMove();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A solver run in progress stops as soon as the close event is handled.
  solverRun_->RequestClose();
  placement_->Save();
  statisticsRecorder_->OnWindowClosed();
  // So does a search of the verdict: its thread is joined here.
  verdictWorker_->Stop();
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == rulesText_->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    OnRulesTextClick();
    return true;
  }
  // The rules text covers the whole client area, whatever its size.
  if (watched == client_ && event->type() == QEvent::Resize) {
    rulesText_->setGeometry(client_->rect());
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::Quit() {
  close();
}

void MainWindow::ShowInfo() {
  rulesText_->hide();
  desktop_.dialogs->InfoBox(texts::InfoTitle().toStdString(), texts::InfoText().toStdString());
}

void MainWindow::ShowRules() {
  rulesText_->setGeometry(client_->rect());
  rulesText_->show();
  rulesText_->raise();
}

void MainWindow::OnRulesTextClick() {
  rulesText_->hide();
}

void MainWindow::UndoFromMenuBar() {
  rulesText_->hide();
  if (!FlightRunning()) UndoMove();
}

void MainWindow::OnStatusItemClick() {
  rulesText_->hide();
}

void MainWindow::ShowGameNumberPanel() {
  if (SolverOn()) return;
  numberPanel_->show();
  numberPanel_->raise();
  numberPanel_->numberField->setText(QString::number(session_->gameNumber()));
  numberPanel_->numberField->setFocus();
  numberPanel_->numberField->selectAll();
}

void MainWindow::CloseGameNumberPanel() {
  numberPanel_->hide();
  setFocus();
}

void MainWindow::DealTypedNumber() {
  if (SolverOn()) return;
  // Text that is no whole number raises the conversion error and keeps the panel open.
  const int number = StrToInt(numberPanel_->numberField->text().toStdString());
  CloseGameNumberPanel();
  if (number < 1 || number > 9999) return;
  session_->ChooseNumber(static_cast<std::uint16_t>(number));
}

void MainWindow::OnNumberFieldKey(int character) {
  if (character == 13) Run([this] { DealTypedNumber(); });
  if (character == 27) showMinimized();
}

}  // namespace zeilade
