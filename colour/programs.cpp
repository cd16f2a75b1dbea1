/*
 * Lists the one runnable program, chromix; the static array outlives the span returned.
 */
#include "colour/programs.h"

#include "colour/chromix.h"

namespace colour {

std::span<const rt::ProgramInfo> programs() {
  static constexpr rt::ProgramInfo kPrograms[] = {{.name = "chromix", .entry = chromix_main, .console_text = false}};
  return kPrograms;
}

}  // namespace colour
