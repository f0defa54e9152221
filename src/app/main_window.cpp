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

#include "app/after_first_paint.h"
#include "app/board_accessible.h"
#include "app/board_stage.h"
#include "app/card_pack_option.h"
#include "app/client_area.h"
#include "app/game_number_panel.h"
#include "app/kept_game.h"
#include "app/keyboard_access.h"
#include "app/keys_page.h"
#include "app/language.h"
#include "app/record_fallback_folder.h"
#include "app/rules_text.h"
#include "app/settings.h"
#include "app/texts.h"
#include "app/verdict_line.h"
#include "app/window_placement.h"
#include "platform/desktop/qt_clock.h"
#include "platform/desktop/qt_dialogs.h"
#include "platform/picture/qt_picture_element.h"
#include "platform/picture/qt_picture_loader.h"
#include "platform/picture/qt_timer.h"
#include "stats/statistics_keeper.h"
#include "stats/statistics_location.h"
#include "view/board_view.h"
#include "worker/gated_worker.h"
#include "worker/held_worker.h"
#include "worker/inline_worker.h"
#include "worker/thread_worker.h"

namespace zeilade {

struct MainWindow::Owned {
  std::unique_ptr<QtClock> clock;
  std::unique_ptr<QtDialogs> dialogs;
  std::unique_ptr<QtTimer> timer;
  std::unique_ptr<Settings> settings;
  QtPictureLoader pictureLoader;  // the board view's, as long as it lives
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

  KeepStatistics();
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
  Worker* verdictWorker = desktop_.verdictWorker;
  if (!verdictWorker) {
    if (desktop_.pump) {
      verdictWorker_ = std::make_unique<HeldWorker>();
    } else {
      // A worker of its own, so a search never waits for the solver run's.
      verdictThread_ = std::make_unique<ThreadWorker>([this](Worker::Call call) {
        QMetaObject::invokeMethod(
            this, [this, call = std::move(call)] { Run(call); }, Qt::QueuedConnection);
      });
      // The first deal's search starts once the window has been seen.
      auto gate = std::make_unique<GatedWorker>(*verdictThread_);
      verdictGate_ = gate.get();
      verdictWorker_ = std::move(gate);
    }
    verdictWorker = verdictWorker_.get();
  }
  play_ = std::make_unique<GamePlay>(
      PlayPorts{*desktop_.clock, *worker_, *verdictWorker, *statistics_,
                desktop_.verdictOptions ? *desktop_.verdictOptions : VerdictOptions{},
                RecordFallbackFolder()});
  play_->onNotice = [this](const Notice& notice) { Show(notice); };
  // The window is told before the selection, so a card flies before the
  // selection takes its frames away.
  play_->SetFrontEnd(this);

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
  view_ = std::make_unique<BoardView>(session().board(), *boardPicture_, *flyingCard_,
                                      *desktop_.flightTimer, owned_->pictureLoader);
  ShowCardIndices();
  play_->Attach(*view_, *view_, [this] { return FlightRunning(); });
  keyboard_ = std::make_unique<KeyboardAccess>(session(), play_->selection(), play_->keyboard(),
                                               *view_, *boardReader);
  boardPicture_->OnPress = [this](MouseButton button, int x, int y) {
    Do({.kind = CommandKind::Press, .button = button, .x = x, .y = y});
  };
  boardPicture_->OnClick = [this] { Do({.kind = CommandKind::Click}); };
  boardPicture_->OnMove = [this](int x, int y) {
    Do({.kind = CommandKind::PointerMove, .x = x, .y = y});
  };
  boardPicture_->OnRelease = [this](int x, int y) {
    Do({.kind = CommandKind::Release, .x = x, .y = y});
  };
  boardPicture_->OnDoubleClick = [this](int x, int y) {
    Do({.kind = CommandKind::DoubleClick, .x = x, .y = y});
  };
  play_->SetDragPainter(view_.get());

  // The rules text and the game-number panel are made when first asked for.
  client_->installEventFilter(this);
  // The board grows with the window.
  stage_ = new BoardStage(*client_, {boardPicture_.get(), flyingCard_.get()});

