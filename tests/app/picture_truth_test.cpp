#include <QImage>
#include <random>

#include "app/window_fixture.h"
#include "hints/solver_run.h"
#include "platform/picture/picture_element.h"
#include "platform/picture/qt_picture_loader.h"
#include "platform/picture/qt_picture_surface.h"
#include "view/board_painter.h"
#include "view/board_view.h"
#include "view/geometry.h"
#include "view/template_pictures.h"

namespace zeilade {
namespace {

// What the player sees must be what the Board holds: whatever commands came
// in whatever order, once no card flies the board picture equals a fresh
// painting of the Board.
class PictureTruth : public testing::WindowTest {
 public:
  PictureTruth() : pictures(LoadTemplatePictures(QtPictureLoader(), 1)) {}

  const QImage& Shown() {
    return static_cast<const QtPictureSurface&>(window->boardPicture().Surface()).Image();
  }

  // Every cell painted from the Board, the ace column included.
  QImage FreshPainting() {
    QtPictureSurface surface;
    surface.Resize(kBoardPictureWidth, kBoardPictureHeight);
    BoardPainter painter(session().board(), surface, pictures);
    painter.PaintBoard();
    for (int row = 1; row <= 8; ++row) painter.PaintCard(kAceColumn, row);
    return surface.Image();
  }

  // Frames belong to the pointer selection, not to the Board; they are
  // drawn over in green, as the next move would, before the comparison.
  void ExpectPictureTrue(const std::string& where) {
    ASSERT_FALSE(timer.Enabled());
    window->boardView().EraseFrames();
    ASSERT_TRUE(Shown() == FreshPainting()) << where;
  }

  void ClickCell(int col, int row) {
    PictureElement& board = window->boardPicture();
    board.OnPress(MouseButton::Left, ColX(col) + 16, RowY(row) + 26);
    board.OnClick();
  }

  TemplatePictures pictures;
};

TEST_F(PictureTruth, AfterAnyCommandsTheBoardPictureIsAFreshPaintingOfTheBoard) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::mt19937 random(seed);
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    session().NewGame();
    const int solverStep = below(150);
    // A real modal box lets the ticks through, so the last card lands under it.
    dialogs.whileBoxOpen = [this] { timer.RunOut(); };
    bool checkedUnderBox = false;

    for (int step = 0; step < 150; ++step) {
      const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
      const int roll = below(100);
      if (step == solverStep) {
        // One or two attempts, then the summary box over the last attempt's board.
        pump.onProcess = [this, &below](int) {
          if (below(2) == 0) window->solverRun().StopAfterThisAttempt();
        };
        dialogs.whileBoxOpen = [this, &where, &checkedUnderBox] {
          timer.RunOut();
          if (window->solverRun().State().phase == SolverState::kIdle) return;  // not the run's box
          ExpectPictureTrue(where + " under the solver's closing box");
          int gaps = 0;
          for (int col = 1; col <= 14; ++col)
            for (int row = 1; row <= 8; ++row) gaps += session().board().at(col, row) == kEmpty;
          EXPECT_EQ(gaps, 8);
          checkedUnderBox = true;
        };
        window->RunSolver();
        dialogs.whileBoxOpen = [this] { timer.RunOut(); };
        pump.onProcess = nullptr;
      } else if (roll < 30) {
        window->OnKeyTyped(QChar('T'));
      } else if (roll < 42) {
        window->OnKeyTyped(QChar('Z'));
      } else if (roll < 52) {
        window->OnKeyTyped(QChar('V'));
      } else if (roll < 72) {
        ClickCell(1 + below(14), 1 + below(8));
      } else if (roll < 76) {
        window->boardPicture().OnPress(MouseButton::Right, ColX(1 + below(14)), RowY(1 + below(8)));
      } else if (roll < 79) {
        window->OnWindowPress(Qt::RightButton);
      } else if (roll < 81) {
        window->UndoFromMenuBar();
      } else if (roll < 82) {
        window->RestartGame();
      } else if (roll < 83) {
        session().ChooseNumber(static_cast<std::uint16_t>(1 + below(9999)));
      } else {
        // Some ticks: none, a few, or enough to land.
        const int ticks = below(12);
        for (int tick = 0; tick < ticks; ++tick) timer.Tick();
      }
      if (!timer.Enabled()) ExpectPictureTrue(where);
    }
    timer.RunOut();
    ExpectPictureTrue("seed " + std::to_string(seed) + " at the end");
    EXPECT_TRUE(checkedUnderBox) << "seed " << seed << ": the solver run showed no box";
  }
}

}  // namespace
}  // namespace zeilade
