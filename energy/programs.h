// The energy-conservation series, as the collection lists it.
#pragma once
#include <span>

#include "runtime/program.h"

namespace energy {
// The programs of this folder, by the names they start each other by; the
// same names stand in this folder's add_collection_programs call.
std::span<const rt::ProgramInfo> programs();
}  // namespace energy
