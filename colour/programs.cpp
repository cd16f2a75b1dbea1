#include "colour/programs.h"

#include "colour/chromix.h"

namespace colour {

std::span<const rt::ProgramInfo> programs() {
  static constexpr rt::ProgramInfo kPrograms[] = {{"chromix", chromix_main}};
  return kPrograms;
}

}  // namespace colour
