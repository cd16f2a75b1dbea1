// The rope and spring programs: the birth of a signal and of a wave on a
// rope (SILLO1) and on a spring (SILLO4), reflection, refraction and
// standing waves (SILLO3), and two crossing signals (CROSIG).
#pragma once

// Declares each program's NAME_main from the names in waves/CMakeLists.txt.
#include "waves/programs.h"
