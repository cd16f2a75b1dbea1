// The titration program, as the collection lists them.
#pragma once
#include <span>

#include "runtime/program.h"

namespace titration {
// The programs of this folder, by the names they start each other by; the
// same names stand in this folder's add_collection_programs call.
std::span<const rt::ProgramInfo> programs();
}  // namespace titration
