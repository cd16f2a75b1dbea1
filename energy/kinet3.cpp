#include "energy/energy.h"
#include "runtime/sim.h"

namespace energy {
void kinet3_main() { sim::start_program("kinet"); }
}  // namespace energy
