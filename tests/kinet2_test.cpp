// KINET2, the pendulum, driven through the headless host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/number_format.h"
#include "tests/test_support.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;
using testing_support::repeat;
using testing_support::type_keys;

// Long enough for `frames` frames of 0.08 s (two clock ticks each) to run.
std::string wait_frames(int frames) { return "wait " + std::to_string(0.3 + 0.12 * frames) + "\n"; }

// From the menu to the start of the swing, with the length and amplitude
// keys given, then the start key and `frames` keys that do nothing but use
// up one frame's poll each, then `last` (read by the next frame).
std::string swing_script(const std::string& length_keys, const std::string& degree_keys, int frames,
                         std::string_view last = "") {
  return "type 2\n" + type_keys(length_keys) + "key Enter\n" + type_keys(degree_keys) + "key Enter\nkey Space\n" +
         type_keys(repeat("x", frames) + std::string(last)) + wait_frames(frames + 1);
}

// The pendulum's values at a frame, in single precision, as the program
// must print them.
struct Setting {
  float length, degrees;
};
// The setting that keys reach: running float sums, each step taken only
// from inside the limits.
Setting setting_after(std::string_view length_keys, std::string_view degree_keys) {
  Setting s{2, 45};
  for (char k : length_keys) {
    if (k == '+' && s.length < 3.2f) s.length = s.length + 0.1f;
    if (k == '-' && s.length > 1.5f) s.length = s.length - 0.1f;
  }
  for (char k : degree_keys) {
    if (k == '+' && s.degrees < 70) s.degrees += 1;
    if (k == '-' && s.degrees > 10) s.degrees -= 1;
  }
  return s;
}

struct Pause {
  float theta, v, ec, ep, em;
};
Pause pause_values(Setting s, float frame) {
  const float theta_m = s.degrees * 3.14f / 180;
  const float period = (0.1254375f * (theta_m * theta_m) + 2.007f) * std::sqrt(s.length);
  const float theta = -theta_m * std::cos(0.251f * frame / period);
  const float ep = 4.9f * s.length * (1 - std::cos(theta));
  const float ec = 4.9f * s.length * (1 - std::cos(theta_m)) - ep;
  const float phase = std::sin(0.251f * frame / period);
  const float v = std::sqrt(4 * ec) * (phase > 0 ? 1.0f : phase < 0 ? -1.0f : 0.0f);
  return {std::floor(573.2484f * theta) / 10, std::floor(100 * v) / 100, std::floor(100 * ec) / 100,
          std::floor(100 * ep) / 100, std::floor(100 * (ep + ec) + 0.5f) / 100};
}
float launch_energy(Setting s) {
  return std::floor(490 * s.length * (1 - std::cos(s.degrees * 3.14f / 180)) + 0.5f) / 100;
}

// A label and its number from `column`, with the unit printed at its own
// column over whatever the number left there.
std::string value_line(std::string_view label, float value, int column, std::string_view unit, int unit_column) {
  std::u32string cells = rt::decode_utf8(std::string(label) + rt::format_number(value));
  cells.resize(static_cast<size_t>(unit_column - column), U' ');
  std::string out;
  for (char32_t c : cells) rt::append_utf8(out, c);
  return out + std::string(unit);
}

void expect_pause(const rt::Capture& c, const Pause& p, std::string_view context) {
  SCOPED_TRACE(context);
  EXPECT_TRUE(has_text(c, 18, 52, value_line("Θ = ", p.theta, 52, " ° ", 61)));
  EXPECT_TRUE(has_text(c, 19, 52, value_line("v = ", p.v, 52, " m/s  ", 61)));
  EXPECT_TRUE(has_text(c, 20, 52, value_line("Ec = ½.m.v²=", p.ec, 52, "  J", 69)));
  EXPECT_TRUE(has_text(c, 21, 52, value_line("Ep= m.g.L.(1-cosΘ)=", p.ep, 52, "  J", 76)));
  EXPECT_TRUE(has_text(c, 22, 52, value_line("Em=", p.em, 52, " J", 60)));
  EXPECT_TRUE(has_text(c, 2, 20, "Appuyez sur une touche pour continuer"));
  EXPECT_TRUE(has_text(c, 1, 20, std::string(42, ' ')));
}

