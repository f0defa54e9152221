#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <stdexcept>

#include "app/client_area.h"
#include "app/game_number_panel.h"
#include "app/record/game_record_commands.h"
#include "app/rules_text.h"
#include "hints/hint.h"
#include "hints/solver.h"
#include "model/record_parse.h"
#include "platform/desktop/qt_clock.h"
#include "platform/desktop/qt_dialogs.h"
#include "platform/desktop/qt_event_pump.h"
#include "platform/picture/qt_picture_element.h"
#include "platform/picture/qt_picture_loader.h"
#include "platform/picture/qt_timer.h"
#include "view/board_view.h"
#include "view/selection/pointer_selection.h"

namespace zeilade {
namespace {

constexpr int kClientWidth = 863;
constexpr int kClientHeight = 629;
const QString kTitle = QStringLiteral("   GROSSE ZEILADE");

}  // namespace

struct TForm1::Owned {
  std::unique_ptr<QtClock> clock;
  std::unique_ptr<QtDialogs> dialogs;
  std::unique_ptr<QtEventPump> pump;
  std::unique_ptr<QtTimer> timer;
};

TForm1::TForm1(Desktop desktop) : owned_(std::make_unique<Owned>()), desktop_(desktop) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kTitle);
  if (!desktop_.clock) desktop_.clock = (owned_->clock = std::make_unique<QtClock>()).get();
  if (!desktop_.dialogs)
    desktop_.dialogs = (owned_->dialogs = std::make_unique<QtDialogs>(this, kTitle)).get();
  if (!desktop_.pump) desktop_.pump = (owned_->pump = std::make_unique<QtEventPump>()).get();
  if (!desktop_.flightTimer)
    desktop_.flightTimer = (owned_->timer = std::make_unique<QtTimer>()).get();

  game_ = std::make_unique<Game>(*desktop_.clock);
  game_->SetNotices(desktop_.dialogs);
  game_->SetOutlet(this);
  recordFile_ = std::make_unique<GameRecordCommands>(*game_, *desktop_.dialogs);
  solver_ = std::make_unique<Solver>(*game_, *desktop_.pump);

  client_ = new ClientArea(this);
  setCentralWidget(client_);
  // The window's controls use a bold 16-pixel face; the menu bar keeps the desktop's.
  QFont font = QApplication::font();
  font.setBold(true);
  font.setPixelSize(16);
  client_->setFont(font);
  client_->onMousePress = [this](Qt::MouseButton button) {
    Run([=, this] { FormMouseDown(button); });
  };

  // The board picture, and above it the flying card.
  feld_ = CreatePictureElement(client_);
  feld_->Surface();  // created before the flying card, so it lies below it
  image5_ = CreatePictureElement(client_);
  view_ = std::make_unique<BoardView>(game_->board, *feld_, *image5_, *desktop_.flightTimer,
                                      QtPictureLoader());
  selection_ = std::make_unique<PointerSelection>(*game_, *view_);
  feld_->OnPress = [this](MouseButton button, int x, int y) {
    Run([=, this] { selection_->feldMouseDown(button, x, y); });
  };
  feld_->OnClick = [this] { Run([this] { selection_->feldClick(); }); };

  memo1_ = new QPlainTextEdit(client_);
  memo1_->setObjectName(QStringLiteral("Memo1"));
  memo1_->setReadOnly(true);
  memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo1_->setContextMenuPolicy(Qt::NoContextMenu);
  // Lines of up to 105 characters must fit the window's width.
  QFont rulesFont = QApplication::font();
  rulesFont.setPixelSize(14);
  rulesFont.setBold(false);
  memo1_->setFont(rulesFont);
  for (std::string_view line : RulesText())
    memo1_->appendPlainText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  memo1_->moveCursor(QTextCursor::Start);
  QPalette silver = memo1_->palette();
  silver.setColor(QPalette::Base, QColor(192, 192, 192));
  memo1_->setPalette(silver);
  memo1_->setGeometry(10, 470, 871, 161);
  memo1_->viewport()->installEventFilter(this);
  client_->installEventFilter(this);
  memo1_->hide();

  groupBox1_ = new GameNumberPanel(client_);
  connect(groupBox1_->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(groupBox1_->Button2, &QPushButton::clicked, this,
          [this] { Run([this] { Button2Click(); }); });
  groupBox1_->Edit1->onSpecialKey = [this](int character) { Edit1KeyPress(character); };

  BuildMenu();
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  setFocusPolicy(Qt::StrongFocus);
  FormCreate();
}

