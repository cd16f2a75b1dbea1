// The colours of the seven mixtures (indices 1 to 7) and the points of the
// chromaticity diagram shown by both work screens.
#pragma once
#include <cstdint>

#include "colour/image_layout.h"

namespace colour {

// One colour: red, green and blue levels 0 to 63.
struct C {
  uint16_t rouge = 0, vert = 0, bleu = 0;
};

// One point of the diagram.
struct D {
  uint16_t xg = 0, yg = 0;     // screen position computed last
  uint16_t axg = 0, ayg = 0;   // where its marker was drawn last
  double X = 0, Y = 0, Z = 0;  // tristimulus values, then chromaticity coordinates
  Image S_obj_add;             // the 11 x 11 background under the marker
};

}  // namespace colour
