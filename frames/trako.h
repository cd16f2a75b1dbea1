// TRAKO's scenes, each of which returns to its menu.
#pragma once

#include "frames/trako_track.h"

namespace frames::trako {

// The vehicle alone: the links on the ground stand still, those of the upper
// run go at twice its speed.
void motion_alone();
// One link followed on the ground and in the frame of the vehicle, with the
// composition of its velocities in a pause.
void composition();

// Every screen of the program opens alike: the key line hidden, cleared,
// the 640 × 350 mode, white on blue.
void open_screen();

// The scene with the vehicle at x: the track seen from the vehicle and a
// shorter ground for the composition.
enum class Scene { MotionAlone, Composition };
void draw_scene_with_vehicle(float x, Scene scene);

// The links of the vehicle at x, as circles (of colour 0 to erase them);
// the marked link of phase 0 left out with `without_marked`.
void draw_links(const TrackTable& t, float x, float colour, bool without_marked);

constexpr float kFramePeriod = 0.04f;
constexpr float kBackground = 1;  // display colour: blue

}  // namespace frames::trako
