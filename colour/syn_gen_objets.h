// The three movable objects of a work screen (discs of light or filters),
// each drawn in its own colour bit and combined with OR, so that an overlap
// shows the index of its mixture; moving them with the mouse, the picker for
// overlaps, and gathering them on the centre and sending them back.
#pragma once
#include <array>
#include <cstdint>

#include "colour/image_layout.h"

namespace colour {

// An object's centre.
struct o {
  int16_t x = 0, y = 0;
};

extern std::array<o, 3> Objet;    // current centres
extern std::array<o, 3> A_Objet;  // the other set, for the gather and send-back
// Each object's 201 x 155 box, holding the object in its bit on index 0.
extern std::array<Image, 3> Objet_mem;
extern Image Sous_objet_mem;  // the background under the object being moved
extern Image Archive_img;     // the picker's panel, as the screen keeps it

// 0 draws discs (additive screen), any other value rectangles.
void Init_Objet(int o);
// Moves object `cou` with the mouse until the next left click.
void Bouge_Objet(int cou);
// The picker: 'S' from the subtractive screen, anything else from the
// additive one. Returns the object chosen.
int Selec_Objet(char ascii);
// With the left button down (as the last poll read it) gathers the objects on
// the centre, otherwise exchanges the current and the other centres.
void Ass_Dess_Objets();
// The three object images put with OR at their centres.
void put_back_objects();
// A left click in the work area while the objects are shown: the object under
// the pointer is moved, through the picker when the click falls on an overlap.
void Clic_Objet(char ascii);

}  // namespace colour
