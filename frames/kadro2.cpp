// KADRO2: a planet chosen by the user goes round the sun, seen at the same
// time from the sun (left) and from the earth (right); a pause draws the
// triangle of the three bodies in both frames and the composition
// V(planet/earth) = V(planet/sun) + V(sun/earth).
#include "frames/composition_diagram.h"
#include "frames/frames.h"
#include "frames/kadro2_orbits.h"
#include "toolkit/animation.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace frames {
namespace {

using namespace kadro2;
using tk::Text;

constexpr float kBlue = 1, kGreen = 2, kRed = 4, kMagenta = 5, kLightGreen = 10, kLightMagenta = 13, kYellow = 14,
                kWhite = 15;
constexpr float kSunColour = kYellow, kEarthColour = kGreen, kPlanetColour = kMagenta;
constexpr float kBodyRadius = 3;
constexpr float kFramePeriod = 0.04f;
constexpr uint16_t kDashed = 0x0CCC;

// ---- Presentation and planet list ------------------------------------------

const Text kPresentationTexts[] = {
    {5, 14, "Dans les référentiels héliocentrique et géocentrique"},
    {8, 4, "Après avoir choisi une planète    , on peut comparer son mouvement par"},
    {9, 1, "rapport au soleil    à son mouvement par rapport à la terre    ."},
    {13, 5, "En fixant les deux mouvements, on peur constater que:"},
    {15, 15, "a)   V /  =    V /  +  V / "},
    {17, 15, "b) Les vecteurs vitesses sont tangents aux tajectoires dans les"},
    {18, 4, "différents référentiels choisis."},
    {20, 15, "c) Le triangle dessiné par les trois astres ne dépend pas "},
    {21, 4, "du référentiel choisi."},
};

// The bodies in the blanks of the texts, and a) written with the bodies as
// indices under arrows.
void presentation_figure() {
  sim::draw_circle(280, 105, kBodyRadius, kPlanetColour);
  sim::draw_circle(152, 118, kBodyRadius, kSunColour);
  sim::draw_circle(485, 118, kBodyRadius, kEarthColour);
  struct Indices {
    Point first, second;
    float first_colour, second_colour;
  };
  const Indices indices[] = {{{165, 200}, {174, 205}, kPlanetColour, kEarthColour},
                             {{245, 200}, {254, 205}, kPlanetColour, kSunColour},
                             {{310, 200}, {319, 205}, kSunColour, kEarthColour}};
  for (const auto& i : indices) {
    sim::draw_circle(i.first.x, i.first.y, kBodyRadius, i.first_colour);
    sim::draw_circle(i.second.x, i.second.y, kBodyRadius, i.second_colour);
  }
  tk::fixed_arrow(150, 192, 179, 192, 177, 190, 177, 194);
  tk::fixed_arrow(230, 192, 259, 192, 257, 190, 257, 194);
  tk::fixed_arrow(295, 192, 324, 192, 323, 190, 323, 194);
}

void show_presentation() {
  tk::show_presentation_page({
      .screen =
          [] {
            tk::draw_title_band({.form = tk::TitleBand::Form::FilledBand,
                                 .rect = {50, 20, 590, 80},
                                 .colour = kGreen,
                                 .titles = {{3, 28, " MOUVEMENT D'UNE PLANETE"}}});
          },
      .texts = {std::begin(kPresentationTexts), std::end(kPresentationTexts)},
      .figure = presentation_figure,
      .prompt = {.lines = {{23, 22, "Appuyer sur une touche pour continuer"}},
                 .mark = tk::Prompt::Mark::Band,
                 .rect = {150, 300, 500, 335},
                 .mark_colour = kBlue},
  });
}

// The orbit radius of the planet chosen.
float choose_planet() {
  sim::fill_box(110, 5, 520, 35, kGreen);
  tk::put_texts({
      {2, 17, "Choisissez une planète dans la liste ci-dessous"},
      {7, 9, "Pour obtenir mercure r=0,387 U.A.        appuyez sur 1"},
      {8, 9, "Pour obtenir vénus   r=0,723 U.A.        appuyez sur 2"},
      {9, 9, "Pour obtenir mars    r=1,524 U.A.        appuyez sur 3"},
      {10, 9, "Pour obtenir céres   r=2,767 U.A.        appuyez sur 4"},
      {11, 9, "Pour obtenir jupiter r=5,203 U.A.        appuyez sur 5"},
      {15, 9, "Le rayon de l'orbite terrestre autour du soleil est:"},
      {17, 38, "                 r = 1 U.A."},
  });
  const std::string key = tk::wait_key_among({"1", "2", "3", "4", "5"});
  return kOrbitRadii[key[0] - '1'];
}

// ---- Values and tables -------------------------------------------------------

// A band drawn as a filled viewport framed in colour 0, with its texts.
void viewport_band(const tk::Rect& r, std::initializer_list<Text> texts) {
  sim::set_viewport(r.x1, r.y1, r.x2, r.y2, kGreen, 0);
  tk::put_texts(texts);
}
void close_viewport_band() {
  sim::clear_screen();
  sim::reset_viewport();
}

// The two frames' headings, R and T while the tables are computed, and a key
// to go on. The text colour is white from here on.
Orbits prepare_tables(float r, OrbitTable& table) {
  sim::clear_screen();
  sim::draw_line(30, 14, 280, 14, kYellow);
  tk::put_texts({{1, 8, "Référentiel héliocentrique"}, {1, 50, "Référentiel géocentrique"}});
  sim::draw_line(373, 14, 600, 14, kYellow);
  viewport_band({500, 240, 635, 290}, {{19, 68, "Patientez"}});
  const Orbits orbits = orbits_for(r);
  sim::set_colors(kMagenta);
  sim::print_at(18, 3, "R = ", r, "*Rt");
  sim::print_at(19, 3, "T = ", orbits.days, " jours");
  sim::set_colors(kWhite);
  fill_orbit_table(table, orbits);
  close_viewport_band();
  viewport_band({430, 240, 639, 290}, {{19, 57, "Appuyer sur une touche"}, {20, 57, "    pour continuer    "}});
  tk::wait_any_key();
  close_viewport_band();
  return orbits;
}

// ---- Animation and pause -------------------------------------------------------

void running_prompt() {
  tk::prompt_band({400, 240, 639, 290}, kGreen,
                  {{19, 54, "Appuyer sur A pour arrêter"}, {20, 54, "Appuyez sur Q pour quitter"}});
}

void circle(Point p, float colour) { sim::draw_circle(p.x, p.y, kBodyRadius, colour); }
void dot(const Point& p, float colour) { sim::plot_point(p.x, p.y, colour); }
void line(Point a, Point b, float colour, uint16_t style = 0xFFFF) {
  sim::draw_line(a.x, a.y, b.x, b.y, colour, sim::Shape::Line, style);
}

// The bodies of step i, each a circle with the dots of its trail at earlier
// steps, so that a dot cut by a later circle is plotted again.
void draw_bodies(const OrbitTable& t, float i) {
  circle(earth_at(t, i), kEarthColour);
  for (float lag : {4, 9}) dot(earth_at(t, i - lag), kEarthColour);
  circle(planet_at(t, i), kPlanetColour);
  for (float lag : {4, 9, 20, 39}) dot(planet_at(t, i - lag), kPlanetColour);
  circle(sun_seen_from_earth(t, i), kSunColour);
  for (float lag : {4, 9}) dot(sun_seen_from_earth(t, i - lag), kSunColour);
  circle(planet_seen_from_earth(t, i), kPlanetColour);
  for (float lag : {4, 20, 39}) dot(planet_seen_from_earth(t, i - lag), kPlanetColour);
}

void erase_bodies(const OrbitTable& t, float i) {
  circle(earth_at(t, i), 0);
  circle(planet_at(t, i), 0);
  circle(sun_seen_from_earth(t, i), 0);
  circle(planet_seen_from_earth(t, i), 0);
}

// The triangles of the three bodies in both frames, dashed.
void draw_triangles(const OrbitTable& t, float i, float colour) {
  const Point e = earth_at(t, i), p = planet_at(t, i), s = sun_seen_from_earth(t, i), q = planet_seen_from_earth(t, i);
  line(kSun, e, colour, kDashed);
  line(kSun, p, colour, kDashed);
  line(e, p, colour, kDashed);
  line(kEarth, s, colour, kDashed);
  line(kEarth, q, colour, kDashed);
  line(s, q, colour, kDashed);
}

// V(planet/sun) at the planet, V(earth/sun) at the earth and V(sun/earth) at
// the sun seen from the earth.
void draw_body_vectors(const OrbitTable& t, float i, const Velocities& v, float planet, float earth, float sun) {
  const Point p = planet_at(t, i), e = earth_at(t, i), s = sun_seen_from_earth(t, i);
  tk::vector_arrow(p.x, p.y, v.planet_x, v.planet_y, planet);
  tk::vector_arrow(e.x, e.y, v.earth_x, v.earth_y, earth);
  tk::vector_arrow(s.x, s.y, -v.earth_x, -v.earth_y, sun);
}

constexpr Point kDiagramOrigin{320, 280};
// The diagram's rectangle, down to the last pixel row: the sum can reach
// 100 pixels, 75 down from the origin.
constexpr tk::Rect kDiagramWipe{220, 200, 420, 349};

void pause(const Orbits& orbits, const OrbitTable& t, float i) {
  draw_triangles(t, i, kWhite);
  const Velocities v = velocities_at(orbits, i);
  draw_body_vectors(t, i, v, kLightMagenta, kLightGreen, kYellow);
  draw_arrow_diagram({.origin = kDiagramOrigin,
                      .ux = v.planet_x,
                      .uy = v.planet_y,
                      .wx = -v.earth_x,
                      .wy = -v.earth_y,
                      .u_colour = kLightMagenta,
                      .w_colour = kYellow,
                      .sum_colour = kRed,
                      .side_colour = kWhite,
                      .side_style = kDashed});
  const Point q = planet_seen_from_earth(t, i);
  const float sum_x = v.planet_x - v.earth_x, sum_y = v.planet_y - v.earth_y;
  tk::vector_arrow(q.x, q.y, sum_x, sum_y, kRed);
  viewport_band({400, 240, 639, 290}, {{19, 55, "Appuyer sur une touche"}, {20, 55, "    pour continuer    "}});
  tk::wait_any_key();
  close_viewport_band();

  tk::vector_arrow(q.x, q.y, sum_x, sum_y, 0);
  tk::rect_wipe(kDiagramWipe);
  draw_triangles(t, i, 0);
  draw_body_vectors(t, i, v, 0, 0, 0);
  running_prompt();
  circle(kSun, kSunColour);
  circle(kEarth, kEarthColour);
}

// Steps 40 to 1000; gives false when the user quits.
bool animate(const Orbits& orbits, const OrbitTable& t) {
  running_prompt();
  tk::symbol_disc(kSun.x, kSun.y, kBodyRadius, kSunColour, true);
  tk::symbol_disc(kEarth.x, kEarth.y, kBodyRadius, kEarthColour, true);
  float i = 40;
  const tk::FrameRunEnd end = tk::run_frames({
      .period = kFramePeriod,
      .runs = [&] { return i <= kLastStep; },
      .draw = [&] { draw_bodies(t, i); },
      .after_wait = [&] { erase_bodies(t, i); },
      .next = [&] { i += 1; },
      .check = tk::PauseCheck::BeforeWait,
      .pause_form = tk::PauseForm::PauseAndQuitLower,
      .on_pause = [&] { pause(orbits, t, i); },
  });
  return end != tk::FrameRunEnd::Left;
}

}  // namespace

void kadro2_main() {
  sim::hide_key_line();
  sim::set_screen(9);
  sim::set_colors(kBlue, 15);
  sim::clear_screen();
  show_presentation();
  const float r = choose_planet();
  OrbitTable table;
  const Orbits orbits = prepare_tables(r, table);
  if (animate(orbits, table)) {
    tk::rect_wipe({350, 240, 639, 290});
    sim::fill_box(300, 240, 639, 290, kGreen);
    sim::print_at(20, 48, "Appuyez sur une touche");
    tk::wait_any_key();
  }
  sim::start_program("kadro");
}

}  // namespace frames
