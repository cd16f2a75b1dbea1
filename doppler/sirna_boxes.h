// Digit boxes that several Doppler entries place alike.
#pragma once
#include <vector>

#include "toolkit/digit_box.h"

namespace doppler {

// Units, tenths and hundredths at the top right of the screen, with the
// decimal comma under the gap after the units.
inline std::vector<tk::DigitBox> units_to_hundredths_boxes() {
  return {{{468, 10, 482, 30}, 470, 15, 2, 60, 0},
          {{500, 10, 514, 30}, 505, 15, 2, 64, -1},
          {{516, 10, 530, 30}, 525, 15, 2, 66, -2}};
}
inline tk::EntryLine units_comma() { return {3, 62, ","}; }

}  // namespace doppler
