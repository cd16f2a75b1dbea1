// The thermal machines: VAPRO.
#pragma once

// Declares each program's NAME_main from the names in thermal/CMakeLists.txt.
#include "thermal/programs.h"
