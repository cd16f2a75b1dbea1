// A line of texts and numbers printed in one print (a label, a value and
// its unit that follows the number's width) in a colour of its own.
#pragma once
#include "runtime/sim.h"

namespace tk {

// Prints the items at (row, column) in `colour`, then sets back the text
// colour that was current before.
template <typename... Items>
void print_in_colour(float colour, float row, float column, const Items&... items) {
  const int before = sim::text_colour();
  sim::set_colors(colour);
  sim::print_at(row, column, items...);
  sim::set_colors(static_cast<float>(before));
}

}  // namespace tk
