#include "waves/crosig_signals.h"

#include <array>

namespace waves::crosig {
namespace {

// The second signal's shape, read from its left end toward the right.
constexpr std::array<int, 140> kSecondShape = {
    70, 71, 71, 72, 72, 72, 73, 73, 74, 75,  //
    75, 75, 76, 76, 76, 77, 77, 77, 78, 78,  //
    78, 78, 78, 79, 79, 79, 79, 80, 80, 80,  //
    80, 80, 80, 80, 80, 79, 79, 79, 79, 78,  //
    78, 77, 76, 75, 74, 73, 72, 72, 71, 70,  //
    69, 68, 67, 66, 65, 64, 63, 62, 62, 61,  //
    60, 60, 59, 59, 58, 58, 57, 57, 56, 55,  //
    55, 55, 54, 54, 54, 53, 53, 53, 52, 52,  //
    52, 52, 51, 51, 51, 51, 50, 50, 50, 50,  //
    49, 49, 49, 50, 50, 50, 50, 50, 51, 51,  //
    51, 51, 51, 52, 52, 52, 52, 53, 53, 53,  //
    54, 54, 54, 55, 55, 55, 55, 56, 56, 57,  //
    57, 58, 58, 59, 59, 60, 60, 61, 62, 63,  //
    64, 64, 65, 66, 66, 67, 67, 68, 69, 70,
};

}  // namespace

sim::DataList signal_list() {
  return sim::DataList({std::span<const int>(wave::kRopePulseShape), std::span<const int>(kSecondShape)});
}

void fill_signals(Signals& s, sim::DataList& list) {
  wave::fill_pulse(s.y1, wave::Medium::Rope, 700, 1580, list);
  // Y2 goes on with the list where Y1 left it: its ten last rest values,
  // then the shape, stored from 900 down to 751 and turned about the rest
  // row.
  wave::fill_constant(s.y2, 0, 750, kRest);
  for (float i = 900; i >= 751; i -= 1) s.y2.set(i, static_cast<float>(list.read_data_integer()));
  for (float i = 751; i <= 900; i += 1) s.y2.set(i, 2 * kRest - s.y2(i));
  wave::fill_constant(s.y2, 900, 1580, kRest);
}

}  // namespace waves::crosig
