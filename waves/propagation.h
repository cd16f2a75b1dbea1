// The propagation series WAVIX1 to WAVIX7, which go back to the series menu
// "wavix" when left, and the oscillator HARMO.
#pragma once

// Declares each program's NAME_main from the names in waves/CMakeLists.txt.
#include "waves/programs.h"
