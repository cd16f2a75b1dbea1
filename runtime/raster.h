// Pixel-level drawing on one page of colour indices, clipped to a rectangle.
#pragma once
#include <cstdint>

namespace rt {

struct ClipRect {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // inclusive
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

class Surface {
 public:
  Surface(uint8_t* pixels, int width, int height)
      : pixels_(pixels), width_(width), height_(height), clip_{0, 0, width - 1, height - 1} {}

  int width() const { return width_; }
  int height() const { return height_; }
  // The clip is always kept inside the page.
  void set_clip(ClipRect clip);
  const ClipRect& clip() const { return clip_; }

  int get(int x, int y) const;  // -1 outside the page
  void put(int x, int y, int colour) {
    if (clip_.contains(x, y)) pixels_[y * width_ + x] = static_cast<uint8_t>(colour);
  }

  // A line from (x1,y1) to (x2,y2), both ends included; bit 15 of the style
  // goes with the first pixel and the pattern restarts at each line.
  void line(int x1, int y1, int x2, int y2, int colour, uint16_t style = 0xFFFF);
  void rectangle(int x1, int y1, int x2, int y2, int colour, uint16_t style = 0xFFFF);
  void fill_rectangle(int x1, int y1, int x2, int y2, int colour);

  // Ellipse outline with half-axes rx, ry. With `arc`, only the points whose
  // angle (counter-clockwise from the right, y up) lies from `start` to
  // `end`; an arc whose start exceeds its end wraps through 0.
  void ellipse(int cx, int cy, int rx, int ry, int colour);
  void ellipse_arc(int cx, int cy, int rx, int ry, double start, double end, int colour);

  // 4-connected fill from the seed through every pixel that is not `border`;
  // nothing when the seed is outside the clip or has the border colour.
  void flood_fill(int x, int y, int fill, int border);

 private:
  template <typename Plot>
  void trace_ellipse(int rx, int ry, Plot plot);

  uint8_t* pixels_;
  int width_, height_;
  ClipRect clip_;
};

}  // namespace rt
