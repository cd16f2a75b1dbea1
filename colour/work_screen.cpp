// What the additive and subtractive screens share: the column of buttons,
// the fixed colours, the end of a level's step and the polling loop, each
// screen described by its WorkScreen.
#include <utility>

#include "colour/chromix_run.h"

namespace colour {

void Chromix::run_work_screen(const WorkScreen& s) {
  // The click that entered the screen must not take up a beam or a filter.
  Bouton_g_repos();
  for (;;) {
    Pos_b_souris();
    // Each area reads the state anew: a step that waited has polled again.
    (this->*s.controls)();
    if (Num_fonc == 0 && SOURIS.y < 298 && SOURIS.bg) Clic_Objet(s.ascii);
    if (300 < SOURIS.y && SOURIS.y < 323 && held()) (this->*s.button_column)();
    if (clic_QUITTER()) {
      Cache_souris();
      return;
    }
  }
}

bool Chromix::held() const { return SOURIS.bg || SOURIS.bd; }

void Chromix::clear_work_area() {
  setfillstyle(0);
  bar(5, 3, 634, 297);
}

// The buttons share the width from "QUITTER"'s edge to the screen's evenly.
void Chromix::divide_button_column(const WorkScreen& s) {
  const int L = limite_QUITTER;
  for (int k = 0; k < s.buttons - 1; ++k) {
    const int P = limite_bouton[static_cast<size_t>(k)] = ((k + 1) * (639 - L)) / s.buttons + L - 2;
    setcolor(8);
    line(P, 298, P, 325);
    setcolor(9);
    line(P - 2, 299, P - 2, 324);
    setcolor(10);
    line(P + 2, 299, P + 2, 324);
  }
}

void Chromix::draw_objects_button(const WorkScreen& s) {
  const int L = limite_QUITTER;
  bar(L + 2, 302, limite_bouton[0] - 4, 321);
  arrows_of_objects_button((639 - L) / (2 * s.buttons) + L - 2, s.arrow_inner, s.arrow_outer);
}

// Highlighted while the objects gather or go back.
void Chromix::press_objects_button(const WorkScreen& s) {
  Cache_souris();
  button_style(s.highlight, 0);
  draw_objects_button(s);
  Ass_Dess_Objets();
  button_style(0, 14);
  draw_objects_button(s);
  Montre_souris();
  Fin_pas_repete();
}

void Chromix::arrows_of_objects_button(int cx, int inner, int outer) {
  line(cx, 303, cx, 313);
  for (int side : {-1, +1}) {
    line(cx, 303, cx + side * 3, 306);
    line(cx, 313, cx + side * 3, 310);
  }
  // Two horizontal double arrows, one on each side, their heads 3 pixels long.
  for (int side : {-1, +1}) {
    line(cx + side * inner, 316, cx + side * outer, 316);
    for (const auto& [end, head] : {std::pair{inner, inner + 3}, std::pair{outer, outer - 3}}) {
      line(cx + side * end, 316, cx + side * head, 313);
      line(cx + side * end, 316, cx + side * head, 319);
    }
  }
}

void Chromix::set_frame_and_control_levels(const WorkScreen& s) {
  for (int i = 0; i < 8; ++i) {
    const int* levels = s.frame_and_control_levels[i];
    set_index_levels(8 + i, levels[0], levels[1], levels[2]);
  }
}

void Chromix::refresh_diagram_if_shown(const WorkScreen& s) {
  if (Num_fonc == s.diagram_view) (this->*s.refresh_diagram)();
}

void Chromix::end_of_step(const WorkScreen& s) {
  (this->*s.mixtures)();
  refresh_diagram_if_shown(s);
  Fin_pas_repete();
  free_pointer();
}

}  // namespace colour
