// Choosing a point of a rope at rest on the still page: its abscissa in a
// box with "+" and "-", a marker above the rope that follows it, and on
// Enter the point marked on the rope. Also the other screens the rope
// programs share: the wait while their tables are filled, and the pages
// cleared after a scene.
#pragma once
#include <string_view>

#include "toolkit/screens.h"

namespace waves {

struct RopePointChooser {
  tk::Rect box;           // filled green while choosing, red once chosen
  float row, column;      // where the name and the value are printed
  std::string_view name;  // "xM = ", "x1 = ", …
  float screen_offset;    // the point stands at screen_offset + x
  float start, low, high, step;
  float rope_y = 100;
};
// Gives the chosen abscissa; the text colour is 7 afterwards.
float choose_rope_point(const RopePointChooser& chooser);

// The prompt band under the rope with its key, then the still page cleared.
void continue_from_chosen_point();

// The choice of a point M of the rope drawn at rest on the still page, from
// 0 to `high`: the band with its prompts, the chooser, the band with its key.
float choose_point_m(float high);

// The band of "Veuillez patienter" under an opening's texts, and the key
// asked for on it once the tables are filled.
void waiting_band();
void continue_prompt();

// After a scene: the page in use cleared, then pages A and B, and the
// 640 × 350 mode last.
void clear_scene_pages();

}  // namespace waves
