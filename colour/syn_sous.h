// The subtractive synthesis screen: three filters, magenta, yellow and cyan,
// in white light, each with the potentiometers of its pass band and of its
// absorption band; its views are the filters, their spectral curves and the
// chromaticity diagram.
#pragma once

namespace colour {

void Synthese_sous();
void Aff_potar_sous(int ob);
void Aff_bouton_ad_sous();
void Aff_bouton_spectral();
void Aff_bouton_diag_sous();
void Trans_spectre();
void Aff_car_spec_filtre(int f);

}  // namespace colour
