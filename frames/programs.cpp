/*
 * Pairs each program's name with its entry function; the table is static, so the returned span
 * outlives the call.
 */
#include "frames/programs.h"

#include "frames/frames.h"

namespace frames {

std::span<const rt::ProgramInfo> programs() {
  static constexpr rt::ProgramInfo kPrograms[] = {
      {"kadro1", kadro1_main},
      {"kadro2", kadro2_main},
      {"kadro4", kadro4_main},
      {"kadro5", kadro5_main},
      {"kadro6", kadro6_main},
      {"trako", trako_main},
  };
  return kPrograms;
}

}  // namespace frames