TForm1::~TForm1() {
  // The game must not call back into a half-destroyed window.
  game_->SetOutlet(nullptr);
}

void TForm1::FormCreate() {
  game_->PickGameNumber();
  game_->record.LastMove = 0;
  game_->Neustarten1Click();
  game_->solve.SolveState = SolverState::kIdle;
}

// --- menu ---

QAction* TForm1::AddItem(QWidget* menu, const char* name, const QString& caption,
                         void (TForm1::*handler)()) {
  QAction* action = new QAction(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  menu->addAction(action);
  if (handler)
    connect(action, &QAction::triggered, this,
            [this, handler] { Run([this, handler] { (this->*handler)(); }); });
  return action;
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  QMenu* spiel = bar->addMenu(QStringLiteral("&Spiel"));
  spiel->setObjectName(QStringLiteral("Spiel1"));
  AddItem(spiel, "Zugzurueck1", QStringLiteral("Zug &zurueck"), &TForm1::Zugzurueck1Click);
  AddItem(spiel, "Laden1", QStringLiteral("&Oeffnen"), &TForm1::Laden1Click);
  AddItem(spiel, "Speichern1", QStringLiteral("&Speichern"), &TForm1::Speichern1Click);
  AddItem(spiel, "Neustarten1", QStringLiteral("Zurück zum Spiel&anfang"),
          &TForm1::Neustarten1Click);
  AddItem(spiel, "NeuesSpiel1", QStringLiteral("&Neues Spiel"), &TForm1::NeuesSpiel1Click);
  AddItem(spiel, "Spielwhlen1", QStringLiteral("Spiel-Nr. aus&wählen"), &TForm1::Spielwhlen1Click);
  QAction* quit = AddItem(spiel, "Beenden1", QStringLiteral("Be&enden"), &TForm1::Beenden1Click);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  quit->setShortcutContext(Qt::ApplicationShortcut);

  AddItem(bar, "Info1", QStringLiteral("&Info"), &TForm1::Info1Click);
  QMenu* hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
  hilfe->setObjectName(QStringLiteral("Hilfe1"));
  AddItem(hilfe, "Regeln1", QStringLiteral("&Regeln"), &TForm1::Hilfe1Click);
  AddItem(hilfe, "Lsung1", QStringLiteral("&Lösung? dauert..."), &TForm1::Button3Click);
  AddItem(bar, "xxx", QStringLiteral("  "), nullptr);
  AddItem(bar, "zurueck", QStringLiteral("<- &zurück"), &TForm1::zurueckClick);
  AddItem(bar, "vor", QStringLiteral("    &vor ->"), &TForm1::vorClick);
  AddItem(bar, "Tipp1", QStringLiteral("      &Tipp"), &TForm1::Tipp1Click);
  spNr_ = AddItem(bar, "SpNr", QString(), &TForm1::SpNrClick);
}

QAction* TForm1::MenuItem(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

void TForm1::Run(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::runtime_error& error) {
    desktop_.dialogs->ErrorBox(std::string(error.what()) + ".");
  }
}

// --- window handlers ---

void TForm1::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty()) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  Run([this, key = text.front()] { FormKeyPress(key); });
}

void TForm1::FormKeyPress(QChar key) {
  // Any key ends a running solver after its current attempt.
  game_->solve.SolveAttempts = 100;
  switch (key.unicode()) {
    case 27:
      showMinimized();
      break;
    case 'T':
    case 't':
      Tipp1Click();
      break;
    case 'V':
    case 'v':
      vorClick();
      break;
    case 'Z':
    case 'z':
      Zugzurueck1Click();
      break;
    default:
      break;
  }
}

