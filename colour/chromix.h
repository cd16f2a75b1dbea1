// The colour-synthesis program.
#pragma once

// Declares each program's NAME_main from the names in colour/CMakeLists.txt.
#include "colour/programs.h"
