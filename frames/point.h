// A point of the screen, in pixels (y downward).
#pragma once

namespace frames {
struct Point {
  float x, y;
};
}  // namespace frames
