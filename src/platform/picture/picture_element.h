#pragma once

#include <functional>

#include "platform/picture/picture_surface.h"
#include "platform/pointer.h"

namespace zeilade {

// How the window shows its pictures: each picture pixel as scale window
// pixels, and a position (x, y) at (left + x * scale, top + y * scale) of the
// window. The window grows the board this way; the designed size is 1, 0, 0.
struct Placement {
  double scale = 1.0;
  double left = 0.0, top = 0.0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// A picture shown in the window at a position in layout coordinates (which
// may be negative), placed and scaled by its Placement. Its size is the size
// of its surface; whatever is drawn into the surface shows on screen.
class PictureElement {
 public:
  virtual ~PictureElement() = default;

  virtual PictureSurface& Surface() = 0;
  virtual const PictureSurface& Surface() const = 0;

  virtual void SetPosition(int left, int top) = 0;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool Visible() const = 0;
  // Puts the element above every other element of the window.
  virtual void Raise() = 0;
  // The pixel ratio the element's surface wants to be sharp on the screen
  // that shows it: the screen's device pixel ratio times the placement's
  // scale, rounded up to a whole number (1.5 gives 2, which the screen shows
  // scaled down smoothly).
  virtual int PixelRatio() const = 0;
  // Moves and scales the element on screen; positions and pointer pixels
  // stay in picture pixels. A changed PixelRatio() is told through
  // OnPixelRatioChange before this returns.
  virtual void SetPlacement(const Placement& placement) = 0;
  virtual Placement placement() const = 0;

  // Every button press over the picture, the second press of a double click
  // included; x and y are picture pixels (the one under the pointer, however
  // many device pixels it has).
  std::function<void(MouseButton button, int x, int y)> OnPress;
  // A single left press (not the second press of a double click) released
  // inside the picture: runs once at the release, after OnPress has returned.
  std::function<void()> OnClick;
  // The pointer moved with the left button down after a left press on the
  // picture, in picture pixels; anywhere in the window, also off the picture.
  std::function<void(int x, int y)> OnMove;
  // That left button released, wherever the pointer is: runs before OnClick.
  std::function<void(int x, int y)> OnRelease;
  // The second press of a left double click, after its OnPress.
  std::function<void(int x, int y)> OnDoubleClick;
  // PixelRatio() has changed: the window moved to a screen with another
  // device pixel ratio, its screen's ratio changed, or the placement's scale.
  std::function<void()> OnPixelRatioChange;
};

}  // namespace zeilade