  BuildVerdictLine();
  BuildMenu();
  new CardPackOption(*MenuItem("fourColourPack"), *view_, settings());
  keptGame_ = std::make_unique<KeptGame>(settings(), desktop_.statisticsFolder.empty()
                                                         ? stats::StatisticsFolderFromEnvironment()
                                                         : desktop_.statisticsFolder);
  keptGame_->Connect(*MenuItem("resumeAtStart"));
  // The status line adds its height below the board.
  resize(kDesignedClientWidth,
         kDesignedClientHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
  placement_ = new WindowPlacement(*this, settings());
  placement_->Restore();
  setFocusPolicy(Qt::StrongFocus);
  // The first game is the clock's, with nothing to replay, unless the game
  // left at the last quit comes back.
  session().NewGame();
  ResumeKeptGame();
  // The statistics' file and the verdict's first search can wait until
  // the window has been painted; the games meanwhile wait in memory.
  if (!desktop_.pump) {
    new AfterFirstPaint(*this, [this] {
      Run([this] {
        statistics_->Open();
        if (verdictGate_) verdictGate_->Open();
        view_->LoadAllPictures();
      });
    });
  }
}

void MainWindow::ResumeKeptGame() {
  const KeptGameOutcome outcome = keptGame_->Restore(*play_);
  // The deal's painting leaves the ace places empty; the resumed game's
  // aces may already stand there.
  if (outcome == KeptGameOutcome::Resumed) view_->PaintPosition();
  if (outcome != KeptGameOutcome::Damaged) return;
  QMetaObject::invokeMethod(
      this, [this] { desktop_.dialogs->Notify(texts::KeptGameNotResumed().toStdString()); },
      Qt::QueuedConnection);
}

MainWindow::~MainWindow() {
  // A window destroyed without being closed leaves its game all the same,
  // or keeps it for the next start.
  keptGame_->Keep(*play_);
  play_->LeaveGame();
  settings().OnFirstWriteFailure = nullptr;
  // The session must not call back into a half-destroyed window.
  keyboard_.reset();
  play_->SetFrontEnd(nullptr);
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

void MainWindow::Do(Command command) {
  Run([&] { Apply(play_->Do(command)); });
}

void MainWindow::Apply(const Reply& reply) {
  if (reply.minimises) showMinimized();
}

void MainWindow::OnKeyTyped(QChar key) {
  Apply(play_->OnTypedKey(key.unicode()));
}

void MainWindow::OnBoardKey(BoardKey key) {
  const Reply reply = play_->Do({.kind = CommandKind::BoardKey, .key = key});
  Apply(reply);
  keyboard_->Told(reply.boardKey);
}

void MainWindow::OnWindowPress(Qt::MouseButton button) {
  if (button == Qt::RightButton) UndoMove();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  placement_->Save();
  keptGame_->Keep(*play_);
  // A solver run in progress stops as soon as the close event is handled,
  // and the game under way is left.
  play_->Close();
  // So does a search of the verdict: its thread is joined here.
  verdictWorker_->Stop();
  event->accept();
}

QPlainTextEdit* MainWindow::rulesText() {
  if (rulesText_) return rulesText_;
  // Hidden until the player asks for the rules, so the window's first
  // sight need not wait for it.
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
  rulesText_->setGeometry(client_->rect());
  rulesText_->hide();
  return rulesText_;
}

void MainWindow::HideRules() {
  if (rulesText_) rulesText_->hide();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (rulesText_ && watched == rulesText_->viewport() &&
      event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    OnRulesTextClick();
    return true;
  }
  // The rules text covers the whole client area, whatever its size.
  if (watched == client_ && event->type() == QEvent::Resize && rulesText_) {
    rulesText_->setGeometry(client_->rect());
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::Quit() {
  close();
}

void MainWindow::ShowInfo() {
  HideRules();
  desktop_.dialogs->InfoBox(texts::InfoTitle().toStdString(), texts::InfoText().toStdString());
}

void MainWindow::ShowRules() {
  rulesText()->setGeometry(client_->rect());
  rulesText_->show();
  rulesText_->raise();
}

void MainWindow::OnRulesTextClick() {
  HideRules();
}

void MainWindow::UndoFromMenuBar() {
  HideRules();
  Do({.kind = CommandKind::UndoUnlessFlying});
}

void MainWindow::OnStatusItemClick() {
  HideRules();
}

GameNumberPanel* MainWindow::numberPanel() {
  if (numberPanel_) return numberPanel_;
  // Hidden until the player asks for it, so the window's first sight need
  // not wait for it.
  numberPanel_ = new GameNumberPanel(client_);
  connect(numberPanel_->cancelButton, &QPushButton::clicked, this,
          [this] { CloseGameNumberPanel(); });
  connect(numberPanel_->okButton, &QPushButton::clicked, this,
          [this] { Run([this] { DealTypedNumber(); }); });
  numberPanel_->numberField->onSpecialKey = [this](int character) { OnNumberFieldKey(character); };
  // The panel moves along over the board.
  stage_->AddCompanion(*numberPanel_);
  return numberPanel_;
}

void MainWindow::ShowGameNumberPanel() {
  if (!play_->Accepts(CommandKind::ChooseNumber)) return;
  numberPanel()->show();
  numberPanel_->raise();
  numberPanel_->numberField->setText(QString::number(session().gameNumber()));
  numberPanel_->numberField->setFocus();
  numberPanel_->numberField->selectAll();
}

void MainWindow::CloseGameNumberPanel() {
  if (numberPanel_) numberPanel_->hide();
  setFocus();
}

void MainWindow::DealTypedNumber() {
  // Text that is no whole number raises the conversion error and keeps the panel open.
  Apply(play_->Do({.kind = CommandKind::ChooseNumber,
                   .text = numberPanel()->numberField->text().toStdString()}));
}

void MainWindow::OnNumberFieldKey(int character) {
  if (character == 13) Run([this] { DealTypedNumber(); });
  if (character == 27) showMinimized();
}

}  // namespace zeilade
