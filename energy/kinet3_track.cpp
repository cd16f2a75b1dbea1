#include "energy/kinet3_track.h"

namespace energy::toboggan {
namespace {

float slope_row(float x) { return 0.75f * x + 150.0f; }
float slope_angle(float) { return sim::atan(-1.0f); }
float valley_row(float x) { return -3.0f * (x * x) / 320.0f + 3.0f * x + 15.0f; }
float valley_angle(float x) { return sim::atan(0.025f * x - 4.0f); }
float hump_row(float x) { return 3.0f * (x * x) / 800.0f - 2.25f * x + 540.0f; }
float hump_angle(float x) { return sim::atan(-0.01f * x + 3.0f); }
float descent_row(float x) { return -3.0f * (x * x) / 800.0f + 3.75f * x - 660.0f; }
float descent_angle(float x) { return sim::atan(0.01f * x - 5.0f); }

}  // namespace

const TrackArc kTrackArcs[4] = {
    {20, 120, slope_row, slope_angle},
    {120, 200, valley_row, valley_angle},
    {200, 400, hump_row, hump_angle},
    {400, 500, descent_row, descent_angle},
};

Launch Launch::from_decimetres(float Hd) {
  Launch l{};
  l.H = Hd / 10.0f;
  l.x0 = (10.0f - l.H) * 20.0f;
  l.vD = sim::sqrt(19.6f * l.H - 29.4f);
  l.xL = 500.0f + 11.06f * l.vD;
  // The hump reaches the altitude H only when H is not above the summit's
  // 6.5 m; above it the root has no real value and there is no turning point.
  const float turn_root = 200.0f * l.x0 - 14000.0f;
  if (turn_root >= 0) l.xt = 300.0f - sim::sqrt(turn_root);
  return l;
}

float Launch::flight_row(float x) const {
  const float drop = (0.42865f * x - 214.325f) / vD;
  return drop * drop + 277.5f;
}

float Launch::flight_angle(float x) const { return sim::atan((-0.49f * x + 245.0f) / (vD * vD)); }

void TrackTable::fill(const Launch& launch) {
  float last = 0;
  switch (launch.outcome()) {
    case Outcome::Flies: last = launch.xL; break;
    case Outcome::Summit: last = 299; break;  // the speed at the summit is zero
    case Outcome::Swings: last = *launch.xt - 1; break;
  }
  // O's abscissa is a whole number only up to float rounding (53.9999962 for
  // 7.3 m): start at the whole pixel after it, never at O itself where the
  // speed is zero.
  for (float x = sim::nearest(launch.x0 + 1); x <= last; x += 1) {
    const TrackArc* arc = nullptr;
    for (const TrackArc& a : kTrackArcs)
      if (!arc && x <= a.last) arc = &a;
    Y[x] = arc ? arc->row(x) : launch.flight_row(x);
    A[x] = arc ? arc->angle(x) : launch.flight_angle(x);
    V[x] = sim::sqrt(19.6f * (launch.H - altitude(Y[x])));
    DT[x] = sim::div(0.05f, sim::cos(A[x]) * V[x]);
  }
}

}  // namespace energy::toboggan
