// The solid-motion series: the menu SOLIX, the rotation VIREX and the bus
// wiper VURIV.
#pragma once

// Declares each program's NAME_main from the names in solid/CMakeLists.txt.
#include "solid/programs.h"
