#include "waves/programs.h"

#include "waves/propagation.h"

namespace waves {

std::span<const rt::ProgramInfo> programs() {
  static constexpr rt::ProgramInfo kPrograms[] = {
      {"wavix1", wavix1_main}, {"wavix2", wavix2_main}, {"wavix4", wavix4_main},
      {"wavix5", wavix5_main}, {"wavix7", wavix7_main}, {"harmo", harmo_main},
  };
  return kPrograms;
}

}  // namespace waves
