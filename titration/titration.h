// The acid-base titration program ZUZID.
#pragma once

// Declares each program's NAME_main from the names in titration/CMakeLists.txt.
#include "titration/programs.h"
