// ZUZID: acid-base titration. 10 mL of a strong or weak acid receive a
// strong base from a burette, 0.2 mL at a time up to 20 mL, while the pH
// curve is drawn and a pH-meter shows the pH. One to three curves share the
// axes; for a single curve the equivalence point is constructed.
#include <string>

#include "titration/titration.h"
#include "titration/zuzid_chemistry.h"
#include "toolkit/animation.h"
#include "toolkit/coloured_print.h"
#include "toolkit/digit_box.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace titration {
namespace {

using sim::kTextColour;

constexpr float kBlack = 0, kGreen = 2, kWhite = 15;
constexpr float kCurveColours[] = {15, 12, 11};

// The plot: pH upward from y = 300, 15 pixels per unit; the base volume
// rightward from x = 10, 20 pixels per mL.
float ph_y(float ph) { return 300 - 15 * ph; }
float volume_x(float vb) { return 10 + 20 * vb; }

// ---- The apparatus ----------------------------------------------------------

struct Segment {
  float x1, y1, x2, y2;
};
void draw_segments(std::initializer_list<Segment> segments, float colour = kTextColour) {
  for (const Segment& s : segments) sim::draw_line(s.x1, s.y1, s.x2, s.y2, colour);
}

void axes() {
  draw_segments({{10, 300, 10, 75}, {9, 76, 7, 78}, {11, 76, 13, 78}});
  for (float y = 285; y >= 90; y -= 15) sim::draw_line(7, y, 9, y);
  tk::stroke_label(1, 190, "r5;g7");
  for (float x = 10; x <= 400; x += 5) sim::plot_point(x, 195);
  sim::print_at(6, 3, "pH");
  draw_segments({{10, 300, 430, 300}, {429, 299, 427, 297}, {429, 301, 427, 303}});
  for (float x = 30; x <= 410; x += 20) sim::draw_line(x, 301, x, 303);
  tk::put_texts({{23, 14, "5           10           15           20   mL"},
                 {21, 57, "Vb"},
                 {22, 57, "en"},
                 {22, 66, "Va = 10 mL"}});
  for (float x = 110; x <= 410; x += 100) sim::draw_line(x, 304, x, 306);
}

// The stopcock's handle: across the tube when closed, along it when open.
void close_stopcock() { draw_segments({{505, 232, 513, 232}, {505, 230, 505, 234}}, kWhite); }
void open_stopcock() { draw_segments({{505, 230, 505, 234}, {509, 232, 511, 232}}, kBlack); }

void burette() {
  draw_segments({{500, 150, 500, 220}, {520, 150, 520, 220}});
  sim::draw_circle(508, 220, 8, kTextColour, {.start = 3.14f, .end = 4.5f});
  sim::draw_circle(512, 220, 8, kTextColour, {.start = 4.71f, .end = 6.28f});
  draw_segments({{508, 226, 508, 238}, {512, 226, 512, 238}, {500, 150, 495, 146}, {520, 150, 525, 146}});
  close_stopcock();
  for (float y = 155; y <= 215; y += 15) sim::draw_line(498, y, 500, y);
  sim::draw_line(501, 155, 519, 155);
}

void beaker_and_meter() {
  draw_segments({{490, 250, 490, 285}, {490, 285, 540, 285}, {540, 285, 540, 250}});
  sim::draw_box(530, 245, 534, 282);
  draw_segments({{491, 275, 529, 275}, {535, 275, 539, 275}, {532, 245, 532, 240}, {532, 240, 550, 240}});
  sim::draw_box(550, 200, 635, 255);
  sim::draw_box(555, 205, 630, 230);
  sim::print_at(18, 74, "pH");
}

void apparatus() {
  tk::open_screen({.text_colour = kWhite, .background = 9});
  axes();
  burette();
  beaker_and_meter();
}

// ---- The table of the curves ---------------------------------------------------

int choose_curve_count() {
  tk::prompt_band({0, 0, 300, 45}, kGreen, {{2, 5, "Voulez-vous 1,2 ou 3 courbes ?"}});
  const int n = std::stoi(tk::wait_key_among({"1", "2", "3"}));
  const float bottom = 14 * static_cast<float>(n) + 51;
  sim::print_at(2, 45, "   Ca       Cb       pKa      VE   ");
  sim::draw_box(351, 10, 636, bottom);
  draw_segments({{351, 30, 636, 30}, {422, 10, 422, bottom}, {493, 10, 493, bottom}, {565, 10, 565, bottom}});
  return n;
}

// A cell of curve k's row, in the curve's colour.
template <typename Item>
void table_cell(int curve, float column, const Item& item) {
  tk::print_in_colour(kCurveColours[curve], static_cast<float>(curve) + 4, column, item);
}

// ---- The entries -------------------------------------------------------------

// "≤" and "≥", printed by their codes.
std::string at_most() { return sim::char_string(243); }
std::string at_least() { return sim::char_string(242); }

tk::DigitBox entry_box(float x, float seed_x, float column, int place, std::string_view accepted = "0123456789") {
  return {.rect = {x, 10, x + 14, 30},
          .seed_x = seed_x,
          .seed_y = 15,
          .row = 2,
          .column = column,
          .place = place,
          .accepted = accepted};
}

// A concentration from 0,0001 to 0,1 mol/L in four boxes after "0, ".
float enter_concentration(const std::string& name) {
  using enum tk::LimitMessage::Clearing;
  return tk::run_digit_box_entry({
      .opening = tk::EntryOpening::Wipe,
      .opening_wipe = {0, 0, 350, 60},
      .panel = tk::Rect{0, 0, 150, 60},
      .prompts = {{2, 4, "Choisissez " + name}, {3, 4, "  " + at_most() + "0,1 mol/L "}},
      .boxes = {entry_box(220, 225, 29, -1, "01"), entry_box(236, 245, 31, -2), entry_box(252, 260, 33, -3),
                entry_box(268, 270, 35, -4)},
      .separator = tk::EntryLine{2, 26, "0, "},
      .ending = tk::EntryEnding::ConfirmationThenRange,
      .confirmation = {{0, 0, 150, 60}, {{2, 6, "Validez " + name}, {4, 6, "  (o/n)?  "}}},
      .low = 0,
      .high = 0.1f,
      .strict_low = true,
      .limit_message =
          {Wipe, {0, 0, 290, 60}, {0, 0, 150, 60}, {{3, 5, "0,1 " + at_least() + name + at_least() + " 0"}}, 20000},
  });
}

// A pKa from 1 to 13 with one decimal.
float enter_pka() {
  using enum tk::LimitMessage::Clearing;
  return tk::run_digit_box_entry({
      .opening = tk::EntryOpening::Wipe,
      .opening_wipe = {0, 0, 335, 60},
      .panel = tk::Rect{0, 0, 180, 60},
      .prompts = {{2, 4, "Choisissez le pKa"}, {3, 4, "  1 " + at_most() + " pKa " + at_most() + " 13   "}},
      .boxes = {entry_box(220, 225, 29, 1, "01"), entry_box(236, 245, 31, 0), entry_box(268, 270, 35, -1)},
      .separator = tk::EntryLine{2, 33, ","},
      .ending = tk::EntryEnding::ConfirmationThenRange,
      .confirmation = {{0, 0, 180, 60}, {{2, 6, "Validez le pKa"}, {4, 6, "    (o/n)?    "}}},
      .low = 1,
      .high = 13,
      .limit_message =
          {Wipe, {0, 0, 290, 60}, {0, 0, 150, 60}, {{3, 5, "13 " + at_least() + "pKa" + at_least() + " 1"}}, 20000},
  });
}

// The acid, its concentrations and its pKa for curve k, each shown in the
// table as it is chosen.
Titration choose_titration(int curve) {
  tk::prompt_band({1, 1, 300, 45}, kGreen, {{2, 3, " Appuyez sur 1 pour un zuzid fort "}});
  tk::put_texts({{13, 67, "Vb= 0     mL"}, {16, 72, "      "}, {3, 3, "Appuyez sur 2 pour un zuzid faible"}});
  const bool weak = tk::wait_key_among({"1", "2"}) == "2";
  sim::fill_box(1, 1, 300, 45, kBlack);
  tk::rect_wipe({0, 0, 320, 60});
  const float ca = enter_concentration("Ca");
  table_cell(curve, 46, ca);
  const float cb = enter_concentration("Cb");
  table_cell(curve, 55, cb);
  const Titration acid_and_base{.ca = ca, .cb = cb};
  if (equivalence_volume(acid_and_base) <= 20)
    table_cell(curve, 72, truncated_equivalence_volume(acid_and_base));
  else
    table_cell(curve, 72, "> 20 mL");
  tk::rect_wipe({0, 0, 300, 60});
  if (!weak) {
    table_cell(curve, 67, "!");
    return strong_titration(ca, cb);
  }
  const float pka = enter_pka();
  table_cell(curve, 65, pka);
  tk::rect_wipe({0, 0, 290, 60});
  return weak_titration(ca, cb, pka);
}

// ---- The titration -------------------------------------------------------------

void key_band(std::string_view second_line) {
  tk::prompt_band({1, 1, 300, 55}, kGreen, {{2, 9, "Appuyez sur une touche"}, {3, 9, second_line}});
}

void show_meter(float ph) {
  sim::print_at(16, 72, "      ");
  sim::print_at(16, 72, tk::floor_to(ph, 2));
}

// The burette and the beaker full and empty again for the next curve.
void refill() {
  sim::draw_line(501, 215, 519, 215, kBlack);
  sim::draw_line(501, 155, 519, 155, kWhite);
  draw_segments({{491, 275, 529, 275}, {535, 275, 539, 275}}, kWhite);
  draw_segments({{491, 255, 529, 255}, {535, 255, 539, 255}}, kBlack);
}

// One step's drop falls from the stopcock to the surface, a pixel at a time.
void drop(float vb) {
  float y = 240;
  tk::run_frames({
      .pacing = tk::FramePacing::Counts,
      .counts = 200,
      .runs = [&] { return y <= 270 - vb; },
      .draw =
          [&] {
            sim::draw_circle(510, y, 1, kBlack);
            sim::draw_circle(510, y + 1, 1, kWhite);
          },
      .next = [&] { y += 1; },
  });
  sim::fill_box(509, 272 - vb, 511, 268 - vb, kBlack);
}

// The levels of the burette and of the beaker after `vb` mL.
void levels(float vb) {
  sim::draw_line(501, 3 * vb + 154.4f, 519, 3 * vb + 154.4f, kBlack);
  sim::draw_line(501, 3 * vb + 155, 519, 3 * vb + 155, kWhite);
  drop(vb);
  draw_segments({{491, 275.2f - vb, 529, 275.2f - vb}, {535, 275.2f - vb, 539, 275.2f - vb}}, kBlack);
  draw_segments({{491, 275 - vb, 529, 275 - vb}, {535, 275 - vb, 539, 275 - vb}}, kWhite);
}

void pause() {
  close_stopcock();
  key_band("    pour continuer    ");
  tk::wait_any_key();
  key_band("     pour arrêter     ");
  open_stopcock();
}

void titrate(const Titration& t, float colour) {
  sim::Table<float> ph(501);
  ph[0] = initial_ph(t);
  show_meter(ph[0]);
  sim::plot_point(volume_x(0), ph_y(ph[0]), colour);
  if (!t.weak) sim::print_at(13, 67, "Vb= 0     mL");
  key_band("    pour commencer    ");
  tk::wait_any_key();
  open_stopcock();
  key_band("     pour arrêter     ");
  for (float i = 1; i <= 100; i += 1) {
    const float vb = i / 5;
    levels(vb);
    sim::print_at(13, 71, "      ");
    sim::print_at(13, 71, vb);
    ph[i] = mixture_ph(t, vb, titration_scan_end(t));
    sim::draw_line(4 * i + 6, ph_y(ph[i - 1]), 4 * i + 10, ph_y(ph[i]), colour);
    show_meter(ph[i]);
    tk::pause_key(tk::PauseForm::AnyKey, pause);
  }
  close_stopcock();
}

// ---- The equivalence -------------------------------------------------------------

// Dotted lines from the point (volume, pH) down to the volume axis and
// across to the pH axis.
void dotted_point_lines(float volume, float ph) {
  const float x = volume_x(volume);
  for (float y = ph_y(ph); y <= 300; y += 3) sim::plot_point(x, y);
  for (float px = 10; px <= x; px += 4) sim::plot_point(px, ph_y(ph));
}

// For a weak acid the equivalence point with its pH and the half-equivalence
// point; for both kinds the vertical at the equivalence volume from pH 7.
void equivalence_construction(const Titration& t) {
  const float ve = equivalence_volume(t);
  if (t.weak) {
    const float ph_e = mixture_ph(t, ve, 14);
    sim::print_at(7, 55, "pH(E) = ", tk::floor_to(ph_e, 1));
    dotted_point_lines(ve, ph_e);
    dotted_point_lines(ve / 2, mixture_ph(t, ve / 2, 14));
  }
  for (float y = 195; y <= 300; y += 3) sim::plot_point(volume_x(ve), y);
}

}  // namespace

void zuzid_main() {
  apparatus();
  const int curves = choose_curve_count();
  Titration last{};
  for (int k = 0; k < curves; ++k) {
    refill();
    last = choose_titration(k);
    titrate(last, kCurveColours[k]);
  }
  if (curves == 1) equivalence_construction(last);
  tk::prompt_band({1, 1, 300, 55}, kGreen, {{3, 9, "Appuyez sur une touche"}});
  tk::wait_any_key();
  sim::end_program();
}

}  // namespace titration
