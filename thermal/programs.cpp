#include "thermal/programs.h"

namespace thermal {

std::span<const rt::ProgramInfo> programs() { return {}; }

}  // namespace thermal
