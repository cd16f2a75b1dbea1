// The picture a host last showed, in displayed colours with the mouse
// pointer over it, brought up to date with the display part by part: only
// what changed since is composed again, and the host is told where.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "hosts/sharp_scaler.h"
#include "runtime/display.h"

namespace rt {

class ShownPicture {
 public:
  // Brings the picture up to the display's visible page, palette and
  // pointer, and gives the parts that changed, each as small as its changes
  // allow (all of the picture after a change of geometry or palette; none
  // when nothing changed).
  const std::vector<PixelRect>& update(const Display& display);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& rgb() const { return rgb_; }  // row-major triplets

  // Groups runs of changed pixels, one row high and in order of rows, into
  // rectangles: a run joins the rectangle open above it that it adds least
  // to, while that costs less than a rectangle of its own, reckoning each
  // rectangle's pixels with their one-pixel blend around and `band_cost`
  // pixels more for the rectangle itself. So wide changes make one
  // rectangle, far-apart ones several, and a diagonal a stair of narrow ones.
  static void group_runs(const std::vector<PixelRect>& runs, int band_cost, std::vector<PixelRect>& bands);
  static constexpr int kBandCost = 64;
  static constexpr size_t kMostOpenBands = 32;

 private:
  void mark(PixelRect r);
  void compose(int y, int from, int to);

  int width_ = 0, height_ = 0;
  std::vector<uint8_t> indices_;  // the visible page as shown
  std::vector<uint8_t> rgb_;
  std::array<Rgb, 16> palette_{};
  bool pointer_shown_ = false;
  int pointer_x_ = 0, pointer_y_ = 0;
  std::vector<PixelRect> runs_;  // runs of changed pixels, row by row
  std::vector<PixelRect> bands_;
};

}  // namespace rt
