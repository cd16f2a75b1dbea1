/*
 * Gives out a view of the series' name-to-entry-point table, which is static so the span outlives
 * the call.
 */
#include "energy/programs.h"

#include "energy/energy.h"

namespace energy {

std::span<const rt::ProgramInfo> programs() {
  static constexpr rt::ProgramInfo kPrograms[] = {
      {"kinet", kinet_main},   {"kinet1", kinet1_main}, {"kinet2", kinet2_main},
      {"kinet3", kinet3_main}, {"kinet4", kinet4_main}, {"kinet5", kinet5_main},
  };
  return kPrograms;
}

}  // namespace energy
