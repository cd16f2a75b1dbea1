#include "solid/programs.h"

namespace solid {

std::span<const rt::ProgramInfo> programs() { return {}; }

}  // namespace solid
