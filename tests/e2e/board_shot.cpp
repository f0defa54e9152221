// Pictures for the end-to-end tests: renders a dealt board the way the game
// paints it, and finds the board inside a screenshot of the running game to
// tell which cells differ from another picture of the board.
//
//   board_shot render N out.png          game N right after its deal
//   board_shot record FILE out.png       the board a record file plays to
//   board_shot diff a.png b.png          cells whose card pictures differ
//   board_shot gaps shot.png             how many cells show an empty place
//
// Either picture of `diff` may be a screenshot (the board is searched for) or
// a rendered board. Prints "same" or the differing cells as "col,row" lines.
// Every command works in device pixels of the screen's whole pixel ratio (run
// them with the game's QT_SCALE_FACTOR).
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/main_window.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_dialogs.h"
#include "platform/fake/fake_event_pump.h"
#include "platform/fake/fake_timer.h"
#include "platform/picture/picture_element.h"
#include "platform/picture/qt_picture_element.h"
#include "platform/picture/qt_picture_surface.h"

namespace {

constexpr int kBoardWidth = 668;
constexpr int kBoardHeight = 488;

// Device pixels per picture pixel, as the game draws on this screen.
int Ratio() {
  return zeilade::PixelRatioFor(qApp->devicePixelRatio());
}

// A window on fake services, so nothing is shown and flights land at once.
struct OffscreenGame {
  zeilade::FakeClock clock;
  zeilade::FakeDialogs dialogs;
  zeilade::FakeEventPump pump;
  zeilade::FakeTimer timer;
  zeilade::MainWindow window{zeilade::Desktop{&clock, &dialogs, &pump, &timer}};

  QImage Picture() {
    return static_cast<const zeilade::QtPictureSurface&>(window.boardPicture().Surface())
        .Image()
        .convertToFormat(QImage::Format_RGB32);
  }
};

QImage RenderGame(int gameNumber) {
  OffscreenGame game;
  game.window.session().ChooseNumber(static_cast<std::uint16_t>(gameNumber));
  return game.Picture();
}

// Loads the record as the menu command does and replays it to its end.
std::optional<QImage> RenderRecord(const char* path) {
  OffscreenGame game;
  game.dialogs.openAnswers.push_back(std::string(path));
  game.window.OpenRecord();
  if (!game.dialogs.boxes.empty()) return std::nullopt;
  const zeilade::MoveRecord& played = game.window.session().record();
  while (played.moveIndex <= played.lastMove) {
    const auto before = played.moveIndex;
    game.window.RedoMove();
    game.timer.RunOut();
    if (played.moveIndex == before) return std::nullopt;
  }
  return game.Picture();
}

// The board picture lies at the client's (0, -1): its row y shows on the
// client's row y - 1, and the client begins at the first green row of the
// window's left margin, below the menu bar.
std::optional<QImage> BoardIn(const QImage& shot) {
  const int r = Ratio();
  const int width = kBoardWidth * r, height = kBoardHeight * r;
  if (shot.size() == QSize(width, height)) return shot;
  const QRgb green = qRgb(0, 128, 0);
  for (int clientTop = 0; clientTop + height - r <= shot.height(); ++clientTop) {
    if (shot.pixel(20 * r, clientTop) != green) continue;
    QImage board(width, height, QImage::Format_RGB32);
    board.fill(green);
    for (int y = r; y < height; ++y)
      for (int x = 0; x < width; ++x) board.setPixel(x, y, shot.pixel(x, clientTop + y - r));
    return board;
  }
  return std::nullopt;
}

int Diff(const char* pathA, const char* pathB) {
  const QImage a = QImage(QString::fromLocal8Bit(pathA)).convertToFormat(QImage::Format_RGB32);
  const QImage b = QImage(QString::fromLocal8Bit(pathB)).convertToFormat(QImage::Format_RGB32);
  if (a.isNull() || b.isNull()) {
    std::fprintf(stderr, "cannot read pictures\n");
    return 2;
  }
  const auto boardA = BoardIn(a);
  const auto boardB = BoardIn(b);
  if (!boardA || !boardB) {
    std::fprintf(stderr, "board not found in %s\n", boardA ? pathB : pathA);
    return 2;
  }
  const int r = Ratio();
  bool same = true;
  for (int col = 1; col <= 14; ++col) {
    for (int row = 1; row <= 8; ++row) {
      bool cellSame = true;
      // The card picture plus the frame around it.
      for (int y = (60 * (row - 1) + 8 - 4) * r; y < (60 * (row - 1) + 8 + 57) * r && cellSame; ++y)
        for (int x = (44 * col - 5) * r; x < (44 * col + 37) * r && cellSame; ++x)
          if (y >= r) cellSame = boardA->pixel(x, y) == boardB->pixel(x, y);
      if (!cellSame) {
        std::printf("%d,%d\n", col, row);
        same = false;
      }
    }
  }
  if (same) std::printf("same\n");
  return 0;
}

int CountGaps(const char* path) {
  const QImage shot = QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_RGB32);
  const auto board = shot.isNull() ? std::nullopt : BoardIn(shot);
  if (!board) {
    std::fprintf(stderr, "board not found in %s\n", path);
    return 2;
  }
  // A fresh deal shows the empty place in the ace column.
  const int r = Ratio();
  const auto cellAt = [r](const QImage& picture, int col, int row) {
    return picture.copy(44 * col * r, (60 * (row - 1) + 8) * r, 32 * r, 54 * r);
  };
  const QImage empty = cellAt(RenderGame(1), 1, 1);
  int gaps = 0;
  for (int col = 1; col <= 14; ++col)
    for (int row = 1; row <= 8; ++row) gaps += cellAt(*board, col, row) == empty;
  std::printf("%d\n", gaps);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (argc == 4 && std::string_view(argv[1]) == "render") {
    return RenderGame(std::atoi(argv[2])).save(QString::fromLocal8Bit(argv[3])) ? 0 : 2;
  }
  if (argc == 4 && std::string_view(argv[1]) == "record") {
    const auto picture = RenderRecord(argv[2]);
    if (!picture) std::fprintf(stderr, "the record does not replay to its end\n");
    return picture && picture->save(QString::fromLocal8Bit(argv[3])) ? 0 : 2;
  }
  if (argc == 4 && std::string_view(argv[1]) == "diff") return Diff(argv[2], argv[3]);
  if (argc == 3 && std::string_view(argv[1]) == "gaps") return CountGaps(argv[2]);
  std::fprintf(stderr,
               "usage: board_shot render N out.png | record FILE out.png | diff a.png b.png | "
               "gaps shot.png\n");
  return 2;
}
