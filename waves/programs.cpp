#include "waves/programs.h"

#include "waves/propagation.h"
#include "waves/ropes.h"

namespace waves {

std::span<const rt::ProgramInfo> programs() {
  // One program a line, so that additions merge easily.
  // clang-format off
  static constexpr rt::ProgramInfo kPrograms[] = {
      {"wavix1", wavix1_main},
      {"wavix2", wavix2_main},
      {"wavix3", wavix3_main},
      {"wavix4", wavix4_main},
      {"wavix5", wavix5_main},
      {"wavix6", wavix6_main},
      {"wavix7", wavix7_main},
      {"harmo", harmo_main},
      {"sillo1", sillo1_main},
      {"sillo3", sillo3_main},
      {"sillo4", sillo4_main},
      {"crosig", crosig_main},
  };
  // clang-format on
  return kPrograms;
}

}  // namespace waves
