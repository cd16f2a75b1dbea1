#include "hosts/collection.h"

#include "colour/chromix.h"
#include "energy/energy.h"

namespace rt {

std::span<const ProgramInfo> collection() {
  static constexpr ProgramInfo kPrograms[] = {
      {"kinet", energy::kinet_main},   {"kinet1", energy::kinet1_main}, {"kinet2", energy::kinet2_main},
      {"kinet3", energy::kinet3_main}, {"kinet4", energy::kinet4_main}, {"kinet5", energy::kinet5_main},
      {"chromix", colour::chromix_main},
  };
  return kPrograms;
}

}  // namespace rt
