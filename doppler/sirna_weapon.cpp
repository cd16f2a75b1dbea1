// SIRNA2 keys 3 and 4: an automatic weapon fires at a target that moves away
// from it or comes nearer; the shots and the impacts, clicked and marked on
// two time axes, show the period of the impacts against that of the shots.
#include "doppler/doppler.h"
#include "doppler/sirna_boxes.h"
#include "doppler/sirna_weapon_model.h"
#include "toolkit/coloured_print.h"
#include "toolkit/digit_box.h"
#include "toolkit/screens.h"

namespace doppler {
namespace {

using namespace weapon;
using tk::Rect;

constexpr float kGreen = 2, kRed = 4, kYellow = 14, kWhite = 15;
constexpr float kShotHz = 1500, kImpactHz = 500, kClickTicks = 0.1f;
constexpr float kStepCounts = 500;

// The distance axis (0 at the muzzle, x = 20), the weapon, the two time axes
// of the shots and impacts, and the target at its start.
void draw_scene(bool approaches) {
  sim::hide_key_line();
  sim::clear_screen();
  sim::set_screen(9);
  sim::draw_line(20, 88, 610, 88);
  sim::draw_line(610, 88, 608, 86);
  sim::draw_line(610, 88, 608, 90);
  for (float x = 20; x <= 580; x += 10) sim::draw_line(x, 87, x, 82);
  for (float x = 20; x <= 570; x += 50) sim::draw_line(x, 87, x, 79);
  sim::print_at(5, 3, "0          100          200         300          400          500       m");
  sim::fill_box(1, 98, 19, 102, kGreen);

  // Shots go on the upper axis and impacts on the lower one. Their ticks point outward, which
  // leaves the band from y = 152 to 190 free for the marks that fire draws.
  for (float y : {151.0f, 191.0f}) {
    sim::draw_line(0, y, 620, y);
    sim::draw_line(620, y, 618, y - 2);
    sim::draw_line(620, y, 618, y + 2);
  }
  // Ticks 20 pixels apart are seconds, the scale of chart_x, and 600 pixels make the 30 s that
  // chart_full tests.
  for (float x = 0; x <= 600; x += 20) {
    sim::draw_line(x, 150, x, 147);
    sim::draw_line(x, 192, x, 195);
  }
  for (float x = 0; x <= 600; x += 100) {
    sim::draw_line(x, 150, x, 142);
    sim::draw_line(x, 192, x, 200);
  }
  sim::print_at(13, 1, "0                       10                       20                       30  s");
  // 100 m or 500 m past the muzzle at x = 20, which is also what target_x gives at step 0, so the
  // first frame of fire redraws the target on this line and then erases it.
  const float target = approaches ? 520 : 120;
  sim::draw_line(target, 90, target, 110, kRed);
}

const Rect kEntryPanel{0, 0, 350, 50};
const Rect kEntryBand{0, 0, 639, 55};

tk::LimitMessage limit_message(std::string second_line, bool wipes) {
  return {.clearing = wipes ? tk::LimitMessage::Clearing::Wipe : tk::LimitMessage::Clearing::Nothing,
          .wipe = kEntryBand,
          .panel = kEntryPanel,
          .lines = {{2, 7, "Respectez les limites imposées "}, {3, 7, std::move(second_line)}}};
}

// The lower limit also keeps the period away from zero, by which projectiles_fired divides.
tk::DigitBoxEntry period_entry() {
  return {.opening = tk::EntryOpening::HideKeyLine,
          .panel = kEntryPanel,
          .prompts = {{2, 5, "Affichez la période des projectiles"}, {3, 5, " comprise entre 0,5 et 5 secondes  "}},
          .unit = tk::EntryLine{2, 71, "s"},
          .boxes = units_to_hundredths_boxes(),
          .separator = units_comma(),
          .ending = tk::EntryEnding::Range,
          .low = 0.5f,
          .high = 5,
          .pre_test_wipe = kEntryBand,
          .limit_message = limit_message("     pour la période           ", false)};
}

// Drops the first box and gives the next two the places 1 and 0, so the shared list must hold at
// least three boxes.
std::vector<tk::DigitBox> tens_and_units_boxes() {
  std::vector<tk::DigitBox> boxes = units_to_hundredths_boxes();
  boxes.erase(boxes.begin());
  boxes[0].place = 1;
  boxes[1].place = 0;
  return boxes;
}

// Moving away, the projectiles need at least 25 m/s because the target's range is 20 to Vp − 5: at
// 25 the only speed left is 20.
tk::DigitBoxEntry projectile_speed_entry(bool approaches) {
  return {
      .panel = kEntryPanel,
      .prompts = {{2, 5, "Affichez la vitesse des projectiles"},
                  {3, 5, approaches ? "    comprise entre 20 et 80 m/s    " : "    comprise entre 25 et 80 m/s    "}},
      .unit = tk::EntryLine{2, 71, "m/s"},
      .boxes = tens_and_units_boxes(),
      .ending = tk::EntryEnding::Range,
      .low = approaches ? 20.0f : 25.0f,
      .high = 80,
      .pre_test_wipe = kEntryBand,
      .limit_message = limit_message("pour la vitesse des projectiles", true)};
}

// The panel stays up to the results, without a wipe before the test.
tk::DigitBoxEntry target_speed_entry(bool approaches, float projectile_speed) {
  // Staying 5 m/s under the projectiles keeps the closing speed above zero, and the impact times
  // divide by it. At Vp = 40 the target may reach 35, and the first impact then comes at 100/5 =
  // 20 s.
  const float high = approaches ? 80 : projectile_speed - 5;
  const std::string range = approaches ? "     comprise entre 0 et 80 m/s    "
                                       : "    comprise entre 20 et" + sim::PrintItem(high).text() + " m/s    ";
  return {.panel = kEntryPanel,
          .prompts = {{2, 5, "  Affichez la vitesse de la cible  "}, {3, 5, range}},
          .unit = tk::EntryLine{2, 71, "m/s"},
          .boxes = tens_and_units_boxes(),
          .ending = tk::EntryEnding::Range,
          .low = approaches ? 0.0f : 20.0f,
          .high = high,
          .limit_message = limit_message("  pour la vitesse de la cible  ", true)};
}

Setting enter_setting(bool approaches) {
  const float t = tk::run_digit_box_entry(period_entry());
  sim::print_at(17, 1, "période des projectiles: ", t, " s");
  const float vp = tk::run_digit_box_entry(projectile_speed_entry(approaches));
  sim::print_at(18, 1, "vitesse des projectiles: ", vp, " m/s");
  const float vc = tk::run_digit_box_entry(target_speed_entry(approaches, vp));
  sim::print_at(19, 1, "vitesse de la cible:", vc, " m/s");
  return {approaches, typed_hundredths(t), sim::to_int(vp), sim::to_int(vc)};
}

void print_results(const Setting& s) {
  tk::rect_wipe({0, 0, 639, 52});
  // For T = 0.5 s, Vp = 50 and Vc = 30 moving away: 25 m between projectiles, first impact at
  // 100/20 = 5 s, impacts 25/20 = 1.25 s apart.
  sim::print_at(17, 40, "distance entre 2 projectiles: ", projectile_spacing(s), " m");
  sim::print_at(18, 40, "date du premier impact: ", first_impact_shown(s), " s");
  sim::print_at(19, 40, "période des impacts: ", impact_period_shown(s), " s");
}

const Rect kPromptBand{100, 1, 540, 35};

void wait_for_start() {
  tk::prompt_band(kPromptBand, kGreen, {{2, 23, "Appuyez sur une touche pour commencer"}});
  sim::draw_box(270, 285, 365, 315, kYellow);  // the clock
  tk::print_in_colour(kYellow, 22, 37, "0,0 s");
  sim::set_colors(kWhite);
  tk::wait_any_key();
  tk::rect_wipe(kPromptBand);
}

// The projectiles in flight, shown only between the muzzle and the target.
void draw_projectiles(const Setting& s, int step, float target) {
  // Every projectile fired so far is drawn, even those already past the target; the viewport cuts
  // these off. It must be reset, or the marks on the time axes would be clipped too.
  sim::set_viewport(20, 98, sim::nearest(target), 102);
  const int fired = projectiles_fired(s, step);
  for (int k = 0; k < fired; ++k) sim::draw_circle(projectile_x(s, step, k), 100, 2);
  sim::reset_viewport();
}

// The steps of a tenth of a second, until the target leaves the field, the
// chart is full after an impact, or the last step.
void fire(const Setting& s) {
  int shot = 0, impact = 0;
  for (int step = 0; step <= last_step(s); ++step) {
    const int clock = step + 1;  // in tenths; leads the step's time by one
    const float target = target_x(s, step);
    sim::draw_line(target, 90, target, 110, kRed);
    draw_projectiles(s, step, target);
    // Tested after drawing and before the wipe, so the last frame stays on the screen.
    if (target_has_left(s, step)) return;
    // The test is strict, so shot 0 is marked in step 1. One shot a step is enough, as T is at
    // least five steps.
    if (shot_due(s, step, shot)) {
      sim::play_tone(kShotHz, kClickTicks);
      const float x = chart_x(shot_time(s, shot));
      sim::draw_line(x, 152, x, 171, kGreen);
      ++shot;
    }
    // One impact a step is enough here too: the shortest impact period, at T = 0.5, Vp = 20 and Vc
    // = 80 coming nearer, is 10/100 = 0.1 s, one step.
    if (impact_due(s, step, impact)) {
      sim::play_tone(kImpactHz, kClickTicks);
      const float x = chart_x(impact_time(s, impact));
      sim::draw_line(x, 190, x, 172, kRed);
      ++impact;
      // shot is already the next number here. With T = 5 s the run ends at the first impact after
      // shot 6, marked at 30 s, since shot 7 would fall at 35 s.
      if (chart_full(s, shot)) return;
    }
    sim::delay_counts(kStepCounts);
    tk::rect_wipe({20, 98, sim::nearest(target), 102});
    sim::draw_line(target, 90, target, 110, 0);
    // Integer division and remainder split the tenths: step 124 gives clock 125 and prints 12 and
    // 5.
    tk::print_in_colour(kYellow, 22, 36, static_cast<float>(clock / 10), ",", static_cast<float>(clock % 10), " s");
    sim::set_colors(kWhite);
  }
}

}  // namespace

void run_weapon(TargetMotion motion) {
  const bool approaches = motion == TargetMotion::Approaches;
  draw_scene(approaches);
  const Setting s = enter_setting(approaches);
  print_results(s);
  wait_for_start();
  fire(s);
  tk::prompt_band(kPromptBand, kGreen, {{2, 20, "Appuyez sur une touche pour revenir au menu"}});
  tk::wait_any_key();
  sim::clear_screen();
}

}  // namespace doppler
