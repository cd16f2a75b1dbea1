/*
 * Joins the lists of the eight subjects into one, built on the first call and kept until the
 * program ends, so that the spans handed out stay valid.
 */
#include "hosts/collection.h"

#include <vector>

#include "colour/programs.h"
#include "doppler/programs.h"
#include "energy/programs.h"
#include "frames/programs.h"
#include "solid/programs.h"
#include "thermal/programs.h"
#include "titration/programs.h"
#include "waves/programs.h"

namespace rt {

std::span<const ProgramInfo> collection() {
  static const std::vector<ProgramInfo> programs = [] {
    std::vector<ProgramInfo> all;
    for (const auto subject : {energy::programs(), colour::programs(), waves::programs(), doppler::programs(),
                               frames::programs(), solid::programs(), thermal::programs(), titration::programs()})
      all.insert(all.end(), subject.begin(), subject.end());
    return all;
  }();
  // The vector is const, so no later growth can move its elements.
  return programs;
}

}  // namespace rt
