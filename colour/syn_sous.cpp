// The subtractive synthesis screen: filters, their spectral curves and the
// chromaticity diagram.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>

#include "colour/chromix_run.h"

namespace colour {
namespace {

using namespace gfx;

// Values of Num_fonc. The filter view has to stay 0, because the shared polling loop hands clicks
// to the movable objects only while Num_fonc is 0.
enum View { kFilters = 0, kSpectrum = 1, kDiagram = 2 };

constexpr int kValueRow[3] = {302, 315, 328};
// Every second bit is set, so a line in this pattern colours alternate pixels and leaves the fill
// beneath showing between them.
constexpr uint16_t kDitherPattern = 0xAAAA;

// One step of a filter's curve: a solid fill over columns x1..x2, or a
// dithered line at x1 starting `rise` rows above the band's top.
struct CurveStep {
  bool fill;
  int colour, x1, x2, rise;
};
// Order matters within each table: a dithered column must follow the fill that covers it, or the
// fill would paint over it.
constexpr CurveStep kBlueSteps[] = {
    {true, 9, 0, 42, 0}, {false, 13, 42, 0, 0}, {false, 13, 41, 0, 1}, {true, 13, 43, 53, 0}, {false, 9, 43, 0, 0}};
constexpr CurveStep kGreenSteps[] = {{true, 13, 54, 65, 0},  {false, 8, 65, 0, 0},    {true, 8, 66, 114, 0},
                                     {false, 13, 66, 0, 0},  {false, 13, 67, 0, 1},   {false, 12, 114, 0, 0},
                                     {false, 12, 113, 0, 1}, {true, 12, 115, 126, 0}, {false, 8, 115, 0, 0}};
constexpr CurveStep kRedSteps[] = {{true, 12, 127, 137, 0},
                                   {false, 10, 137, 0, 0},
                                   {true, 10, 138, 180, 0},
                                   {false, 12, 138, 0, 0},
                                   {false, 12, 139, 0, 1}};
// The three bands meet without overlapping and cover columns 0 to 180, so one band can be redrawn
// without touching its neighbours.
struct Band {
  int first, last;  // columns, from the curve's left edge
  std::span<const CurveStep> steps;
};
// Blue, green and red, with the cyan and yellow transitions between them.
constexpr Band kBands[3] = {{0, 53, kBlueSteps}, {54, 126, kGreenSteps}, {127, 180, kRedSteps}};
// The band that each filter (magenta, yellow, cyan) absorbs: green, blue, red.
constexpr int kAbsorbedBand[3] = {1, 0, 2};

}  // namespace

// The levels go to indices 8 to 15 in this order: green, blue, red, magenta, yellow, cyan, then
// black twice. The drawing code relies on it: ob + 11 is a filter's own colour, ob + 8 the colour
// it absorbs, and 14 the black of lines and lettering.
const Chromix::WorkScreen Chromix::kSubtractive{
    .ascii = 'S',
    .buttons = 3,
    .highlight = 14,
    .arrow_inner = 1,
    .arrow_outer = 11,
    .diagram_view = kDiagram,
    .frame_and_control_levels =
        {{0, 63, 0}, {0, 0, 63}, {63, 0, 0}, {63, 0, 63}, {63, 63, 0}, {0, 63, 63}, {0, 0, 0}, {0, 0, 0}},
    .mixtures = &Chromix::Calcul_palette_sous,
    .refresh_diagram = &Chromix::Rafrai_diagramme_sous,
    .controls = &Chromix::subtractive_controls,
    .button_column = &Chromix::subtractive_buttons};

// The absorption band's transmission of filter ob: magenta absorbs green,
// yellow blue and cyan red, and the levels are kept by the band they absorb.
int16_t& Chromix::stop_of(int ob) { return Cou_add[static_cast<size_t>((ob + 1) % 3)]; }
// Indexed by the filter itself, unlike the stop level. Both return references, so callers change
// the stored levels through them.
int16_t& Chromix::pass_of(int ob) { return Cou_sous[static_cast<size_t>(ob)]; }

// The spectral button last: it leaves its own colours set.
void Chromix::normal_buttons() {
  button_style(0, 14);
  Aff_bouton_ad_sous();
  Aff_bouton_diag_sous();
  button_style(0, 14);
  Aff_bouton_spectral();
}

void Chromix::draw_subtractive_screen() {
  cleardevice();
  Palette_a(63);
  Aff_contour();
  Init_Objet(1);
  divide_button_column(kSubtractive);
  normal_buttons();

  // Each filter starts by passing 100 % outside its absorption band and 20 % within it.
  // Aff_potar_sous reads these levels, and Num_fonc too, so all are set before the controls are
  // drawn.
  Cou_sous = {100, 100, 100};
  Cou_add = {20, 20, 20};
  Num_fonc = kFilters;
  // The pass values are printed while the last pointer read is above the
  // stop row: so they are for this first drawing.
  Limit_Y_souris(150, 150);
  Pos_b_souris();

  constexpr std::string_view kNames[3] = {"MAGENTA", "JAUNE", "CYAN"};
  constexpr std::string_view kValueLines[3] = {"MAGENTA:    %   %", "JAUNE__:    %   %", "CYAN___:    %   %"};
  for (int k = 0; k < 3; ++k) {
    const int a = 130 * k;
    setcolor(14);
    settextstyle(Font::Small, 4);
    for (int y : {316, 330}) {
      rectangle(a + 18, y, a + 122, y + 10);
      rectangle(a + 8, y, a + 132, y + 10);
      outtextxy(a + 11, y - 1, "-");
      outtextxy(a + 125, y - 1, "+");
    }
    settextstyle(Font::Small, 5);
    outtextxy(a + 70 - textwidth(kNames[k]) / 2, 300, kNames[k]);
    // Marks the lowest pass level, 60 %: the track starts at a + 20 and has one pixel per percent.
    line(a + 80, 316, a + 80, 326);
    outtextxy(398, kValueRow[k], kValueLines[k]);
    Aff_potar_sous(k);
  }
  free_pointer();

  // Index 0, the background, becomes white: it stands for the light that the filters subtract
  // from.
  set_index_levels(0, 63, 63, 63);
  set_frame_and_control_levels(kSubtractive);
  Calcul_palette_sous();
  Montre_souris();
}

// After every change of a filter's levels.
void Chromix::levels_changed() {
  Calcul_palette_sous();
  free_pointer();
  refresh_diagram_if_shown(kSubtractive);
}

// The four "-" and "+" boxes of filter k; they act with either button and
// park the pointer on the box even at a limit.
bool Chromix::boxes(int k) {
  const int a = 130 * k, x = SOURIS.x, y = SOURIS.y;
  const bool minus = a + 8 < x && x < a + 18, plus = a + 122 < x && x < a + 132;
  // Rows 326 to 330 belong to neither track, so a click between the two does nothing.
  const bool pass_row = y<326, stop_row = y> 330;
  if (!(minus || plus) || !(pass_row || stop_row)) return false;
  park_pointer(minus ? a + 13 : a + 127, pass_row ? 321 : 335);
  int16_t& pass = pass_of(k);
  int16_t& stop = stop_of(k);
  // Both levels move together to keep their gap, but stop halts at 0 and the gap then shrinks.
  // From 100 and 20, forty "-" steps give 60 and 0, and forty "+" steps then give 100 and 40.
  if (pass_row && minus && pass > 60) {
    --pass;
    if (stop > 0) --stop;
  } else if (pass_row && plus && pass < 100) {
    ++pass;
    ++stop;
  } else if (stop_row && minus && stop > 0) {
    // Stop may rise only to pass - 5, for example 95 when pass is 100; dragging on the stop track
    // has the same ceiling.
    --stop;
  } else if (stop_row && plus && stop < pass - 5) {
    ++stop;
  }
  Aff_potar_sous(k);
  end_of_step(kSubtractive);
  return true;
}

void Chromix::subtractive_potentiometers() {
  for (int k = 0; k < 3; ++k) {
    const int a = 130 * k, x = SOURIS.x, y = SOURIS.y;
    int16_t& pass = pass_of(k);
    int16_t& stop = stop_of(k);
    // No wait on a track: held there, the level follows the pointer.
    if (a + 79 < x && x < a + 121 && 316 < y && y < 326 && SOURIS.bg) {
      Cache_souris();
      Limit_Y_souris(322, 322);
      // The gap is taken anew at each poll. With 100 and 20 it is 80, so a jump to 70 gives a stop
      // of 0 instead of -10.
      const int kept = pass - stop;
      pass = static_cast<int16_t>(x - (a + 20));
      stop = static_cast<int16_t>(std::max(0, pass - kept));
      Aff_potar_sous(k);
      levels_changed();
      Montre_souris();
      return;
    }
    // The right bound follows pass: at 70 the last column accepted is a + 85, which gives a stop
    // of 65.
    if (a + 19 < x && x < a + pass + 16 && 330 < y && y < 340 && SOURIS.bg) {
      Cache_souris();
      Limit_Y_souris(335, 335);
      stop = static_cast<int16_t>(x - (a + 20));
      Aff_potar_sous(k);
      levels_changed();
      Montre_souris();
      return;
    }
    if (boxes(k)) return;
  }
}

// Toggles between the filters and their curves. In the diagram view neither branch applies and the
// click is ignored.
void Chromix::spectrum_button() {
  Cache_souris();
  if (Num_fonc == kFilters) {
    // Ink and fill both 0 make the two drawing calls blank their buttons.
    button_style(0, 0);
    Aff_bouton_ad_sous();
    Aff_bouton_diag_sous();
    Trans_spectre();
    Num_fonc = kSpectrum;
    Bouton_g_repos();
  } else if (Num_fonc == kSpectrum) {
    // The area must be cleared before the filters return, because they are combined with Or and
    // would mix with the remains of the graphs.
    clear_work_area();
    Bouton_g_repos();
    put_back_objects();
    Num_fonc = kFilters;
    normal_buttons();
  }
  Montre_souris();
}

void Chromix::diagram_button() {
  if (Num_fonc == kFilters) {
    Cache_souris();
    clear_work_area();
    button_style(0, 0);
    Aff_bouton_ad_sous();
    setfillstyle(0);
    // Blanked with a plain bar, since Aff_bouton_spectral would paint its five colours whatever
    // the style.
    bar(limite_bouton[0] + 4, 302, limite_bouton[1] - 4, 321);
    button_style(14, 0);
    Aff_bouton_diag_sous();
    Montre_souris();
    Diagramme_col('S');
    Bouton_g_repos();
    Num_fonc = kDiagram;
  } else if (Num_fonc == kDiagram) {
    Cache_souris();
    clear_work_area();
    normal_buttons();
    put_back_objects();
    Montre_souris();
    Bouton_g_repos();
    Num_fonc = kFilters;
  }
}

void Chromix::subtractive_buttons() {
  const int L = limite_QUITTER, P0 = limite_bouton[0], P1 = limite_bouton[1], x = SOURIS.x;
  // This button accepts either mouse button, because Ass_Dess_Objets gathers the filters on the
  // left one and otherwise swaps them with their saved places. The other two need the left.
  if (Num_fonc == kFilters && L < x && x < P0 - 2) {
    press_objects_button(kSubtractive);
  } else if (P0 + 2 < x && x < P1 - 2 && SOURIS.bg) {
    spectrum_button();
  } else if (P1 + 4 < x && x < 635 && SOURIS.bg) {
    diagram_button();
  }
}

void Chromix::Aff_potar_sous(int ob) {
  const int a = 130 * ob, p = pass_of(ob), s = stop_of(ob), yv = kValueRow[ob];
  Cache_souris();
  setcolor(14);
  setfillstyle(ob + 11);
  bar(a + 20, 319, a + 20 + p, 323);
  setfillstyle(0);
  bar(a + 21 + p, 319, a + 121, 323);
  setfillstyle(ob + 8);
  bar(a + 20, 333, a + 20 + s, 337);
  setfillstyle(0);
  bar(a + 21 + s, 333, a + 121, 337);
  // Shows the ceiling of the stop level, one column past the highest position it can reach.
  line(a + 16 + p, 333, a + 16 + p, 337);

  settextstyle(Font::Small, 5);
  char text[8];
  // On the stop row pass cannot change, so its printed value is left alone.
  if (SOURIS.y < 326) {
    bar(465, yv, 487, yv + 12);
    std::snprintf(text, sizeof text, "%3d", p);
    outtextxy(465, yv, text);
  }
  bar(508, yv, 522, yv + 12);
  std::snprintf(text, sizeof text, "%2d", s);
  outtextxy(508, yv, text);
  if (Num_fonc == kSpectrum) Aff_car_spec_filtre(ob);
  Montre_souris();
}

void Chromix::Aff_bouton_ad_sous() { draw_objects_button(kSubtractive); }

// The background bar uses the caller's fill: 0 for the normal button, 14 for the highlighted one.
void Chromix::Aff_bouton_spectral() {
  const int L = limite_QUITTER;
  bar(limite_bouton[0] + 4, 302, limite_bouton[1] - 4, 321);
  const int cx = (3 * (639 - L)) / 6 + L - 2;
  constexpr int kColours[5] = {9, 13, 8, 12, 10};
  for (int i = 0; i < 5; ++i) {
    setfillstyle(kColours[i]);
    bar(cx - 7 + 3 * i, 306, cx - 5 + 3 * i, 318);
  }
}

void Chromix::Aff_bouton_diag_sous() {
  const int L = limite_QUITTER;
  bar(limite_bouton[1] + 4, 302, 633, 321);
  settextstyle(Font::Small, 5);
  const int cx = (5 * (639 - L)) / 6 + L;
  outtextxy(cx - textwidth("X Y") / 2, 299, "X Y");
  outtextxy(cx - textwidth("Z") / 2, 308, "Z");
}

void Chromix::Trans_spectre() {
  clear_work_area();
  setfillstyle(14);
  Aff_bouton_spectral();
  setcolor(14);
  settextstyle(Font::Triplex, 4);
  const std::string_view title = "CARACTERISTIQUES SPECTRALES";
  outtextxy(320 - textwidth(title) / 2, 0, title);
  settextstyle(Font::Small, 2);
  for (int k = 0; k < 3; ++k) {
    const int b = 209 * k;
    // Every graph in colour 14, whatever the previous curve left set.
    setcolor(14);
    line(b + 18, 110, b + 209, 110);
    line(b + 209, 110, b + 206, 113);
    line(b + 209, 110, b + 206, 107);
    line(b + 20, 120, b + 20, 50);
    line(b + 20, 50, b + 17, 53);
    line(b + 20, 50, b + 23, 53);
    setlinestyle(LineStyle::Dotted);
    line(b + 21, 59, b + 201, 59);
    setlinestyle(LineStyle::Solid);
    line(b + 203, 115, b + 209, 123);  // lambda
    line(b + 206, 119, b + 203, 123);
    line(b + 10, 45, b + 16, 45);  // T
    line(b + 13, 45, b + 13, 52);
    // One graduation per 10 %, as the graphs use one row for 2 %.
    for (int d = 5; d <= 50; d += 5) line(b + 18, 110 - d, b + 19, 110 - d);
    outtextxy(b + 17 - textwidth("0"), 106, "0");
    outtextxy(b + 18 - textwidth("100"), 56, "100");
    Aff_car_spec_filtre(k);
  }
  putimage(9, 134, Objet_mem[0], PutMode::Copy);
  putimage(219, 134, Objet_mem[1], PutMode::Copy);
  putimage(429, 134, Objet_mem[2], PutMode::Copy);
}

// Redraws the three bands of one filter's graph from its current levels, so it serves both the
// first drawing and each later change.
void Chromix::Aff_car_spec_filtre(int f) {
  const int s0 = 209 * f + 21;
  setlinestyle(LineStyle::User, kDitherPattern);
  Cache_souris();
  for (int band = 0; band < 3; ++band) {
    const int percent = band == kAbsorbedBand[f] ? stop_of(f) : pass_of(f);
    // The baseline is row 110: 20 % gives h = 10 and fills rows 100 to 109, leaving the axis
    // intact.
    const int h = percent / 2, t = 110 - h;
    const Band& b = kBands[band];
    // Levels 0 and 1 round down to no height; drawing then would run from row 110 back to 109 and
    // cover the axis.
    if (h > 0) {
      for (const CurveStep& step : b.steps) {
        if (step.fill) {
          setfillstyle(step.colour);
          bar(s0 + step.x1, t, s0 + step.x2, 109);
        } else {
          setcolor(step.colour);
          line(s0 + step.x1, t - step.rise, s0 + step.x1, 109);
        }
      }
    }
    // Wipes what a higher earlier state left above the band.
    if (t != 60) {
      setfillstyle(0);
      bar(s0 + b.first, 60, s0 + b.last, t - 1);
    }
  }
  Montre_souris();
  // Restores solid lines, which the button and axis drawing expects.
  setlinestyle(LineStyle::Solid);
}

void Chromix::subtractive_controls() {
  if (316 < SOURIS.y && SOURIS.y < 340 && held()) subtractive_potentiometers();
}

void Chromix::Synthese_sous() {
  draw_subtractive_screen();
  run_work_screen(kSubtractive);
}

}  // namespace colour
