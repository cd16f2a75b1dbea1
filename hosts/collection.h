// The programs of the collection, by the names they start each other by.
#pragma once
#include <span>

#include "runtime/program.h"

namespace rt {
std::span<const ProgramInfo> collection();
}
