// The three movable objects of a work screen (discs of light or filters).
#pragma once
#include <cstdint>

namespace colour {

// An object's centre.
struct o {
  int16_t x = 0, y = 0;
};

}  // namespace colour
