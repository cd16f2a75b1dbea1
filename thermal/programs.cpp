/*
 * Exposes a name-to-entry table whose static storage keeps the returned span valid.
 */
#include "thermal/programs.h"

#include "thermal/thermal.h"

namespace thermal {

std::span<const rt::ProgramInfo> programs() {
  static constexpr rt::ProgramInfo kPrograms[] = {{"vapro", vapro_main}};
  return kPrograms;
}

}  // namespace thermal
