// The solid-motion series: the menu SOLIX, the rotation VIREX and the bus
// wiper VURIV.
#pragma once

namespace solid {
void solix_main();
void virex_main();
void vuriv_main();
}  // namespace solid