TEST(Kinet2, MenuPresentationAndLeaving) {
  const auto r = rt::simrun("kinet2",
                            "wait 0.1\ntext menu.txt\nshot menu.png\ntype 1\nwait 0.1\ntext page.txt\n"
                            "type 3\nwait 0.1\ntext again.txt\ntype 3\nwait 0.1\n");
  const auto& menu = r.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 35, "PENDULE"));
  EXPECT_TRUE(has_text(menu, 10, 10, "Pour la présentation du logiciel:          Appuyez sur 1"));
  EXPECT_TRUE(has_text(menu, 14, 10, "Pour lancer le logiciel:                   Appuyez sur 2"));
  EXPECT_TRUE(has_text(menu, 18, 10, "Pour terminer:                             Appuyez sur 3"));
  const auto& shot = r.capture("menu.png");
  EXPECT_EQ(shot.index(250, 20), 4);  // the red double outline
  EXPECT_EQ(shot.index(252, 20), 4);
  EXPECT_EQ(shot.index(251, 20), 0);

  const auto& page = r.capture("page.txt");
  EXPECT_TRUE(has_text(page, 3, 3, "Appuyez sur une touche"));
  EXPECT_TRUE(has_text(page, 4, 3, " pour revenir au menu "));
  EXPECT_TRUE(has_text(page, 12, 63, "z=0"));
  EXPECT_TRUE(has_text(page, 19, 4, "z étant la dénivellation de m comptée à partir du plan horizontal passant par"));
  EXPECT_TRUE(has_text(page, 22, 4, "On peut choisir la longueur du pendule et l'angle Θm à partir duquel on"));

  // The page's key is only consumed: the "3" that leaves the page does not
  // leave the program, the next one does.
  EXPECT_TRUE(has_text(r.capture("again.txt"), 18, 10, "Pour terminer:"));
  ASSERT_EQ(r.events.size(), 1u);
  EXPECT_EQ(r.events[0], "start kinet");
}

TEST(Kinet2, StartedFromTheSeriesMenuAndBack) {
  const auto r = rt::simrun("kinet", "type 2\nwait 0.1\ntype 3\nwait 0.1\ntext back.txt\n");
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[0], "start kinet2");
  EXPECT_EQ(r.events[1], "start kinet");
  EXPECT_TRUE(has_text(r.capture("back.txt"), 13, 9, "Pour le pendule:"));
}

// The reachable values: float sums of 0.1 let "+" reach 33 dm from below
// 3.2; keys other than "+", "-" and Enter change nothing.
TEST(Kinet2, ParameterLimits) {
  struct Case {
    std::string length_keys, degree_keys;
    std::string box, panel_length, panel_degrees;
  };
  const Case cases[] = {
      {repeat("+", 14), repeat("+", 26), " L =  33 dm", "L=  3.3 m ", "Θm =  70 ° "},
      {repeat("-", 6), repeat("-", 36), " L =  15 dm", "L=  1.5 m ", "Θm =  10 ° "},
      {repeat("+", 13) + repeat("-", 19), "xaq3+", " L =  15 dm", "L=  1.5 m ", "Θm =  46 ° "},
      {"xaq3", "", " L =  20 dm", "L=  2   m ", "Θm =  45 ° "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box + " " + c.panel_degrees);
    const auto r = rt::simrun("kinet2", "type 2\n" + type_keys(c.length_keys) +
                                            "wait 0.1\ntext length.txt\nkey Enter\n" + type_keys(c.degree_keys) +
                                            "wait 0.1\ntext degrees.txt\nkey Enter\nwait 0.1\n" + "text launch.txt\n");
    EXPECT_TRUE(has_text(r.capture("length.txt"), 13, 60, c.box));
    // The first print of the angle puts its number at column 65, the
    // following ones at 66.
    const Setting chosen = setting_after(c.length_keys, c.degree_keys);
    const std::string degrees = rt::format_number(chosen.degrees);
    EXPECT_TRUE(has_text(r.capture("degrees.txt"), 13, 60,
                         c.degree_keys.find_first_of("+-") == std::string::npos ? "Θm = " + degrees + " ° "
                                                                                : "Θm =  " + degrees + "° "));
    const auto& launch = r.capture("launch.txt");
    EXPECT_TRUE(has_text(launch, 19, 3, c.panel_length));
    EXPECT_TRUE(has_text(launch, 20, 3, c.panel_degrees));
    EXPECT_TRUE(has_text(launch, 22, 3, value_line("Emo= Epo = m.g.Zm =", launch_energy(chosen), 3, " J  ", 27)));
    EXPECT_TRUE(has_text(launch, 1, 20, "Appuyez sur une touche pour démarrer "));
    EXPECT_FALSE(has_error(r));
  }
}

