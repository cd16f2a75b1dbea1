// The colours of the seven mixtures (indices 1 to 7), their chromaticity
// coordinates and the chromaticity diagram shown by both work screens.
#pragma once
#include <array>
#include <cstdint>

#include "colour/image_layout.h"

namespace colour {

// One colour: red, green and blue levels 0 to 63.
struct C {
  uint16_t rouge = 0, vert = 0, bleu = 0;
};

// One point of the diagram.
struct D {
  uint16_t xg = 0, yg = 0;     // screen position computed last
  uint16_t axg = 0, ayg = 0;   // where its marker was drawn last
  double X = 0, Y = 0, Z = 0;  // tristimulus values, then chromaticity coordinates
  Image S_obj_add;             // the 11 x 11 background under the marker
};

// Entry k is colour index k + 1.
extern std::array<C, 7> Couleur;
extern std::array<D, 7> Couleur_diag;
// Additive screen: the levels of the red, green and blue beams. Subtractive
// screen: the transmission in percent, in its absorption band, of the filter
// that absorbs red (cyan), green (magenta) and blue (yellow).
extern std::array<int16_t, 3> Cou_add;
// The transmission in percent, in its pass band, of magenta, yellow, cyan.
extern std::array<int16_t, 3> Cou_sous;

void Calcul_palette_add();
void Calcul_palette_sous();
void Calc_coor_trichromatiques(int cou);
void Aff_coor_trichromatiques(int cou);
void Aff_Points_diagramme();
// 'A' from the additive screen, anything else from the subtractive one.
void Diagramme_col(char c);
void Rafrai_diagramme_add();
void Rafrai_diagramme_sous();

}  // namespace colour
