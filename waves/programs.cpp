#include "waves/programs.h"

#include "waves/propagation.h"

namespace waves {

std::span<const rt::ProgramInfo> programs() {
  static constexpr rt::ProgramInfo kPrograms[] = {
      {"wavix7", wavix7_main},
      {"harmo", harmo_main},
  };
  return kPrograms;
}

}  // namespace waves
