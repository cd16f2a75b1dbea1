// chromix: additive and subtractive synthesis of colours, driven by the mouse.
// The start, the opening screen, the presentation screen and the end.
#include <array>
#include <filesystem>
#include <iostream>

#include "colour/chromix.h"
#include "colour/chromix_run.h"
#include "colour/molver_art.h"
#include "runtime/input_files.h"
#include "runtime/program.h"

namespace colour {
namespace {

using namespace gfx;

constexpr double kRepeatPeriod = 0.1;  // seconds between two repeated steps
constexpr double kSecondsPerDay = 86400;

// The 346 letters of the opening screen's word grid.
constexpr std::string_view spe =
    "BOTANIQUEMINERALOGIEANTHROPOLOGIEGEOMETRIEINFORMATIQUEELECTRONIQUEOPHTALMOLOGIEARITHMETIQUEBIOLOGIEPHYSIQUE"
    "ASTRONOMIEMEDECINEBIOTECHNOLOGIEEDUCATIONINDUSTRIEMATHEMATIQUEMECANIQUEPHARMACIETHERMODYNAMIQUEALGEBRECHIMIE"
    "ZOOLOGIEINGENIERIEVULCANOLOGIEASTROPHYSIQUEELECTRICITEENERGIEINDUSTRIEARCHEOLOGIEONCOLOGIEPEDAGOGIEOPTIQUE"
    "GENETIQUEELECTROTECHNIQUE";
static_assert(spe.size() == 346);

// The emblem of the opening screen, and the small one of the presentation.
constexpr int logo[19] = {66, 69, 63, 54, 60, 49, 61, 74, 68, 63, 59, 76, 71, 66, 63, 56, 73, 69, 59};
constexpr int arro[10] = {40, 20, 10, 5, 0, 0, 5, 10, 20, 40};
constexpr int logo_h[19] = {23, 27, 21, 12, 18, 7, 19, 31, 25, 21, 12, 34, 29, 24, 21, 18, 31, 27, 18};
constexpr int logo_b[19] = {9, 7, 7, 7, 9, 15, 15, 2, 0, 0, 0, 2, 15, 15, 9, 7, 7, 7, 9};

// Indices 0 to 3 of the opening screen: white background, black, two light blues.
constexpr int kOpeningLevels[4][3] = {{63, 63, 63}, {0, 0, 0}, {50, 50, 63}, {55, 55, 63}};

// Seconds from `start` to now, across midnight.
double seconds_since(double start) {
  double d = rt::host().time_of_day() - start;
  if (d < 0) d += kSecondsPerDay;
  return d;
}

// The half is read from the current folder, else from the program's own:
// the first regular file that is the image, whole or without its two unused
// trailing bytes, is used; a file that is not is passed over with a line on
// the error stream.
Image read_background_half(int half) {
  const std::string name = molver_name(half);
  std::vector<std::filesystem::path> places{name};
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) places.push_back(exe.parent_path() / name);
  const std::size_t size = image_size(kMolverWidth, kMolverHeight);
  const std::size_t untrailed = image_size_without_trailer(kMolverWidth, kMolverHeight);
  for (const auto& path : places) {
    rt::FileBytes file = rt::read_regular_file(path.string(), size);
    if (!file.found) continue;
    const auto extent = image_extent(file.bytes);
    const bool image_sized = file.bytes.size() == size || file.bytes.size() == untrailed;
    if (image_sized && extent && extent->width == kMolverWidth && extent->height == kMolverHeight) {
      file.bytes.resize(size);
      return file.bytes;
    }
    std::cerr << "chromix : " << path.string() << " ignoré, ce n'est pas une image de " << kMolverWidth << " x "
              << kMolverHeight << " en " << size << " octets.\n";
  }
  std::cerr << "chromix : " << name << " absent ou incomplet, " << (half == 0 ? "le haut" : "le bas")
            << " du fond de la présentation reste noir.\n";
  return encode_image(kMolverWidth, kMolverHeight, std::vector<uint8_t>(kMolverWidth * kMolverHeight, 0));
}

bool inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

}  // namespace

void Chromix::opening_palette() {
  for (int i = 0; i < 4; ++i) set_index_levels(i, kOpeningLevels[i][0], kOpeningLevels[i][1], kOpeningLevels[i][2]);
}

// Black background, white, a ramp of light blues from index 2 (28, 28, 63)
// to index 14 (40, 40, 63), and a pale yellow.
void Chromix::presentation_palette(int last_index) {
  for (int i = 0; i <= last_index; ++i) {
    if (i == 0 || i == 1) {
      const int v = i == 0 ? 0 : 63;
      set_index_levels(i, v, v, v);
    } else if (i == 15) {
      set_index_levels(i, 63, 63, 50);
    } else {
      set_index_levels(i, 26 + i, 26 + i, 63);
    }
  }
}

void Chromix::wait_for_right_button() {
  do Pos_b_souris();
  while (!SOURIS.bd);
}

