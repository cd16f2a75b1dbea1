// The additive synthesis screen, and the frame with its "QUITTER" cell that
// the subtractive screen shares.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "colour/chromix_run.h"

namespace colour {
namespace {

using namespace gfx;

// Beam k owns index 1 << k, so a mixture's index is the sum of its beams' indices: red and green,
// 1 + 2, show in 3.
constexpr int kBeamIndex[3] = {1, 2, 4};
constexpr int kValueRow[3] = {302, 315, 328};

}  // namespace

const Chromix::WorkScreen Chromix::kAdditive{
    .ascii = 'A',
    .buttons = 2,
    .highlight = 15,
    .arrow_inner = 3,
    .arrow_outer = 16,
    .diagram_view = 1,
    .frame_and_control_levels =
        {{63, 0, 63}, {63, 63, 0}, {0, 63, 63}, {63, 0, 0}, {0, 63, 0}, {0, 0, 63}, {50, 50, 50}, {63, 63, 50}},
    .mixtures = &Chromix::Calcul_palette_add,
    .refresh_diagram = &Chromix::Rafrai_diagramme_add,
    .controls = &Chromix::additive_controls,
    .button_column = &Chromix::additive_buttons};

// Only the beam's own index is written here; the mixtures stay as they were until
// Calcul_palette_add runs.
void Chromix::set_beam_palette(int cou) {
  const int v = Cou_add[static_cast<size_t>(cou)];
  set_index_levels(kBeamIndex[cou], cou == 0 ? v : 0, cou == 1 ? v : 0, cou == 2 ? v : 0);
}

void Chromix::draw_additive_screen() {
  cleardevice();
  // Every index is black while the screen is drawn; the levels set at the end make it appear all
  // at once.
  Palette_a(0);
  Aff_contour();
  divide_button_column(kAdditive);

  button_style(0, 14);
  Aff_bouton_ad_add();
  Aff_bouton_diag_add();

  constexpr std::string_view kNames[3] = {"ROUGE=", "VERT =", "BLEU ="};
  for (int k = 0; k < 3; ++k) {
    const int a = 120 * k;
    setcolor(10);
    settextstyle(Font::Small, 4);
    rectangle(a + 29, 325, a + 98, 335);
    rectangle(a + 19, 325, a + 108, 335);
    outtextxy(a + 22, 324, "-");
    outtextxy(a + 101, 324, "+");
    settextstyle(Font::Small, 5);
    setcolor(k + 11);
    outtextxy(365, kValueRow[k], kNames[k]);
  }
  setcolor(9);
  const std::string_view heading = "LUMINANCE DES FAISCEAUX";
  outtextxy(183 - textwidth(heading) / 2, 305, heading);

  // The pair panel: rows "RV", "VB", "RB".
  setcolor(11);
  outtextxy(480, 302, "R");
  outtextxy(480, 328, "R");
  setcolor(12);
  outtextxy(480, 315, "V");
  outtextxy(490, 302, "V");
  setcolor(13);
  outtextxy(490, 315, "B");
  outtextxy(490, 328, "B");
  setcolor(10);
  settextstyle(Font::Small, 4);
  for (int t : {304, 317, 330}) {
    outtextxy(465, t, "-");
    outtextxy(505, t, "+");
    rectangle(462, t + 2, 472, t + 10);
    rectangle(502, t + 2, 512, t + 10);
  }
  outtextxy(448, 317, "-");
  outtextxy(522, 317, "+");
  setcolor(9);
  rectangle(445, 319, 455, 327);
  rectangle(519, 319, 529, 327);
  line(450, 317, 453, 307);
  line(450, 329, 453, 339);
  line(524, 317, 521, 307);
  line(524, 329, 521, 339);

  getimage(445, 306, 529, 342, Archive_img);
  Init_Objet(0);
  Cou_add = {63, 63, 63};
  Num_fonc = 0;
  for (int k = 0; k < 3; ++k) Aff_potar_add(k);

  set_index_levels(0, 0, 0, 0);
  for (int k = 0; k < 3; ++k) set_beam_palette(k);
  set_frame_and_control_levels(kAdditive);
  Calcul_palette_add();
  Montre_souris();
}

// One level of beam k changed by a "-" or "+" box; false when at its limit.
bool Chromix::step_beam(int k, int s) {
  const int a = 120 * k;
  const int level = Cou_add[static_cast<size_t>(k)];
  // At a limit nothing is touched, not even the pointer.
  if ((s < 0 && level == 0) || (s > 0 && level == 63)) return false;
  park_pointer(s < 0 ? a + 24 : a + 103, 330);
  Cou_add[static_cast<size_t>(k)] = static_cast<int16_t>(level + s);
  set_beam_palette(k);
  Aff_potar_add(k);
  end_of_step(kAdditive);
  return true;
}

void Chromix::additive_potentiometers() {
  const int x = SOURIS.x;
  const bool left = SOURIS.bg;
  for (int k = 0; k < 3; ++k) {
    const int a = 120 * k;
    if (a + 31 < x && x < a + 96 && left) {
      // No wait: held on the track, the level follows the pointer.
      Cache_souris();
      Limit_X_souris(a + 32, a + 95);  // onto the track
      Limit_Y_souris(330, 330);
      free_pointer();
      // The strict bounds leave x from a + 32 to a + 95, which is exactly levels 0 to 63: for
      // green, x = 172 gives 172 - 152 = 20.
      Cou_add[static_cast<size_t>(k)] = static_cast<int16_t>(x - (a + 32));
      Aff_potar_add(k);
      set_beam_palette(k);
      Calcul_palette_add();
      refresh_diagram_if_shown(kAdditive);
      Montre_souris();
      return;
    }
    if (a + 19 < x && x < a + 29 && step_beam(k, -1)) return;
    if (a + 98 < x && x < a + 108 && step_beam(k, +1)) return;
  }
}

bool Chromix::all_levels(bool (*test)(int)) const {
  for (int16_t v : Cou_add)
    if (!test(v)) return false;
  return true;
}

// IN_DE_faisceau leaves the mixtures alone, so they are computed once here after all the beams
// have moved. Fin_pas_repete then polls the mouse, which renews SOURIS.
void Chromix::step_beams(std::initializer_list<int> beams, int s) {
  for (int k : beams) IN_DE_faisceau(k, s);
  Calcul_palette_add();
  Fin_pas_repete();
}

// The outer boxes move all three beams, the inner ones a pair. A step is made only if every beam
// concerned has room for it, so the differences between their levels are kept.
void Chromix::pair_panel() {
  const int x = SOURIS.x;
  const auto above_0 = [](int v) { return v > 0; };
  const auto below_63 = [](int v) { return v < 63; };
  if (x < 455 && 319 < SOURIS.y && SOURIS.y < 329 && all_levels(above_0)) {
    park_pointer(450, 324);
    step_beams({0, 1, 2}, -1);
  } else if ((462 < x && x < 472) || (502 < x && x < 512)) {
    const int s = x < 490 ? -1 : +1;
    Limit_X_souris(s < 0 ? 467 : 507, s < 0 ? 467 : 507);
    struct Row {
      bool (*matches)(int y);
      int a, b, centre;
    };
    static constexpr Row kRows[3] = {{[](int y) { return y < 316; }, 0, 1, 311},
                                     {[](int y) { return 319 < y && y < 329; }, 1, 2, 324},
                                     {[](int y) { return y > 332; }, 0, 2, 337}};
    // Each row tests the pointer's y as read last: after a step, the pointer
    // is held on that row's centre line.
    for (const Row& row : kRows) {
      // The centres 311, 324 and 337 each satisfy their own row alone, so one press steps one
      // pair. A y in a gap, such as 317, matches no row.
      if (!row.matches(SOURIS.y)) continue;
      Limit_Y_souris(row.centre, row.centre);
      const int va = Cou_add[static_cast<size_t>(row.a)], vb = Cou_add[static_cast<size_t>(row.b)];
      const bool can_move = s < 0 ? (va > 0 && vb > 0) : (va < 63 && vb < 63);
      if (can_move) step_beams({row.a, row.b}, s);
    }
  } else if (x > 519 && all_levels(below_63)) {
    park_pointer(524, 324);
    step_beams({0, 1, 2}, +1);
  }
  // Reached on all paths, since the branches above may have pinned the pointer to a box.
  free_pointer();
  refresh_diagram_if_shown(kAdditive);
}

// Num_fonc picks the view: 0 shows the objects, 1 the diagram. The right-hand cell toggles between
// them, while the objects button answers only in view 0.
void Chromix::additive_buttons() {
  const int x = SOURIS.x;
  const int L = limite_QUITTER, P = limite_bouton[0];
  if (Num_fonc == 0 && L < x && x < P - 2) {
    press_objects_button(kAdditive);
  } else if (P + 4 < x && x < 633 && SOURIS.bg) {
    Cache_souris();
    clear_work_area();
    if (Num_fonc == 0) {
      // Colour 0 on fill 0 blanks the objects button, which does not answer in the diagram view;
      // the diagram button is then highlighted.
      button_style(0, 0);
      Aff_bouton_ad_add();
      button_style(15, 0);
      Aff_bouton_diag_add();
      Montre_souris();
      Diagramme_col('A');
      // Waits for the release, or the same press would be seen again at the next poll and switch
      // straight back.
      Bouton_g_repos();
      Num_fonc = 1;
    } else {
      button_style(0, 14);
      Aff_bouton_ad_add();
      Aff_bouton_diag_add();
      put_back_objects();
      Montre_souris();
      Bouton_g_repos();
      Num_fonc = 0;
    }
  }
}

// Both edges count as inside. limite_QUITTER comes from the last Aff_contour, so the frame must be
// drawn before this is asked.
bool Chromix::clic_QUITTER() const {
  return SOURIS.bg && limite_QUITTER <= SOURIS.x && SOURIS.x <= 633 && 325 <= SOURIS.y && SOURIS.y <= 345;
}

void Chromix::Aff_contour() {
  setcolor(9);
  rectangle(0, 0, 639, 349);
  line(0, 300, 639, 300);
  setcolor(8);
  rectangle(2, 1, 637, 348);
  line(2, 299, 637, 299);
  setcolor(10);
  rectangle(4, 2, 635, 347);
  line(4, 298, 635, 298);

  setcolor(14);
  settextstyle(Font::Small, 7);
  const int w = textwidth("QUITTER");
  outtextxy(630 - w, 324, "QUITTER");
  // The cell follows the measured text: a word 70 pixels wide starts at 560 and the cell at 551,
  // leaving a margin of 9.
  const int L = limite_QUITTER = 621 - w;
  setcolor(10);
  line(L, 298, L, 347);
  line(L, 325, 635, 325);
  setcolor(8);
  line(L - 2, 299, L - 2, 348);
  line(L - 2, 324, 637, 324);
  setcolor(9);
  line(L - 4, 300, L - 4, 349);
  line(L - 4, 323, 639, 323);
}

void Chromix::Aff_bouton_ad_add() { draw_objects_button(kAdditive); }

void Chromix::Aff_bouton_diag_add() {
  const int L = limite_QUITTER;
  bar(limite_bouton[0] + 4, 302, 633, 321);
  settextstyle(Font::Small, 5);
  const int cx = ((639 - L) * 3) / 4 + L;
  outtextxy(cx - textwidth("X  Y") / 2, 300, "X  Y");
  outtextxy(cx - textwidth("Z") / 2, 308, "Z");
}

void Chromix::Aff_potar_add(int cou) {
  const int a = 120 * cou, v = Cou_add[static_cast<size_t>(cou)];
  const int yv = kValueRow[cou];
  Cache_souris();
  setfillstyle(cou + 11);
  // The two bars share the track from a + 32 to a + 96 without a gap: level 20 fills up to a + 52
  // and clears from a + 53. Level 0 still shows one column, and level 63 leaves one cleared.
  bar(a + 32, 328, a + 32 + v, 332);
  setfillstyle(0);
  bar(a + 33 + v, 328, a + 96, 332);
  bar(417, yv, 432, yv + 12);
  setcolor(cou + 11);
  settextstyle(Font::Small, 5);
  char text[8];
  std::snprintf(text, sizeof text, "%2d", v);
  outtextxy(417, yv, text);
  Montre_souris();
}

void Chromix::IN_DE_faisceau(int cou, int s) {
  Cou_add[static_cast<size_t>(cou)] = static_cast<int16_t>(std::clamp(Cou_add[static_cast<size_t>(cou)] + s, 0, 63));
  set_beam_palette(cou);
  Aff_potar_add(cou);
}

void Chromix::additive_controls() {
  // The two areas do not overlap in x. SOURIS is read afresh for the second test, as the first may
  // have polled the mouse.
  if (SOURIS.x < 368 && 325 < SOURIS.y && SOURIS.y < 335 && held()) additive_potentiometers();
  if (445 < SOURIS.x && SOURIS.x < 529 && 306 < SOURIS.y && SOURIS.y < 342 && held()) pair_panel();
}

// Every entry redraws from full beams and the objects view, so no beam setting survives a return
// to the presentation.
void Chromix::Synthese_add() {
  draw_additive_screen();
  run_work_screen(kAdditive);
}

}  // namespace colour
