// The propagation series WAVIX1 to WAVIX7, which go back to the series menu
// "wavix" when left, and the oscillator HARMO.
#pragma once

namespace waves {
void wavix1_main();
void wavix2_main();
void wavix3_main();
void wavix4_main();
void wavix5_main();
void wavix6_main();
void wavix7_main();
void harmo_main();
}  // namespace waves
