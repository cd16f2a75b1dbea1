// The reference-frame series: each program shows a motion in two frames of
// reference and the composition of velocities, and starts the series menu
// "kadro" when left.
#pragma once

// Declares each program's NAME_main from the names in frames/CMakeLists.txt.
#include "frames/programs.h"