void Chromix::Aff_pre_MOLVER() {
  setactivepage(1);
  setvisualpage(0);
  cleardevice();

  settextstyle(Font::Small, 5);
  setcolor(3);
  size_t i = 0;
  for (int r = 0; r <= 34; ++r)
    for (int c = 0; c <= 63; ++c) {
      outtextxy(10 * c, 10 * r - 3, spe.substr(i, 1));
      i = (i + 1) % spe.size();
    }

  setfillstyle(2);
  for (int k = 0; k < 19; ++k) bar(11 * k + 10, 280 - logo[k] * 279 / 76, 11 * k + 13, 122);

  setcolor(1);
  setfillstyle(1);
  bar(65, 163, 68, 217);
  bar(76, 163, 79, 217);
  bar(142, 163, 145, 217);
  bar(153, 163, 156, 217);
  for (int j = 0; j < 5; ++j) {
    const int a = arro[2 * j], b = arro[2 * j + 1];
    for (const auto& [x0, B] :
         {std::pair{11 * j + 10, 250}, std::pair{11 * j + 164, 250}, std::pair{11 * j + 87, 280}}) {
      moveto(x0, B - a * 279 / 760);
      lineto(x0, 163);
      lineto(x0 + 3, 163);
      lineto(x0 + 3, B - b * 279 / 760);
      lineto(x0, B - a * 279 / 760);
      floodfill(x0 + 2, 165, 1);
    }
  }
  opening_palette();
  setvisualpage(1);
}

void Chromix::forme_presentation() {
  putimage(0, 0, Ecran_pre[0], PutMode::Copy);
  putimage(0, 175, Ecran_pre[1], PutMode::Copy);

  setcolor(15);
  for (int k = 0; k < 19; ++k) {
    const int x = 3 * k + 20;
    line(x, 339 - logo_b[k], x, 308);
    line(x, 298, x, 298 - logo_h[k]);
  }

  settextstyle(Font::Triplex, 5);
  setcolor(1);
  const std::string_view title = "SYNTHESE DES COULEURS";
  outtextxy(323 - textwidth(title) / 2, 5, title);

  settextstyle(Font::Triplex, 4);
  setcolor(0);
  const std::string_view additive = "SYNTHESE ADDITIVE", subtractive = "SYNTHESE SOUSTRACTIVE";
  outtextxy(315 - textwidth(additive) / 2, 80, additive);
  const int h = textwidth(subtractive) / 2;
  outtextxy(315 - h, 160, subtractive);
  const int t = textheight(subtractive);
  setcolor(15);
  rectangle(295 - h, 80, 335 + h, 90 + t);
  rectangle(295 - h, 160, 335 + h, 170 + t);

  setcolor(0);
  const int f = textwidth("FIN") / 2;
  outtextxy(590 - f, 298 - t / 2, "FIN");
  setcolor(15);
  rectangle(580 - f, 298 - t / 2, 600 + f, 308 + t / 2);
  rectangle(0, 0, 639, 349);
}

void Chromix::Aff_presentation() {
  Palette_a(0);
  forme_presentation();
  presentation_palette(15);
}

// The opening screen again (kept on page 1), until the right button.
void Chromix::show_opening_again() {
  Cache_souris();
  setvisualpage(1);
  opening_palette();
  Bouton_g_repos();
  wait_for_right_button();
  presentation_palette(3);
  setvisualpage(0);
  Bouton_g_repos();
  Montre_souris();
}

void Chromix::presentation_loop() {
  for (;;) {
    Pos_b_souris();
    const bool additive = inside(SOURIS.x, SOURIS.y, 103, 81, 527, 121);
    if (SOURIS.bg && (additive || inside(SOURIS.x, SOURIS.y, 103, 161, 527, 201))) {
      Cache_souris();
      if (additive) {
        Synthese_add();
      } else {
        Synthese_sous();
      }
      Aff_presentation();
      Montre_souris();
    }
    // Read anew: a work screen left the state of its own last poll.
    if (SOURIS.bg && inside(SOURIS.x, SOURIS.y, 20, 265, 74, 339)) show_opening_again();
    if (SOURIS.bg && inside(SOURIS.x, SOURIS.y, 555, 283, 624, 323)) return;
  }
}

void Chromix::Palette_a(int X) {
  for (int i = 0; i < 16; ++i) set_index_levels(i, X, X, X);
}

void Chromix::Bouton_g_repos() {
  do Pos_b_souris();
  while (SOURIS.bg);
}

void Chromix::Fin_pas_repete() {
  const double step = rt::host().time_of_day();
  Bouton_g_repos();
  while (SOURIS.bd && seconds_since(step) < kRepeatPeriod) Pos_b_souris();
}

void Chromix::button_style(int fill, int colour) {
  setfillstyle(fill);
  setcolor(colour);
}

void Chromix::run() {
  if (!Test_init_souris()) {
    rt::host().console("Pas de souris !\n");
    return;
  }
  // Without its fonts the program cannot write a word: a run-time error.
  if (std::string error; !registerbgifonts(error)) rt::fail_missing(error);
  initgraph();
  setactivepage(0);
  setvisualpage(0);
  cleardevice();
  Aff_pre_MOLVER();
  for (int half = 0; half < 2; ++half) Ecran_pre[static_cast<size_t>(half)] = read_background_half(half);

  wait_for_right_button();
  setactivepage(0);
  setvisualpage(0);
  Aff_presentation();
  Montre_souris();
  presentation_loop();

  Cache_souris();
  Ecran_pre = {};
  closegraph();
}

void chromix_main() { Chromix().run(); }

}  // namespace colour
