/*
 * Tables program names with their entry functions; static storage keeps the returned span valid.
 */
#include "solid/programs.h"

#include "solid/solid.h"

namespace solid {

std::span<const rt::ProgramInfo> programs() {
  static constexpr rt::ProgramInfo kPrograms[] = {{"solix", solix_main}, {"virex", virex_main}, {"vuriv", vuriv_main}};
  return kPrograms;
}

}  // namespace solid
