// The energy-conservation series: the menu KINET and its five simulations.
#pragma once

namespace energy {
void kinet_main();
void kinet1_main();
void kinet2_main();
void kinet3_main();
void kinet4_main();
void kinet5_main();
}  // namespace energy
