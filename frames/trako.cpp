// TRAKO: a vehicle on a caterpillar track. The links that touch the ground
// stand still while those of the upper run go at twice the vehicle's speed;
// a link is followed on the ground and in the frame of the vehicle, and a
// pause draws V(point/sol) = V(point/véhicule) + V(véhicule/sol).
#include "frames/trako.h"

#include <string_view>

#include "frames/frames.h"
#include "frames/vehicle_menu.h"
#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace frames {

namespace trako {
namespace {

using tk::Text;

// ---- Presentation ----------------------------------------------------------------

const Text kPageTexts[] = {
    {3, 4, "Dans une première partie, on pourra observer le déplacement d'un véhicule"},
    {4, 1, "avec chenillette et remarquer que les points de la chenillette en contact"},
    {5, 1, "avec le sol sont immobiles par rapport au sol, alors que les points"},
    {6, 1, "supérieurs de la chenillette ont par rapport au sol une vitesse deux"},
    {7, 1, "fois plus grande que la vitesse du véhicule par rapport au sol."},
    {8, 5, "Dans une deuxième partie, on pourra étudier le mouvement d'un point   de"},
    {9, 1, "la chenillette par rapport au véhicule d'une part et par rapport au sol"},
    {10, 1, "d'autre part."},
    {11, 5, "En fixant le mouvement, on verra apparaître le vecteur vitesse du"},
    {12, 1, "véhicule par rapport au sol           , le vecteur vitesse du point     par"},
    {13, 1, "rapport au véhicule          et le vecteur vitesse du point   par rapport au"},
    {14, 1, "sol            ."},
    {16, 1, "On pourra constater que:"},
    {17, 26, "V  /sol", kRed},
    {17, 34, " = "},
    {17, 38, "V  /véhicule", kYellow},
    {17, 50, " + "},
    {17, 54, "V véhicule/sol", kMagenta},
    {19, 5, "et que les vecteurs vitesses sont tangents aux trajectoires dans les"},
    {20, 1, "différents référentiels."},
};

// The point in the blanks of the texts, the three vectors named, and the
// arrows over the V of the relation.
constexpr Point kPagePoints[] = {{580, 105}, {560, 162}, {483, 175}, {217, 228}, {315, 228}};
// The shaft runs from (x1, y1) to the tip; end1 and end2 are the free ends of the head's strokes,
// 2 pixels behind the tip and 2 above or below it.
struct PageArrow {
  float x1, y1, tip_x, tip_y, end1_x, end1_y, end2_x, end2_y, colour;
};
// The first three fill the blanks of rows 12 to 14, the last three stand over the V's of row 17:
// with cells 8 pixels wide, column 26 starts at pixel 200, so its arrow runs from 198 to 210.
constexpr PageArrow kPageArrows[] = {
    {245, 162, 285, 162, 283, 160, 283, 164, kMagenta}, {170, 175, 210, 175, 208, 173, 208, 177, kYellow},
    {30, 190, 110, 190, 108, 188, 108, 192, kRed},      {198, 222, 210, 222, 208, 220, 208, 224, kRed},
    {295, 222, 307, 222, 305, 220, 305, 224, kYellow},  {423, 222, 435, 222, 433, 220, 433, 224, kMagenta},
};

void page_figure() {
  for (const Point& p : kPagePoints) sim::draw_circle(p.x, p.y, kLinkRadius, kYellow);
  for (const PageArrow& a : kPageArrows)
    tk::fixed_arrow(a.x1, a.y1, a.tip_x, a.tip_y, a.end1_x, a.end1_y, a.end2_x, a.end2_y, a.colour);
}

void show_presentation() {
  tk::show_presentation_page({
      .screen =
          [] {
            open_screen();
            // With rows of 14 pixels, this rule crosses row 2, left empty between the title and
            // the texts from row 3.
            sim::draw_line(200, 18, 450, 18, kGreen);
            sim::print_at(1, 28, "Véhicule avec chenillette");
          },
      .texts = {std::begin(kPageTexts), std::end(kPageTexts)},
      .figure = page_figure,
      .prompt = {.lines = {{23, 20, "Appuyer sur une touche pour revenir au menu"}},
                 .mark = tk::Prompt::Mark::Band,
                 .rect = {130, 300, 520, 330},
                 .mark_colour = kGreen},
  });
}

// ---- Motion alone -------------------------------------------------------------------

constexpr tk::Rect kPromptBand{100, 280, 550, 320};

// The wipe takes nothing of the scene: the ground ends at 270 in the motion alone and the band
// starts at 280.
void prompt(const Text& text) {
  tk::prompt_band(kPromptBand, kGreen, {text});
  tk::wait_any_key();
  tk::rect_wipe(kPromptBand);
}

}  // namespace

void open_screen() {
  sim::hide_key_line();
  sim::clear_screen();
  sim::set_screen(9);
  sim::set_colors(kWhite, kBackground);
}

void draw_scene_with_vehicle(float x, Scene scene) {
  draw_vehicle(x, scene == Scene::Composition);
  // The composition's second track has its upper run at 270 (293 - 23), so the ground must stop
  // above it.
  draw_landscape(scene == Scene::Composition ? 250 : 270);
}

// For x = 50, the link of phase 50 reads entry 100, 2 * 100 - 50 = 150, and is moved back 50: its
// circle stands at (100, 150).
void draw_links(const TrackTable& t, float x, float colour, bool without_marked) {
  const auto phases = link_phases(x);
  // link_phases puts phase 0 first in every case, so starting at 1 skips the marked link.
  for (size_t k = without_marked ? 1 : 0; k < phases.size(); ++k) {
    const Point p = link(t, x, phases[k]);
    sim::draw_circle(p.x, p.y, kLinkRadius, colour);
  }
}

// The scene is drawn once, then each frame changes only what moves: the leading edges extend the
// filled body by a pixel and move_track takes one off its rear.
void motion_alone() {
  open_screen();
  draw_scene_with_vehicle(kFirstX, Scene::MotionAlone);
  TrackTable t;
  fill_track_table(t);
  prompt({22, 23, "Appuyer sur une touche pour démarrer"});
  float x = kFirstX;
  tk::run_frames({
      .period = kFramePeriod,
      .runs = [&] { return x <= kLastX; },
      .draw =
          [&] {
            draw_links(t, x, sim::kTextColour, false);
            draw_leading_edges(x);
          },
      .after_wait =
          [&] {
            move_track(x);
            // Erasing needs the same x as the drawing, so it must come before x advances.
            draw_links(t, x, 0, false);
            // The highest entry read is 500 + 50 = 550, the last one filled; a larger phase or
            // kLastX needs a longer table.
            for (float phase : {0, 50}) {
              const Point p = link(t, x, phase);
              tk::trace_dot(p.x, p.y);
            }
          },
      .next = [&] { x += 1; },
  });
  // The loop ends at x = 501 with the links erased, so they are drawn once more. There link_phases
  // gives -350 in place of 50, which would read the unfilled entry 551.
  draw_links(t, kFinalX, sim::kTextColour, false);
  draw_leading_edges(kFinalX);
  prompt({22, 18, "Appuyer sur une touche pour revenir au menu"});
}

}  // namespace trako

void trako_main() {
  using namespace trako;
  open_screen();
  // The labels must keep the order in which run_vehicle_menu lists its actions; the last one
  // starts the series menu.
  static constexpr std::string_view kLabels[] = {"Pour la présentation du logiciel:", "Pour voir le mouvement seul:",
                                                 "Pour la composition des vitesses:", "Pour terminer"};
  run_vehicle_menu({.title = {2, 28, "VEHICULE AVEC CHENILLETTE"},
                    .labels = kLabels,
                    .presentation = show_presentation,
                    .motion_alone = motion_alone,
                    .composition = composition});
}

}  // namespace frames
