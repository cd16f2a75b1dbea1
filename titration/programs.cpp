#include "titration/programs.h"

namespace titration {

std::span<const rt::ProgramInfo> programs() { return {}; }

}  // namespace titration