// The launch energy and the energy of every pause are rounded alike: at the
// default setting both read 2.87 (2.8676 J).
TEST(Kinet2, LaunchEnergyAndPauseEnergyAgree) {
  const auto r =
      rt::simrun("kinet2", swing_script("", "", 0, "A") + "text first.txt\ntype xa\nwait 0.3\ntext second.txt\n");
  for (const char* name : {"first.txt", "second.txt"}) {
    const auto& c = r.capture(name);
    EXPECT_TRUE(has_text(c, 22, 3, "Emo= Epo = m.g.Zm = 2.87 J  ")) << name;
    EXPECT_TRUE(has_text(c, 22, 52, "Em= 2.87 J")) << name;
  }
  // Frame 1 ("A") and, after the resume, the very next frame 2 ("a").
  expect_pause(r.capture("first.txt"), pause_values(setting_after("", ""), 1), "frame 1");
  EXPECT_TRUE(has_text(r.capture("first.txt"), 18, 52, "Θ = -44.9 ° "));  // floor of a negative angle
  expect_pause(r.capture("second.txt"), pause_values(setting_after("", ""), 2), "frame 2");
}

// At 3.3 m and 70° the table uses entries 0 to 99: a pause on the way left
// (negative speed, energies of 10 J and more with their last digit under the
// unit), on the last frame of a swing, and on the first of the next.
TEST(Kinet2, PausesOfTheLongestSwing) {
  const Setting longest = setting_after(repeat("+", 13), repeat("+", 25));
  const std::string keys = swing_script(repeat("+", 13), repeat("+", 25), 77, "a") + "text way_left.txt\n" +
                           type_keys(repeat("x", 21) + "a") + wait_frames(22) + "text last.txt\n" +
                           "type xa\nwait 0.3\ntext next.txt\ntype x\nwait 0.1\nshot resumed.png\ntext resumed.txt\n";
  const auto r = rt::simrun("kinet2", keys);
  EXPECT_FALSE(has_error(r));

  const auto& left = r.capture("way_left.txt");
  expect_pause(left, pause_values(longest, 78), "frame 78");
  EXPECT_TRUE(has_text(left, 19, 52, "v = -6.38 m/s  "));
  EXPECT_TRUE(has_text(left, 20, 52, "Ec = ½.m.v²= 10.1  J"));  // 10.15
  EXPECT_TRUE(has_text(left, 22, 52, "Em= 10.6 J"));            // 10.63
  EXPECT_TRUE(has_text(left, 22, 3, "Emo= Epo = m.g.Zm = 10.6 J  "));
  EXPECT_TRUE(has_text(left, 21, 3, "Zm = L.(1-cosΘm) =  2.16  m"));

  // The resume wipes the values and the left edge of the panel's inner
  // outline, and brings the running prompt back.
  const auto& resumed = r.capture("resumed.txt");
  EXPECT_TRUE(has_text(resumed, 1, 20, "Appuyez sur la touche A pour arrêter "));
  EXPECT_TRUE(has_text(resumed, 2, 20, "Appuyez sur la touche Q pour quitter "));
  for (int row = 18; row <= 22; ++row) EXPECT_TRUE(has_text(resumed, row, 52, std::string(28, ' '))) << row;
  const auto& shot = r.capture("resumed.png");
  EXPECT_EQ(count_colour(shot, 393, 233, 393, 317, 4), 0);
  EXPECT_EQ(count_colour(shot, 632, 233, 632, 317, 4), 85);
  EXPECT_EQ(shot.index(391, 275), 4);

  expect_pause(r.capture("last.txt"), pause_values(longest, 99), "frame 99");
  EXPECT_TRUE(has_text(r.capture("last.txt"), 18, 52, "Θ = -70   ° "));
  expect_pause(r.capture("next.txt"), pause_values(longest, 1), "frame 1 of the next swing");
}

