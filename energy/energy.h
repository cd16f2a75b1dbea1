// The energy-conservation series: the menu KINET and its five simulations.
#pragma once

// Declares each program's NAME_main from the names in energy/CMakeLists.txt.
#include "energy/programs.h"
