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
  // pointer, and gives the rectangle that changed (all of it after a change
  // of geometry or palette; empty when nothing changed).
  PixelRect update(const Display& display);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& rgb() const { return rgb_; }  // row-major triplets

 private:
  void compose(PixelRect area);

  int width_ = 0, height_ = 0;
  std::vector<uint8_t> indices_;  // the visible page as shown
  std::vector<uint8_t> rgb_;
  std::array<Rgb, 16> palette_{};
  bool pointer_shown_ = false;
  int pointer_x_ = 0, pointer_y_ = 0;
};

}  // namespace rt