// The period squares the amplitude before scaling it: at 2.5 m and 65° the
// other order moves frame 62 enough to print 11.2° instead of 11.1°.
TEST(Kinet2, PeriodSquaresTheAmplitudeFirst) {
  const auto r = rt::simrun("kinet2", swing_script(repeat("+", 5), repeat("+", 20), 61, "a") + "text f.txt\n");
  const auto& c = r.capture("f.txt");
  expect_pause(c, pause_values(setting_after(repeat("+", 5), repeat("+", 20)), 62), "frame 62");
  EXPECT_TRUE(has_text(c, 18, 52, "Θ =  11.1 ° "));
}

// Each frame erases what the one before drew: on the first frame the
// launch figure (its string drawn from the pivot, which does not cover the
// same pixels as one drawn from the bob at 2 m and 16°), and at the start of
// each new swing the last entry of the table (which at 2.5 m and 56° stands
// a pixel off the launch). Half-way through the second swing, with the bob
// at its right end, nothing is left on the left of the pivot.
TEST(Kinet2, NothingStaysAtTheLaunchPoint) {
  struct Case {
    std::string length_keys, degree_keys;
    int frames;  // one and a half swings
    int lowest_y;
  };
  const Case cases[] = {{"", repeat("-", 29), 71 + 35, 125}, {repeat("+", 5), repeat("+", 11), 84 + 42, 144}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frames);
    // The run stops once the last key is read, with that frame on the screen.
    const auto r =
        rt::simrun("kinet2", "type 2\n" + type_keys(c.length_keys) + "key Enter\n" + type_keys(c.degree_keys) +
                                 "key Enter\nkey Space\n" + type_keys(repeat("x", c.frames)));
    EXPECT_FALSE(has_error(r));
    EXPECT_EQ(count_colour(r.screen, 75, 51, 312, c.lowest_y - 2, 1), 0);
    EXPECT_GT(count_colour(r.screen, 330, 51, 500, c.lowest_y, 1), 0);  // the bob on the right
  }
}

TEST(Kinet2, QuitReturnsToTheMenuAndStartsAfresh) {
  const auto r = rt::simrun("kinet2", swing_script("+++", "++", 5, "Q") +
                                          "text menu.txt\ntype 2\nwait 0.1\ntext length.txt\nkey Enter\nwait 0.1\n"
                                          "text degrees.txt\n");
  EXPECT_TRUE(has_text(r.capture("menu.txt"), 14, 10, "Pour lancer le logiciel:"));
  EXPECT_TRUE(has_text(r.capture("length.txt"), 13, 60, " L =  20 dm"));
  EXPECT_TRUE(has_text(r.capture("degrees.txt"), 13, 60, "Θm =  45  ° "));
}

// No key sequence reaches a run-time error. "3" is left out: it hands over
// to the series menu, whose keys start the other programs.
TEST(Kinet2, RandomKeysNeverStopTheProgram) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const auto r = rt::simrun("kinet2", testing_support::random_key_script(seed, 400, "0124aAqQx+-+-+-\r \r \r "));
    EXPECT_FALSE(has_error(r)) << "seed " << seed << ": " << (r.events.empty() ? "" : r.events.back());
  }
}

}  // namespace
