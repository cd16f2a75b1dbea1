#include "waves/programs.h"

namespace waves {

std::span<const rt::ProgramInfo> programs() { return {}; }

}  // namespace waves
