// Digit boxes that several Doppler entries place alike.
#pragma once
#include <vector>

#include "runtime/sim.h"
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
// The whole hundredths of a value typed in these boxes (the float nearest to
// n/100).
inline int typed_hundredths(float v) { return sim::to_int(100 * v); }

}  // namespace doppler
