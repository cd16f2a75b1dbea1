// The additive synthesis screen: three beams of light, red, green and blue,
// with their potentiometers, the pair panel and the chromaticity diagram; and
// the frame with its "QUITTER" cell that the subtractive screen shares.
#pragma once
#include <array>

namespace colour {

// The view of a work screen: 0 the objects, then the screen's other views.
extern int Num_fonc;
// The left edge of the right-hand column of buttons.
extern int limite_QUITTER;
// The separators between the buttons of that column.
extern std::array<int, 2> limite_bouton;

void Synthese_add();
// The frame and the "QUITTER" cell; sets limite_QUITTER.
void Aff_contour();
void Aff_bouton_ad_add();
void Aff_bouton_diag_add();
void Aff_potar_add(int cou);
void IN_DE_faisceau(int cou, int s);

// True when a left click falls in the "QUITTER" cell.
bool clic_QUITTER();
// The icon of the objects button, centred on cx: a vertical double arrow and
// two horizontal ones from `inner` to `outer` pixels on each side of it.
void arrows_of_objects_button(int cx, int inner, int outer);

}  // namespace colour
