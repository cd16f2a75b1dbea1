/*
 * Pairs the start name "zuzid" with its entry function.
 */
#include "titration/programs.h"

#include "titration/titration.h"

namespace titration {

std::span<const rt::ProgramInfo> programs() {
  // Static, so the returned span stays valid.
  static constexpr rt::ProgramInfo kPrograms[] = {{"zuzid", zuzid_main}};
  return kPrograms;
}

}  // namespace titration
