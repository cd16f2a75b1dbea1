#include "doppler/programs.h"

namespace doppler {

std::span<const rt::ProgramInfo> programs() { return {}; }

}  // namespace doppler
