// The toboggan of KINET3: the track's arcs, the values that follow from the
// height of release, and the tables of the motion looked up by the frames.
#pragma once
#include <optional>

#include "runtime/sim.h"

namespace energy::toboggan {

// One arc of the track over the pixel abscissas first to last: its pixel row
// y(x) and its slope angle a(x) (radians, upward rise per metre across).
struct TrackArc {
  float first, last;
  float (*row)(float x);
  float (*angle)(float x);
};
// The slope from A, the valley through B, the hump through C and the descent
// to D, in that order; the flight depends on the launch and is not among them.
extern const TrackArc kTrackArcs[4];

// The altitude in metres of a point at pixel row y.
inline float altitude(float y) { return 20.0f - y / 15.0f; }

enum class Outcome { Flies, Summit, Swings };

// What the chosen height Hd (decimetres) fixes: H (m), the abscissa x0 of O,
// the speed vD at D, the landing abscissa xL, and the turning abscissa xt on
// the hump where the mobile cannot pass C.
struct Launch {
  float H, x0, vD, xL;
  std::optional<float> xt;

  static Launch from_decimetres(float Hd);
  Outcome outcome() const { return H > 6.5f ? Outcome::Flies : H < 6.5f ? Outcome::Swings : Outcome::Summit; }
  // The flight from D: the parabola of a body leaving D horizontally at vD.
  float flight_row(float x) const;
  float flight_angle(float x) const;
};

// The tables of the run, indexed by the pixel abscissa (0 to 640): pixel row
// Y, slope angle A, speed V (m/s) and the time DT (s) to advance one pixel
// across. Only the range the run reads is filled.
struct TrackTable {
  sim::Table<float> Y{640}, A{640}, V{640}, DT{640};

  // From the pixel after O (the speed at O is zero) to the end of the run:
  // the landing, the pixel before the summit, or the pixel before the turn.
  void fill(const Launch& launch);
};

}  // namespace energy::toboggan
