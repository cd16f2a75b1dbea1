// The three movable objects of a work screen: moving them with the mouse, the
// picker for overlaps, gathering them and sending them back.
#include <string_view>

#include "colour/chromix_run.h"
#include "runtime/program.h"

namespace colour {
namespace {

using namespace gfx;

constexpr int kHalfWidth = 100, kHalfHeight = 77;
constexpr o kCentre{319, 149};
constexpr std::string_view kPickerText = "??";
constexpr int kPickerTextX = 495, kPickerTextY = 295;

// Where each screen keeps its picker: the panel put back afterwards, the
// column of the bars and the pointer's line through them.
struct PickerPlace {
  int panel_x1, panel_y1, panel_x2, panel_y2;
  int bar_x;
  int pointer_x;
};
constexpr PickerPlace kAdditivePicker{445, 306, 529, 342, 455, 462};
constexpr PickerPlace kSubtractivePicker{460, 305, 532, 342, 465, 472};
const PickerPlace& picker_place(char ascii) { return ascii == 'S' ? kSubtractivePicker : kAdditivePicker; }

int object_of_bit(int colour) { return colour == 1 ? 0 : colour == 2 ? 1 : 2; }

}  // namespace

void Chromix::get_box(int x, int y, Image& image) {
  getimage(x - kHalfWidth, y - kHalfHeight, x + kHalfWidth, y + kHalfHeight, image);
}
void Chromix::put_box(int x, int y, const Image& image, PutMode mode) {
  putimage(x - kHalfWidth, y - kHalfHeight, image, mode);
}
void Chromix::clear_box(const o& c) { bar(c.x - kHalfWidth, c.y - kHalfHeight, c.x + kHalfWidth, c.y + kHalfHeight); }

bool Chromix::all_gathered() const {
  for (const o& c : Objet)
    if (c.x != kCentre.x || c.y != kCentre.y) return false;
  return true;
}

// One bar in the picker's panel for each object of the overlap.
void Chromix::prepare_picker(char ascii, int overlap) {
  const PickerPlace& p = picker_place(ascii);
  if (ascii == 'S') getimage(p.panel_x1, p.panel_y1, p.panel_x2, p.panel_y2, Archive_img);
  setfillstyle(0);
  bar(p.panel_x1, p.panel_y1, p.panel_x2, p.panel_y2);
  for (int k = 0; k < 3; ++k) {
    if (!(overlap & (1 << k))) continue;
    const int y = 306 + 13 * k;
    setfillstyle(11 + k);
    bar(p.bar_x, y, p.bar_x + 10, y + 8);
  }
}

void Chromix::Init_Objet(int o) {
  Objet = {{{110, 149}, {319, 149}, {529, 149}}};
  for (int k = 0; k < 3; ++k) {
    const int bit = 1 << k;
    const auto [x, y] = Objet[static_cast<size_t>(k)];
    setfillstyle(bit);
    if (o == 0) {
      setcolor(bit);
      circle(x, y, kHalfWidth);
      floodfill(x, y, bit);
    } else {
      bar(x - kHalfWidth, y - kHalfHeight, x + kHalfWidth, y + kHalfHeight);
    }
    get_box(x, y, Objet_mem[static_cast<size_t>(k)]);
    A_Objet[static_cast<size_t>(k)] = Objet[static_cast<size_t>(k)];
  }
}

void Chromix::Bouge_Objet(int cou) {
  o& moved = Objet[static_cast<size_t>(cou)];
  park_pointer(moved.x, moved.y);
  Bouton_g_repos();
  // Keeps the object's box inside the work area.
  Limit_X_souris(105, 534);
  Limit_Y_souris(80, 220);

  setfillstyle(0);
  for (const o& c : Objet) clear_box(c);
  for (int k = 0; k < 3; ++k)
    if (k != cou)
      put_box(Objet[static_cast<size_t>(k)].x, Objet[static_cast<size_t>(k)].y, Objet_mem[static_cast<size_t>(k)],
              PutMode::Or);
  get_box(moved.x, moved.y, Sous_objet_mem);

  int ax_souris = 0, ay_souris = 0;
  do {
    // Redrawn whenever the pointer moved on either axis, so that the object
    // also slides along an edge of its confinement.
    if (SOURIS.x != ax_souris || SOURIS.y != ay_souris) {
      put_box(moved.x, moved.y, Sous_objet_mem, PutMode::Copy);
      get_box(SOURIS.x, SOURIS.y, Sous_objet_mem);
      put_box(SOURIS.x, SOURIS.y, Objet_mem[static_cast<size_t>(cou)], PutMode::Or);
      moved = o{static_cast<int16_t>(SOURIS.x), static_cast<int16_t>(SOURIS.y)};
      ax_souris = SOURIS.x;
      ay_souris = SOURIS.y;
    }
    Pos_b_souris();
  } while (!SOURIS.bg);

  free_pointer();
  Bouton_g_repos();
}

int Chromix::Selec_Objet(char ascii) {
  const PickerPlace& p = picker_place(ascii);
  settextstyle(Font::Triplex, 5);
  // The question marks reach beyond the panel: what they cover is kept too.
  Image under_text;
  getimage(kPickerTextX, kPickerTextY, kPickerTextX + textwidth(kPickerText), kPickerTextY + textheight(kPickerText),
           under_text);
  setcolor(15);
  outtextxy(kPickerTextX, kPickerTextY, kPickerText);

  Limit_X_souris(p.pointer_x, p.pointer_x);
  Limit_Y_souris(306, 340);
  Montre_souris();
  rt::host().console("\a");
  Bouton_g_repos();

  // On its line the pointer meets only the background or a bar; anything
  // but a bar is taken as no choice, so the result is always an object.
  int colour = 0;
  do {
    Pos_b_souris();
    if (SOURIS.bg) {
      Cache_souris();
      colour = getpixel(SOURIS.x, SOURIS.y);
      Montre_souris();
    }
  } while (colour < 11 || colour > 13);

  Cache_souris();
  putimage(kPickerTextX, kPickerTextY, under_text, PutMode::Copy);
  putimage(p.panel_x1, p.panel_y1, Archive_img, PutMode::Copy);
  return colour - 11;
}

void Chromix::Ass_Dess_Objets() {
  clear_work_area();
  if (SOURIS.bg) {
    // Gathering objects that are already gathered keeps the places saved before.
    if (!all_gathered()) A_Objet = Objet;
    Objet.fill(kCentre);
  } else {
    std::swap(Objet, A_Objet);
  }
  put_back_objects();
}

void Chromix::put_back_objects() {
  for (int k = 0; k < 3; ++k)
    put_box(Objet[static_cast<size_t>(k)].x, Objet[static_cast<size_t>(k)].y, Objet_mem[static_cast<size_t>(k)],
            PutMode::Or);
}

void Chromix::Clic_Objet(char ascii) {
  Cache_souris();
  const int colour = getpixel(SOURIS.x, SOURIS.y);
  if (colour == 1 || colour == 2 || colour == 4) {
    Bouge_Objet(object_of_bit(colour));
  } else if (colour == 3 || colour == 5 || colour == 6 || colour == 7) {
    prepare_picker(ascii, colour);
    Bouge_Objet(Selec_Objet(ascii));
  }
  Montre_souris();
}

}  // namespace colour
