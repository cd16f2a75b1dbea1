// KADRO6: a stick thrown upward turns about its centre of inertia I while I
// falls on its parabola. A first pass runs in real time; a second, slowed
// one draws the trajectories of I and of the end M and the stick seen from
// I, and a pause draws V(M/sol) = V(M/I) + V(I/sol) and prints the speeds.
#include "frames/frames.h"
#include "frames/kadro6_stick.h"
#include "frames/stick_programs.h"
#include "toolkit/animation.h"
#include "toolkit/coloured_print.h"
#include "toolkit/frame_loop.h"
#include "toolkit/marks.h"
#include "toolkit/screens.h"

namespace frames {
namespace {

using namespace kadro6;
using stick::arrow;
using stick::kGreen;
using stick::kWhite;
using tk::Text;

constexpr float kCyan = 3, kRed = 4, kLightGreen = 10, kYellow = 14;
constexpr float kFrameTime = 0.04f;  // of the motion, in both passes
constexpr float kRealTimePeriod = 0.04f, kSlowedPeriod = 0.08f;

const Text kPageTexts[] = {
    {2, 26, "TIGE EN CHUTE LIBRE"},
    {5, 5, "On lance la tige de 4 m de long vers le haut. La vitesse initiale de son"},
    {6, 1, "centre d'inertie est 20 m/s. Ce vecteur vitesse fait un angle de 80° avec "},
    {7, 1, "le plan horizontal."},
    {9, 5, "On choisit la vitesse de rotation de la tige autour de son centre d'inertie"},
    {11, 5, "Après un premier passage en temps réel, il y a un deuxième passage au"},
    {12, 1, "ralenti."},
    {13, 5, "Le logiciel étudie alors le mouvement de l'extrémité M de la tige, on peut"},
    {14, 1, "voir la trajectoire de M par rapport à I et la trajectoire de M par rapport au"},
    {15, 1, "sol."},
    {17, 5, "En faisant un arrêt sur image, on fait apparaître les vecteurs vitesses"},
    {18, 1, "du point M et l'on peut vérifier la loi de composition des vitesses."},
};

// Whole rad/s from 0 to 8.
const tk::DigitBox kDigitBoxes[] = {stick::first_digit_box(0, "012345678")};

const stick::StickProgram kProgram{
    .page_texts = kPageTexts,
    .limits_prompt = "    comprise entre -8 et 8 rad/s  ",
    .digit_boxes = kDigitBoxes,
    .separator = std::nullopt,
};

void line(Point a, Point b, float colour) { sim::draw_line(a.x, a.y, b.x, b.y, colour); }

// A band drawn as a viewport filled in red and framed in colour 0, with its
// two lines; the viewport is reset.
void red_band(std::string_view second_line) {
  sim::set_viewport(435, 285, 630, 330, kRed, 0);
  tk::put_texts({{22, 57, "Appuyez sur une touche"}, {23, 57, second_line}});
  sim::reset_viewport();
}
void continue_then_stop(std::string_view continue_line) {
  red_band(continue_line);
  tk::wait_any_key();
  red_band("     pour arrêter     ");
}

void ground_stick(const Stick& s, float t, float colour) { line(s.m(t), s.n(t), colour); }
void stick_seen_from_i(const Stick& s, float t, float colour) { line(s.m_seen_from_i(t), s.n_seen_from_i(t), colour); }

void trajectories(const Stick& s) {
  for (float t = 0; t <= kLastTime; t += 0.005f) {
    const Point i = Stick::i(t), m = s.m(t);
    sim::plot_point(i.x, i.y, kGreen);
    sim::plot_point(m.x, m.y, kYellow);
  }
}
void frame_of_i() { sim::draw_circle(kIFixed.x, kIFixed.y, 40, kCyan); }

// ---- The two passes ---------------------------------------------------------------

// The stick alone, erased where the previous frame drew it.
void real_time_pass(const Stick& s) {
  float previous = 0, t = kFrameTime;
  tk::run_frames({
      .period = kRealTimePeriod,
      .runs = [&] { return t <= kLastTime; },
      .draw =
          [&] {
            ground_stick(s, previous, 0);
            ground_stick(s, t, kWhite);
          },
      .next =
          [&] {
            previous = t;
            t += kFrameTime;
          },
  });
}

void between_the_passes(const Stick& s) {
  sim::clear_screen();
  sim::set_viewport(300, 280, 620, 320, kRed, 0);
  sim::print_at(22, 40, "Appuyez sur une touche pour continuer");
  tk::wait_any_key();
  sim::clear_screen();
  sim::reset_viewport();
  trajectories(s);
  frame_of_i();
  continue_then_stop("   pour continuer     ");
}

// A speed shown rounded down to a twentieth of a m/s.
float twentieths(float v) { return sim::floor(20 * v) / 20; }

// V(I/sol) at I and at the triangle's origin, V(M/I) at M' and from the tip
// of V(I/sol), V(M/sol) at M and closing the triangle; the three speeds.
void pause(const Stick& s, float t) {
  red_band("   pour continuer     ");
  frame_of_i();
  const Velocity vi = Stick::i_relative_to_ground(t), vm = s.m_relative_to_i(t), sum = s.m_relative_to_ground(t);
  constexpr Point kTriangleOrigin{350, 200};
  const Point i_tip{kTriangleOrigin.x + vi.vx, kTriangleOrigin.y - vi.vy};
  const Point m_tip{i_tip.x + vm.vx, i_tip.y - vm.vy};
  sim::set_colors(kLightGreen);
  arrow(Stick::i(t), vi, sim::kTextColour);
  arrow(kTriangleOrigin, vi, sim::kTextColour);
  sim::set_colors(kCyan);
  arrow(s.m_seen_from_i(t), vm, sim::kTextColour);
  arrow(i_tip, vm, sim::kTextColour);
  sim::set_colors(kYellow);
  arrow(s.m(t), sum, sim::kTextColour);
  line(m_tip, kTriangleOrigin, sim::kTextColour);
  tk::vector_head(m_tip.x, m_tip.y, sum.vx, sum.vy, sim::kTextColour);
  tk::print_in_colour(kGreen, 15, 57, "VI/sol = ", twentieths(Stick::speed_of_i(t)), " m/s");
  tk::print_in_colour(kCyan, 16, 57, "VM/I = ", s.speed_of_m_relative_to_i(), " m/s");
  tk::print_in_colour(kYellow, 17, 57, "VM/sol = ", twentieths(s.speed_of_m(t)), " m/s");
  sim::set_colors(kWhite);
  tk::wait_any_key();

  sim::clear_screen();
  trajectories(s);
  frame_of_i();
  ground_stick(s, t, kWhite);
  stick_seen_from_i(s, t, kWhite);
  sim::draw_circle(kIFixed.x, kIFixed.y, 2, kGreen);
  continue_then_stop("    pour continuer    ");
}

// Both frames, at half speed; I leaves its dots behind it.
void slowed_pass(const Stick& s) {
  float previous = -kFrameTime, t = 0;
  tk::run_frames({
      .period = kSlowedPeriod,
      .runs = [&] { return t <= kLastTime; },
      .draw =
          [&] {
            ground_stick(s, previous, 0);
            stick_seen_from_i(s, previous, 0);
            ground_stick(s, t, kWhite);
            stick_seen_from_i(s, t, kWhite);
            sim::draw_circle(kIFixed.x, kIFixed.y, 2, kGreen);
            const Point i = Stick::i(previous);
            sim::plot_point(i.x, i.y, kGreen);
          },
      .next =
          [&] {
            previous = t;
            t += kFrameTime;
          },
      .check = tk::PauseCheck::AfterWait,
      .on_pause = [&] { pause(s, t); },
  });
}

}  // namespace

void kadro6_main() {
  stick::start_up();
  stick::show_presentation(kProgram);
  const Stick s{stick::enter_angular_speed(kProgram)};
  sim::reset_viewport();
  sim::clear_screen();
  real_time_pass(s);
  between_the_passes(s);
  slowed_pass(s);
  sim::start_program("kadro");
}

}  // namespace frames
