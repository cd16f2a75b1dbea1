// The colours of the seven mixtures, their chromaticity coordinates and the
// diagram both work screens show.
#include <cstdio>
#include <string>

#include "colour/chromix_run.h"

namespace colour {
namespace {

using namespace gfx;

// The spectral locus, in units of 1/1550 of x and 1/1570 of y, from the
// violet end to the red end and back to the first point.
constexpr uint16_t Ep[92] = {275, 10,   250, 30,   225,  50,   200,  90,   175,  140,  145, 210,  115, 310,  70,  465,
                             55,  550,  35,  655,  20,   745,  15,   850,  10,   945,  5,   1030, 10,  1090, 15,  1145,
                             25,  1180, 35,  1220, 45,   1255, 70,   1285, 80,   1300, 100, 1315, 120, 1320, 140, 1315,
                             165, 1310, 185, 1300, 215,  1285, 245,  1270, 280,  1245, 320, 1220, 350, 1195, 390, 1165,
                             430, 1125, 500, 1060, 580,  980,  640,  925,  690,  865,  745, 815,  795, 760,  845, 710,
                             900, 650,  960, 595,  1005, 545,  1060, 490,  1125, 420,  275, 10};

// The columns show the indices 1, 2, 4, 3, 5, 6, 7.
int column_of(int cou) { return cou == 2 ? 3 : cou == 3 ? 2 : cou; }
// The inverse of column_of, with palette indices: Couleur entry 2 is index 3 and goes to column 3,
// entry 3 is index 4 and goes to column 2.
constexpr int kIndexOfColumn[7] = {1, 2, 4, 3, 5, 6, 7};

std::string coordinate_text(double v, bool tiny_as_less) {
  if (v == 0) return "0";
  if (tiny_as_less && v < 0.001) return "<.001";
  char text[32];
  std::snprintf(text, sizeof text, "%5.3f", v);
  return text;
}

// A point on either axis gets no marker. That takes in black, whose coordinates are all 0, while
// pure blue at full level, Y near 0.009, is one pixel clear at yg = 234.
bool drawable(const D& d) { return d.xg != 50 && d.yg != 235; }

}  // namespace

void Chromix::set_mixture(int k, int rouge, int vert, int bleu) {
  Couleur[static_cast<size_t>(k)] =
      C{static_cast<uint16_t>(rouge), static_cast<uint16_t>(vert), static_cast<uint16_t>(bleu)};
  set_index_levels(k + 1, rouge, vert, bleu);
}

void Chromix::save_marker_background(D& d) { getimage(d.xg - 5, d.yg - 5, d.xg + 5, d.yg + 5, d.S_obj_add); }

void Chromix::draw_axes() {
  line(40, 235, 315, 235);
  line(315, 235, 312, 238);
  line(315, 235, 312, 232);
  line(50, 245, 50, 37);
  line(50, 37, 47, 40);
  line(50, 37, 53, 40);
  settextstyle(Font::Small, 4);
  for (int v = 0; v <= 250; v += 25) {
    char label[16];
    std::snprintf(label, sizeof label, "%3.1f", v / 250.0);
    const int w = textwidth(label);
    line(50 + v, 235, 50 + v, 237);
    if (v > 0) outtextxy(50 + v - w / 2, 239, label);
    // One unit is 188 pixels in Y against 250 in X; Calc_coor_trichromatiques uses the same two
    // scales, so they must change together.
    const int yv = 235 - 188 * v / 250;
    line(50, yv, 48, yv);
    if (v > 0) outtextxy(46 - w, yv - 6, label);
  }
  settextstyle(Font::Small, 5);
  outtextxy(321, 238, "X");
  outtextxy(16, 37, "Y");
}

void Chromix::draw_spectral_locus() {
  for (int p = 0; p < 46; ++p) {
    const uint32_t x = Ep[2 * p], y = Ep[2 * p + 1];
    const int sx = static_cast<int>(x * 125 / 775 + 50);
    const int sy = 235 - static_cast<int>((y * 125 / 785) * 188 / 250);
    if (p == 0) moveto(sx, sy);
    lineto(sx, sy);
  }
}

void Chromix::refresh_points(int text_colour) {
  for (int k = 0; k < 7; ++k) Calc_coor_trichromatiques(k);
  Cache_souris();
  for (int k = 0; k < 7; ++k) {
    setcolor(text_colour);
    Aff_coor_trichromatiques(k);
  }
  Aff_Points_diagramme();
  Montre_souris();
}

// Indices 1, 2 and 4 are left to set_beam_palette, while Couleur gets all seven. The bits of c
// choose the beams: c = 5 keeps red and blue.
void Chromix::Calcul_palette_add() {
  const int R = Cou_add[0], G = Cou_add[1], B = Cou_add[2];
  set_index_levels(3, R, G, 0);
  set_index_levels(5, R, 0, B);
  set_index_levels(6, 0, G, B);
  set_index_levels(7, R, G, B);
  for (int k = 0; k < 7; ++k) {
    const int c = k + 1;
    Couleur[static_cast<size_t>(k)] = C{static_cast<uint16_t>(c & 1 ? R : 0), static_cast<uint16_t>(c & 2 ? G : 0),
                                        static_cast<uint16_t>(c & 4 ? B : 0)};
  }
}

void Chromix::Calcul_palette_sous() {
  // Filter f (magenta, yellow, cyan) passes two bands and absorbs one: the
  // band it absorbs takes its absorption factor, the others its pass factor.
  constexpr int kAbsorbedBand[3] = {1, 2, 0};  // green, blue, red
  const double pass[3] = {Cou_sous[0] / 100.0, Cou_sous[1] / 100.0, Cou_sous[2] / 100.0};
  // Cou_add holds absorption percentages here, not beam levels from 0 to 63 as on the additive
  // screen.
  const double stop[3] = {Cou_add[0] / 100.0, Cou_add[1] / 100.0, Cou_add[2] / 100.0};  // by band: red, green, blue
  for (int index : {1, 2, 4, 3, 5, 6, 7}) {
    int level[3];
    for (int band = 0; band < 3; ++band) {
      double v = 63.0;
      // With pass factors of 90 and stop factors of 10, index 3 puts filters 0 and 1 in series:
      // red is 63 x 0.9 x 0.9 = 51, green and blue 63 x 0.9 x 0.1 = 5, both cut to whole levels.
      for (int f = 0; f < 3; ++f)
        if (index & (1 << f)) v *= kAbsorbedBand[f] == band ? stop[band] : pass[f];
      level[band] = static_cast<int>(v);
    }
    set_mixture(index - 1, level[0], level[1], level[2]);
  }
}

void Chromix::Calc_coor_trichromatiques(int cou) {
  const C& c = Couleur[static_cast<size_t>(cou)];
  D& d = Couleur_diag[static_cast<size_t>(cou)];
  const double R = c.rouge, G = c.vert, B = c.bleu;
  d.X = 2.7689 * R + 1.7519 * G + 1.1302 * B;
  d.Y = 4.5909 * G + R + 0.06012 * B;
  d.Z = 0.0565 * G + 5.5944 * B;
  const double S = d.X + d.Y + d.Z;
  // With all levels at 0 the sum is 0; skipping the division leaves X, Y and Z at 0 and puts the
  // point at the origin.
  if (S > 0) {
    d.X /= S;
    d.Y /= S;
    d.Z /= S;
  }
  // Both are truncated: full red has X = 0.7347 and Y = 0.2653, hence xg = 233 and yg = 186.
  d.xg = static_cast<uint16_t>(static_cast<int>(d.X * 250.0) + 50);
  d.yg = static_cast<uint16_t>(235 - static_cast<int>(d.Y * 188.0));
}

void Chromix::Aff_coor_trichromatiques(int cou) {
  const D& d = Couleur_diag[static_cast<size_t>(cou)];
  const int x0 = 89 * column_of(cou) + 50;
  setfillstyle(0);
  bar(x0, 256, x0 + 50, 295);
  settextstyle(Font::Small, 5);
  outtextxy(x0, 255, coordinate_text(d.X, false));
  outtextxy(x0, 268, coordinate_text(d.Y, false));
  outtextxy(x0, 281, coordinate_text(d.Z, true));
}

void Chromix::Aff_Points_diagramme() {
  // All backgrounds go back before any is saved again, and all are saved
  // before any marker is drawn, so overlapping markers never save each other.
  for (D& d : Couleur_diag) {
    // axg and ayg say where the saved square came from. A point now on an axis keeps them with its
    // old square, which was taken with no marker on screen and can be put back again.
    putimage(d.axg - 5, d.ayg - 5, d.S_obj_add, PutMode::Copy);
    if (drawable(d)) {
      d.axg = d.xg;
      d.ayg = d.yg;
    }
  }
  for (D& d : Couleur_diag)
    if (drawable(d)) save_marker_background(d);
  for (int k = 0; k < 7; ++k) {
    const D& d = Couleur_diag[static_cast<size_t>(k)];
    if (!drawable(d)) continue;
    setcolor(k + 1);
    setfillstyle(k + 1);
    pieslice(d.xg, d.yg, 4);
  }
  // The cross stands where equal red, green and blue fall, X = Y = 1/3: 83 + 50 = 133 and 235 - 62
  // = 173. It comes last because the squares put back may have wiped it.
  setcolor(14);
  line(131, 173, 135, 173);
  line(133, 171, 133, 175);
}

void Chromix::Diagramme_col(char c) {
  const bool additive = c == 'A';
  Cache_souris();
  setcolor(additive ? 15 : 14);
  settextstyle(Font::Triplex, 4);
  const char* title = "DIAGRAMME COLORIMETRIQUE : X Y";
  outtextxy(320 - textwidth(title) / 2, 0, title);

  settextstyle(Font::Small, 5);
  for (int s = 0; s < 7; ++s) {
    setfillstyle(kIndexOfColumn[s]);
    bar(89 * s + 15, 256, 89 * s + 25, 295);
    outtextxy(89 * s + 31, 255, "X=");
    outtextxy(89 * s + 31, 268, "Y=");
    outtextxy(89 * s + 31, 281, "Z=");
  }
  draw_axes();

  // Or merges the index bits where the images overlap: 1 over 4 gives 5, the index of their
  // mixture.
  if (additive) {
    putimage(379, 49, Objet_mem[0], PutMode::Or);
    putimage(349, 87, Objet_mem[2], PutMode::Or);
    putimage(409, 87, Objet_mem[1], PutMode::Or);
  } else {
    putimage(379, 40, Objet_mem[0], PutMode::Or);
    putimage(339, 68, Objet_mem[2], PutMode::Or);
    putimage(419, 96, Objet_mem[1], PutMode::Or);
  }
  draw_spectral_locus();

  // Aff_Points_diagramme starts by putting squares back, so each point needs a place and a square
  // taken from the bare diagram before the first refresh.
  for (int k = 0; k < 7; ++k) {
    Calc_coor_trichromatiques(k);
    D& d = Couleur_diag[static_cast<size_t>(k)];
    d.axg = d.xg;
    d.ayg = d.yg;
    save_marker_background(d);
  }
  if (additive) {
    Rafrai_diagramme_add();
  } else {
    Rafrai_diagramme_sous();
  }
  Montre_souris();
}

void Chromix::Rafrai_diagramme_add() { refresh_points(15); }
void Chromix::Rafrai_diagramme_sous() { refresh_points(14); }

}  // namespace colour
