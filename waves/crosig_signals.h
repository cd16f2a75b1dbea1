// CROSIG's two signals: the rope pulse travelling right (Y1) and a signal
// of two lobes travelling left (Y2), both read from one data list, and the
// rope rows and graph points that the stages draw from them.
#pragma once
#include "wave_engine/wave_engine.h"

namespace waves::crosig {

constexpr float kRest = 70;

struct Signals {
  wave::DisplacementTable y1{1600}, y2{1600};
};
// The program's list: the rope pulse's 120 values, then the 140 of the
// second signal's shape.
sim::DataList signal_list();
// Y1 from the start of the list, then Y2 from where Y1 left it, the list
// read exactly to its end.
void fill_signals(Signals& s, sim::DataList& list);

// The rope rows at x in a frame of counter k (its shift included): the
// first signal, the second (entering at the right end, x = 550), their sum.
inline float first_row(const Signals& s, float k, float x) { return s.y1(k + x); }
inline float second_row(const Signals& s, float k, float x) { return s.y2(550 - x + k); }
inline float sum_row(const Signals& s, float k, float x) { return s.y2(550 - x + k) + s.y1(x + k) - kRest; }

// Point j (0 to 4) of a pass's five on the graph of M: its abscissa, and
// its row for each signal and for their sum.
inline float graph_x(float k, float j) { return 551 + j - k / 2; }
inline float first_graph_row(const Signals& s, float k, float xm, float j) { return s.y1(k + xm - 2 * j) + 90; }
inline float second_graph_row(const Signals& s, float k, float xm, float j) { return s.y2(555 - 2 * j - xm + k) + 90; }
inline float sum_graph_row(const Signals& s, float k, float xm, float j) {
  return s.y1(k + xm - 2 * j) + s.y2(555 - 2 * j - xm + k) + 20;
}

}  // namespace waves::crosig
