#include "waves/programs.h"

#include "waves/propagation.h"
#include "waves/ropes.h"

namespace waves {

std::span<const rt::ProgramInfo> programs() {
  static constexpr rt::ProgramInfo kPrograms[] = {
      {"wavix7", wavix7_main},
      {"harmo", harmo_main},
      {"sillo1", sillo1_main},
      {"sillo3", sillo3_main},
      {"sillo4", sillo4_main},
  };
  return kPrograms;
}

}  // namespace waves