void TForm1::FormMouseDown(Qt::MouseButton button) {
  if (button == Qt::RightButton) Zugzurueck1Click();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A solver run in progress stops as soon as the close event is handled.
  solver_->RequestClose();
  event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == memo1_->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Memo1Click();
    return true;
  }
  // Once shown, the rules text stays aligned to the whole client area.
  if (watched == client_ && event->type() == QEvent::Resize && rulesAligned_) {
    memo1_->setGeometry(client_->rect());
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::Beenden1Click() {
  close();
}

void TForm1::Info1Click() {
  memo1_->hide();
  desktop_.dialogs->InfoBox("Informationen", "Große Zeilade für Windows \r\nVersion 2004-07-13");
}

void TForm1::Hilfe1Click() {
  rulesAligned_ = true;
  memo1_->setGeometry(client_->rect());
  memo1_->show();
  memo1_->raise();
}

void TForm1::Memo1Click() {
  memo1_->hide();
}

void TForm1::zurueckClick() {
  memo1_->hide();
  if (!FlightRunning()) Zugzurueck1Click();
}

void TForm1::SpNrClick() {
  memo1_->hide();
}

void TForm1::Spielwhlen1Click() {
  groupBox1_->show();
  groupBox1_->raise();
  groupBox1_->Edit1->setText(QString::number(game_->GameNumber));
  groupBox1_->Edit1->setFocus();
  groupBox1_->Edit1->selectAll();
}

void TForm1::Button1Click() {
  groupBox1_->hide();
  setFocus();
}

void TForm1::Button2Click() {
  // Text that is no whole number raises the conversion error and keeps the panel open.
  const int number = StrToInt(groupBox1_->Edit1->text().toStdString());
  Button1Click();
  if (number < 1 || number > 9999) return;
  game_->GameNumber = static_cast<std::uint16_t>(number);
  game_->Neustarten1Click();
}

void TForm1::Edit1KeyPress(int character) {
  if (character == 13) Run([this] { Button2Click(); });
  if (character == 27) showMinimized();
}

// --- game commands ---

void TForm1::Zugzurueck1Click() {
  game_->Zugzurueck1Click();
}
void TForm1::vorClick() {
  game_->vorClick();
}
void TForm1::Tipp1Click() {
  zeilade::Tipp1Click(*game_);
}
void TForm1::Button3Click() {
  solver_->Button3Click();
}
void TForm1::Neustarten1Click() {
  game_->Neustarten1Click();
}
void TForm1::NeuesSpiel1Click() {
  game_->NeuesSpiel1Click();
}
void TForm1::Speichern1Click() {
  recordFile_->Speichern1Click();
}
void TForm1::Laden1Click() {
  recordFile_->Laden1Click();
}

// --- what the game shows ---

void TForm1::ResetView() {
  view_->ResetView();
}
void TForm1::PaintBoard() {
  view_->PaintBoard();
}
void TForm1::LiftCard(int col, int row) {
  view_->LiftCard(col, row);
}
void TForm1::PaintGap(int col, int row) {
  view_->PaintGap(col, row);
}
void TForm1::LaunchCard(int col, int row) {
  view_->LaunchCard(col, row);
}
void TForm1::EraseFrames() {
  view_->EraseFrames();
}
bool TForm1::FlightRunning() const {
  return view_->FlightRunning();
}
void TForm1::ShowCaption(std::string_view text) {
  caption_ = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Every new text lays the whole menu bar out again, which costs far more
  // than the move itself; a solver attempt makes hundreds of moves without
  // a turn of the event loop, so the bar takes only the last text of a turn.
  if (captionPending_) return;
  captionPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        captionPending_ = false;
        spNr_->setText(caption_);
      },
      Qt::QueuedConnection);
}
void TForm1::HideRules() {
  memo1_->hide();
}

}  // namespace zeilade
