#include "frames/programs.h"

namespace frames {

std::span<const rt::ProgramInfo> programs() { return {}; }

}  // namespace frames
