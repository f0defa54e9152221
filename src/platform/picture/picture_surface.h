#pragma once

#include <string_view>

#include "platform/colour.h"

namespace zeilade {

// A rectangle of pixels: left and top included, right and bottom excluded.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
};

// A retained picture that keeps what is drawn into it, with the drawing state
// of a classic canvas: a pen for lines, a solid brush for fills and text
// boxes, a font, and a current point for MoveTo/LineTo. The state lasts until
// it is set again.
//
// Sizes and coordinates are picture pixels. A picture may hold more device
// pixels than that for a sharp screen: at pixel ratio r each picture pixel
// is r x r device pixels, and lines, text and pictures are drawn at that
// detail (a line of width w is w * r device pixels wide).
class PictureSurface {
 public:
  virtual ~PictureSurface() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Keeps the pixels the old and the new size share; new pixels are white.
  virtual void Resize(int width, int height) = 0;

  // Device pixels per picture pixel each way; 1 unless set.
  virtual int PixelRatio() const = 0;
  // Keeps the size in picture pixels; what the picture showed is scaled
  // along (coarsely) until its owner draws it anew.
  virtual void SetPixelRatio(int ratio) = 0;

  virtual void SetPenColour(Rgb colour) = 0;
  virtual Rgb PenColour() const = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetBrushColour(Rgb colour) = 0;
  virtual void SetFontSize(int points) = 0;
  virtual void SetFontColour(Rgb colour) = 0;

  // Fills the rectangle with the brush colour.
  virtual void FillRect(const PixelRect& rect) = 0;
  // Lines with the pen; LineTo draws from the current point and moves it.
  // Lines are not smoothed, so a line drawn again in another colour covers
  // exactly the pixels of the first.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  // Draws a whole picture opaquely at its own size, its top-left at (x, y);
  // a picture of another pixel ratio is scaled to this one.
  virtual void Draw(int x, int y, const PictureSurface& picture) = 0;
  // Text in the font, its box's top-left corner at (x, y); the box behind
  // the letters is filled with the brush colour first.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // Copies pixels from source (from) into this picture (to), scaled when the
  // sizes differ; whatever falls outside this picture is dropped.
  virtual void CopyRect(const PixelRect& to, const PictureSurface& source,
                        const PixelRect& from) = 0;

  // Limits every drawing that follows to the rectangle, until ClearClip: a
  // part of the picture can be drawn anew exactly as the whole would be.
  virtual void SetClip(const PixelRect& rect) = 0;
  virtual void ClearClip() = 0;

  // One pixel (at a ratio above 1 the top-left device pixel of it); black
  // outside the picture.
  virtual Rgb PixelAt(int x, int y) const = 0;
};

}  // namespace zeilade
