// The reference-frame series: each program shows a motion in two frames of
// reference and the composition of velocities, and starts the series menu
// "kadro" when left.
#pragma once

namespace frames {
void kadro1_main();
void kadro2_main();
void kadro4_main();
void kadro5_main();
void kadro6_main();
void trako_main();
}  // namespace frames
