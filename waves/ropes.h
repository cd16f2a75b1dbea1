// The rope and spring programs: the birth of a signal and of a wave on a
// rope (SILLO1) and on a spring (SILLO4), reflection, refraction and
// standing waves (SILLO3), and two crossing signals (CROSIG).
#pragma once

namespace waves {
void sillo1_main();
void sillo3_main();
void sillo4_main();
void crosig_main();
}  // namespace waves
