// TRAKO's vehicle on a caterpillar track. The vehicle stands at a whole
// pixel x and advances one pixel a frame; the track is 400 pixels long, two
// runs of 100 and two half turns of radius 100/π. A table gives, for every
// x, where the reference point of the track stands, on the ground and in the
// frame of the vehicle, so that a frame only reads it; a link d pixels
// behind the reference point stands where the reference point stood d
// frames later, moved back d pixels.
#pragma once
#include <array>

#include "frames/point.h"
#include "runtime/sim.h"

namespace frames::trako {

constexpr float kGreen = 2, kRed = 4, kMagenta = 5, kBrown = 6, kGrey = 7, kLightGreen = 10, kLightRed = 12,
                kYellow = 14, kWhite = 15;
constexpr float kFirstX = 50, kLastX = 500;
// The final picture shows the links once more one pixel further.
constexpr float kFinalX = kLastX + 1;
constexpr float kLinkRadius = 2;

// Dimensioned for the indices 0 to 600, filled for 0 to 550.
struct TrackTable {
  sim::Table<float> x{600}, y{600};    // on the ground
  sim::Table<float> xv{600}, yv{600};  // in the frame of the vehicle, at rest below the scene
};
void fill_track_table(TrackTable& t);

inline Point on_ground(const TrackTable& t, float i) { return {t.x[i], t.y[i]}; }
inline Point in_vehicle_frame(const TrackTable& t, float i) { return {t.xv[i], t.yv[i]}; }

// The phases of the eight links for the vehicle at x, the marked link (0)
// first; phases that would read beyond the filled entries are taken 400
// lower, which gives the same links.
std::array<float, 8> link_phases(float x);
// The link of phase d on the ground.
inline Point link(const TrackTable& t, float x, float d) { return {t.x[x + d] - d, t.y[x + d]}; }

// The vehicle at x: the body filled, the track's outline and the bar; with
// `track_at_rest`, the track seen from the vehicle is drawn before the bar.
void draw_vehicle(float x, bool track_at_rest);
// The frame's moves of the vehicle at x: its leading edges drawn; then the
// rear of the body erased and the track's arcs and run ends moved.
void draw_leading_edges(float x);
void move_track(float x);

// The scene around the vehicle: the ground down to `ground_bottom`, a tree,
// flowers, clouds, the sun and bushes.
void draw_landscape(float ground_bottom);

}  // namespace frames::trako
