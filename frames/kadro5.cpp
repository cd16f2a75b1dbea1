// KADRO5: a pseudo-isolated stick slides on the ground while it turns about
// its centre of inertia I, seen from the ground (above) and from I (below
// left). A pause draws V(M/sol) = V(M/I) + V(I/sol) for the end M, at M and
// as a triangle, and prints the speed of M relative to the ground.
#include "frames/frames.h"
#include "frames/kadro5_stick.h"
#include "frames/stick_programs.h"
#include "toolkit/animation.h"
#include "toolkit/coloured_print.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace frames {
namespace {

using namespace kadro5;
using stick::arrow;
using stick::kGreen;
using stick::kWhite;
using tk::Text;

constexpr float kMagenta = 5, kYellow = 14;
constexpr float kFramePeriod = 0.04f;

const Text kPageTexts[] = {
    {2, 26, "BATON PSEUDO-ISOLE"},
    {5, 5, "Le baton est pseudo-isolé. Son centre d'inertie I est donc animé d'un"},
    {6, 1, "mouvement rectiligne uniforme."},
    {8, 5, "Le baton a 1 m de long."},
    {10, 5, "La vitesse du centre d'inertie est 0,25 m/s."},
    {12, 5, "On choisit la vitesse de rotation du baton autour de son centre d'inertie"},
    {14, 5, "Le logiciel étudie le mouvement de l'extrémité M du baton, on peut voir la"},
    {15, 1, "trajectoire de M par rapport à I et la trajectoire de M par rapport au sol."},
    {17, 5, "En faisant un arrêt sur image, on fait apparaître les vecteurs vitesses"},
    {18, 1, "du point M et l'on peut vérifier la loi de composition des vitesses."},
};

// Tenths and hundredths after "0, ".
const tk::DigitBox kDigitBoxes[] = {
    stick::first_digit_box(-1, "0123456789"),
    {.rect = {436, 10, 450, 30}, .seed_x = 445, .seed_y = 15, .row = 2, .column = 56, .place = -2, .dark_counts = 3000},
};

const stick::StickProgram kProgram{
    .page_texts = kPageTexts,
    .limits_prompt = "comprise entre -0,99 et 0,99 rad/s",
    .digit_boxes = kDigitBoxes,
    .separator = tk::EntryLine{2, 51, "0, "},
};

void line(Point a, Point b, float colour) { sim::draw_line(a.x, a.y, b.x, b.y, colour); }
void circle(Point p, float radius, float colour) { sim::draw_circle(p.x, p.y, radius, colour); }
void dot(Point p, float colour) { sim::plot_point(p.x, p.y, colour); }

// The band over the top of the scene, with its prompt.
constexpr tk::Rect kStartBand{150, 12, 490, 30}, kBand{150, 12, 490, 31};
void band(const tk::Rect& r, const Text& prompt) { tk::prompt_band(r, kGreen, {prompt}); }

// ---- Scene and animation -------------------------------------------------------

void sticks(const Stick& s, float x, float colour) {
  line(s.m(x), s.n(x), colour);
  line(s.m_seen_from_i(x), s.n_seen_from_i(x), colour);
}

void circle_of_m_dots() {
  for (float theta = 0; theta <= 6.28f; theta += 0.02f) dot(circle_of_m(theta), kMagenta);
}
void trajectory_of_m(const Stick& s) {
  for (float x = kFirstFrame; x <= kLastFrame; x += 1) dot(s.m(x), kGreen);
}

// The stick at x = 1, the two speeds' labels and the trajectories, then a
// key to start.
void scene(const Stick& s) {
  sticks(s, 1, kWhite);
  tk::put_texts({{1, 1, "V     = 0,25 m/s", kYellow}, {2, 2, "I/sol", kYellow}});
  tk::print_in_colour(kMagenta, 1, 65, "V    = ", 0.5f * s.w, "m/s");
  tk::put_text({2, 66, "M/I", kMagenta});
  trajectory_of_m(s);
  for (float x = 0; x <= 650; x += 5) sim::plot_point(x, 100, kYellow);
  circle_of_m_dots();
  band(kStartBand, {2, 22, "Appuyez sur une touche pour commencer"});
  tk::wait_any_key();
  band(kStartBand, {2, 23, "Appuyez sur une touche pour arrêter"});
}

// The ends M and N and the centre I at frame x, in both frames; I stays
// fixed in its own frame and is not erased there.
void erase_marks(const Stick& s, float x) {
  circle(s.m(x), 2, 0);
  circle(s.m_seen_from_i(x), 2, 0);
  circle({x, 100}, 3, 0);
  circle(s.n(x), 2, 0);
  circle(s.n_seen_from_i(x), 2, 0);
}
void draw_marks(const Stick& s, float x) {
  circle(s.m(x), 2, kGreen);
  circle(s.m_seen_from_i(x), 2, kGreen);
  circle({x, 100}, 3, kYellow);
  circle(kIFixed, 3, kYellow);
  circle(s.n(x), 2, kWhite);
  circle(s.n_seen_from_i(x), 2, kWhite);
}

void frame(const Stick& s, float x) {
  const float x0 = 5 * sim::floor(x / 5);
  for (float k = x0 - 55; k <= x0 + 55; k += 5) sim::plot_point(k, 100, kYellow);
  sticks(s, x - 1, 0);
  erase_marks(s, x - 1);
  sticks(s, x, kWhite);
  draw_marks(s, x);
  dot(s.m(x - 6), kGreen);
  dot(s.m_seen_from_i(x - 6), kMagenta);
  dot(s.n_seen_from_i(x - 6), kMagenta);
  dot(s.m(x - 42), kGreen);
}

// ---- Pause -------------------------------------------------------------------------

// V(I/sol), 50 pixels to the right, with fixed head strokes.
void velocity_of_i(Point from, float colour) {
  tk::fixed_arrow(from.x, from.y, from.x + 50, from.y, from.x + 48, from.y - 2, from.x + 48, from.y + 2, colour);
}

constexpr Point kTriangleOrigin{450, 250};
constexpr tk::Rect kTriangleWipe{350, 150, 620, 349};

// The vectors at M', I and M, drawn, or erased in colour 0; the triangle's
// own V(M/I) and sum are wiped with its rectangle.
void vectors(const Stick& s, float x, Velocity v, bool drawn) {
  const Velocity sum{v.vx + kVelocityOfI, v.vy};
  arrow(s.m_seen_from_i(x), v, drawn ? kMagenta : 0);
  velocity_of_i(kTriangleOrigin, drawn ? kYellow : 0);
  velocity_of_i({x, 100}, drawn ? kYellow : 0);
  arrow(s.m(x), sum, drawn ? kGreen : 0);
}

// V(M/I) from the tip of V(I/sol), and the sum drawn one pixel beside them.
void triangle(Velocity v) {
  arrow({500, 250}, v, kMagenta);
  const Point beside = v.vx < 0 ? Point{499, 250} : v.vy > 0 ? Point{500, 249} : Point{500, 251};
  arrow({beside.x - 50, beside.y}, {v.vx + kVelocityOfI, v.vy}, kGreen);
}

void pause(const Stick& s, float x) {
  circle_of_m_dots();
  trajectory_of_m(s);
  const Velocity v = s.m_relative_to_i(x);
  vectors(s, x, v, true);
  triangle(v);
  sim::fill_box(kBand.x1, kBand.y1, kBand.x2, kBand.y2, kGreen);
  tk::print_in_colour(kGreen, 3, 64, "V    = ", tk::floor_to(s.speed_of_m(x), 3), "m/s");
  tk::put_text({4, 65, "M/sol", kGreen});
  tk::put_text({2, 23, "Appuyez sur une touche pour continuer"});
  tk::wait_any_key();
  band(kBand, {2, 24, "Appuyez sur une touche pour arrêter"});
  sim::print_at(3, 69, "           ");
  tk::rect_wipe(kTriangleWipe);
  vectors(s, x, v, false);
}

}  // namespace

void kadro5_main() {
  stick::start_up();
  stick::show_presentation(kProgram);
  const Stick s(stick::enter_angular_speed(kProgram));
  scene(s);
  float x = kFirstFrame;
  tk::run_frames({
      .period = kFramePeriod,
      .runs = [&] { return x <= kLastFrame; },
      .draw = [&] { frame(s, x); },
      .next = [&] { x += 1; },
      .check = tk::PauseCheck::AfterWait,
      .on_pause = [&] { pause(s, x); },
  });
  band(kBand, {2, 32, "Appuyez sur une touche"});
  tk::wait_any_key();
  sim::start_program("kadro");
}

}  // namespace frames
