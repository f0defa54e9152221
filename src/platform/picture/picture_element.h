#pragma once

#include <functional>

#include "platform/picture/picture_surface.h"
#include "platform/pointer.h"

namespace zeilade {

// A picture shown in the window, unscaled, at a position in client
// coordinates (which may be negative). Its size is the size of its surface;
// whatever is drawn into the surface shows on screen.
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
  // that shows it: the screen's device pixel ratio, rounded up to a whole
  // number (1.5 gives 2, which the screen shows scaled down smoothly).
  virtual int PixelRatio() const = 0;

  // Every button press over the picture, the second press of a double click
  // included; x and y are picture pixels (the one under the pointer, however
  // many device pixels it has).
  std::function<void(MouseButton button, int x, int y)> OnPress;
  // A single left press (not the second press of a double click) released
  // inside the picture: runs once at the release, after OnPress has returned.
  std::function<void()> OnClick;
  // PixelRatio() has changed: the window moved to a screen with another
  // device pixel ratio, or its screen's ratio changed.
  std::function<void()> OnPixelRatioChange;
};

}  // namespace zeilade
