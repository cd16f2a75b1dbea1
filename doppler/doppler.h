// The Doppler-effect series: SIRNA1 (the source moves), SIRNA2 (the receiver
// moves, and a weapon firing at a moving target), SIRNA3 and SIRNA4 (the wave
// fronts of a source that comes nearer or moves away).
#pragma once

// Declares each program's NAME_main from the names in doppler/CMakeLists.txt.
#include "doppler/programs.h"

namespace doppler {
// The scenes the menus of SIRNA1 and SIRNA2 run; each returns to its menu.
enum class FrontsRun { Sirna3, Sirna4, Sirna1Approach, Sirna1Recede };
void run_wave_fronts(FrontsRun run);
enum class StripScene { SourceApproaches, SourceRecedes, ReceiverRecedes, ReceiverApproaches };
void run_strip_scene(StripScene scene);
void run_passing_car();
enum class TargetMotion { MovesAway, Approaches };
void run_weapon(TargetMotion motion);
}  // namespace doppler
