// KADRO1's scenes, each of which returns to its menu.
#pragma once

namespace frames::kadro1 {
// The boat going upstream (`downstream` false) or downstream.
void along_the_river(bool downstream);
void crossing_the_river();
}  // namespace frames::kadro1
