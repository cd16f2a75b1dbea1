/*
 * Pairs the four Doppler program names with their entry functions in a static table, so the
 * returned span stays valid.
 */
#include "doppler/programs.h"

#include "doppler/doppler.h"

namespace doppler {

std::span<const rt::ProgramInfo> programs() {
  static constexpr rt::ProgramInfo kPrograms[] = {
      {"sirna1", sirna1_main},
      {"sirna2", sirna2_main},
      {"sirna3", sirna3_main},
      {"sirna4", sirna4_main},
  };
  return kPrograms;
}

}  // namespace doppler
