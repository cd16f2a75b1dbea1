// VAPRO, the thermal machines, driven through the headless host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/display.h"
#include "runtime/number_format.h"
#include "tests/test_support.h"
#include "thermal/vapro_steam.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;
using testing_support::repeat;
using testing_support::type_keys;
std::string number(float value) { return rt::format_number(value); }

const char* const kMenuLines[] = {
    "Pour obtenir la machine à vapeur à pleine admission:  appuyez sur 1",
    "Pour obtenir la machine à vapeur avec détente:        appuyez sur 2",
    "Pour obtenir la turbine à vapeur:                     appuyez sur 3",
    "Pour obtenir le moteur à 4 temps:                     appuyez sur 4",
    "Pour obtenir le moteur diesel:                        appuyez sur 5",
    "Pour terminer:                                        appuyez sur 6",
};
constexpr int kMenuRows[] = {13, 14, 15, 16, 17, 20};

void expect_menu_lines(const rt::Capture& c) {
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(has_text(c, kMenuRows[i], 5, kMenuLines[i]));
}

// The menu alone, as a machine leaves it: no title, no song.
void expect_menu_alone(const rt::Capture& c, int background) {
  expect_menu_lines(c);
  for (int row : {2, 6, 9}) EXPECT_TRUE(has_text(c, row, 1, std::string(80, ' '))) << row;
  EXPECT_EQ(c.palette[0], rt::ega_colour(background));
}

// The two tunes take 11 s, and the headless host lets that time pass at
// once: a script waits for them before it types on.
const std::string kAfterTunes = "wait 46\n";

TEST(Vapro, TitlePageTunesAndMenu) {
  const auto r = rt::simrun("vapro", kAfterTunes + "text menu.txt\nshot menu.png\n" +
                                         std::string("type 7a\nkey Enter\nwait 2\ntext still.txt\nkey 6\nwait 4\n"));
  ASSERT_EQ(r.events.size(), 3u);
  EXPECT_EQ(r.events[0], "music \"o2 c4e8c4e8c4e8c4c8d4d8d8c8d8e4c4p4\"");
  EXPECT_EQ(r.events[1], "music \"o2 c4e8c4e8c4e8c4c8d4d8d8e8d8c4\"");
  EXPECT_EQ(r.events[2], "end 0");

  const auto& menu = r.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 32, "MACHINES THERMIQUES"));
  EXPECT_TRUE(has_text(menu, 6, 2, "C'est le piston, piston, piston"));
  EXPECT_TRUE(has_text(menu, 7, 2, "Qui fait marcher la machine"));
  EXPECT_TRUE(has_text(menu, 8, 2, "C'est le piston, piston, piston"));
  EXPECT_TRUE(has_text(menu, 9, 2, "Qui fait marcher les wagons"));
  EXPECT_TRUE(has_text(menu, 9, 40, "( Chanson populaire )"));
  expect_menu_lines(menu);
  const auto& shot = r.capture("menu.png");
  EXPECT_EQ(shot.index(200, 5), 2);  // the green band
  EXPECT_EQ(shot.index(440, 60), 2);
  EXPECT_EQ(shot.palette[0], rt::ega_colour(9));
  // "7", "a" and Enter leave the menu waiting.
  expect_menu_lines(r.capture("still.txt"));
  EXPECT_TRUE(has_text(r.capture("still.txt"), 2, 32, "MACHINES THERMIQUES"));
}

// ---- Turbine ------------------------------------------------------------------

TEST(Vapro, TurbineRunsUntilAnyKey) {
  const auto r = rt::simrun("vapro", kAfterTunes + "type 3\n" +
                                         "wait 2\nshot turbine.png\ntext turbine.txt\nkey Enter\nwait 0.8\n"
                                         "text menu.txt\nshot menu.png\ntype 3\nwait 1.2\nkey 7\nwait 0.8\n");
  EXPECT_FALSE(has_error(r));
  const auto& text = r.capture("turbine.txt");
  EXPECT_TRUE(has_text(text, 23, 23, "foyer"));
  EXPECT_TRUE(has_text(text, 14, 10, "source chaude"));
  EXPECT_TRUE(has_text(text, 14, 46, "source froide"));
  EXPECT_TRUE(has_text(text, 19, 31, "pompe"));
  EXPECT_TRUE(has_text(text, 7, 37, "turbine"));
  EXPECT_TRUE(has_text(text, 23, 41, "Appuyez sur une touche pour arrêter"));

  const auto& shot = r.capture("turbine.png");
  // The cold steam (light blue) stands out from the blue background.
  EXPECT_EQ(shot.index(400, 250), 9);
  EXPECT_NE(shot.rgb(400, 250), shot.rgb(0, 0));
  EXPECT_EQ(shot.palette[0], rt::ega_colour(9));
  // Between frames the wheel shows its blades on magenta, and the shaft its
  // dark stripes.
  EXPECT_GT(count_colour(shot, 206, 21, 224, 119, 13), 500);
  EXPECT_GT(count_colour(shot, 206, 21, 224, 119, 15), 100);
  EXPECT_GT(count_colour(shot, 150, 65, 204, 75, 0), 50);
  EXPECT_GT(count_colour(shot, 150, 65, 204, 75, 15), 300);
  // The pump rotor in white on the blue pump.
  EXPECT_GT(count_colour(shot, 242, 216, 278, 244, 15), 10);

  expect_menu_alone(r.capture("menu.txt"), 9);
  EXPECT_EQ(r.screen.palette[0], rt::ega_colour(9));
  expect_menu_lines(r.screen);
}

// ---- Steam engines ------------------------------------------------------------

struct SteamChoice {
  char engine;  // '1' full admission, '2' with expansion
  int hot_plus, cold_plus;
  int admission_plus = 0;
};

// From the menu to the start prompt of a steam engine.
std::string steam_script(const SteamChoice& c) {
  std::string s = kAfterTunes + "type " + c.engine + "\n" + type_keys(repeat("+", c.hot_plus)) + "key Enter\n" +
                  type_keys(repeat("+", c.cold_plus)) + "key Enter\n";
  if (c.engine == '2') s += type_keys(repeat("+", c.admission_plus)) + "key Enter\n";
  return s;
}

// The pressure line of a stepper: the whole atmospheres, the comma and the
// two decimal digits, each a number.
std::string pressure_line(std::string_view digit, int hundredths) {
  return "p" + std::string(digit) + " = " + number(static_cast<float>(hundredths / 100)) + "," +
         number(static_cast<float>(hundredths / 10 % 10)) + number(static_cast<float>(hundredths % 10)) + " atm";
}

TEST(Vapro, SteamPressuresFromTheTemperatures) {
  struct Case {
    int celsius;
    int hundredths;  // of an atmosphere
  };
  const Case hot[] = {{110, 139}, {180, 971}};
  const Case cold[] = {{20, 2}, {84, 53}, {100, 98}};
  for (const auto& h : hot)
    for (const auto& c : cold) {
      SCOPED_TRACE(std::to_string(h.celsius) + " " + std::to_string(c.celsius));
      const std::string hot_keys = repeat("+", h.celsius - 110), cold_keys = repeat("+", c.celsius - 20);
      const auto r = rt::simrun("vapro", kAfterTunes + "type 1\n" + type_keys(hot_keys) +
                                             "wait 0.8\ntext hot.txt\nkey Enter\n" + type_keys(cold_keys) +
                                             "wait 0.8\ntext cold.txt\nkey Enter\nwait 0.8\n" + "text chosen.txt\n");
      const auto& t1 = r.capture("hot.txt");
      EXPECT_TRUE(has_text(t1, 2, 40, "Choisissez la température Θ1 de la"));
      EXPECT_TRUE(has_text(t1, 3, 40, " source chaude entre 110 et 180°C "));
      EXPECT_TRUE(has_text(t1, 4, 40, "à l'aide des touches + ou - , puis"));
      EXPECT_TRUE(has_text(t1, 5, 40, "faites entrée pour la sélectionner"));
      EXPECT_TRUE(has_text(t1, 9, 51, "Θ1 = " + number(static_cast<float>(h.celsius)) + " °C"));
      EXPECT_TRUE(has_text(t1, 10, 51, "T1 = " + number(static_cast<float>(h.celsius + 273)) + " K"));
      EXPECT_TRUE(has_text(t1, 11, 48, pressure_line("1", h.hundredths)));
      const auto& t2 = r.capture("cold.txt");
      EXPECT_TRUE(has_text(t2, 2, 40, "Choisissez la température Θ2 de la"));
      EXPECT_TRUE(has_text(t2, 3, 40, "  source froide entre 20 et 100°C "));
      EXPECT_TRUE(has_text(t2, 10, 51, "T2 = " + number(static_cast<float>(c.celsius + 273)) + " K"));
      EXPECT_TRUE(has_text(t2, 11, 48, pressure_line("2", c.hundredths)));
      // The chosen values stay in the boiler and the condenser.
      const auto& chosen = r.capture("chosen.txt");
      EXPECT_TRUE(has_text(chosen, 19, 2, number(static_cast<float>(h.celsius)) + "°C"));
      EXPECT_TRUE(has_text(chosen, 15, 2, number(static_cast<float>(h.hundredths) / 100) + "atm"));
      EXPECT_TRUE(has_text(chosen, 19, 30, number(static_cast<float>(c.celsius)) + "°C"));
      EXPECT_TRUE(has_text(chosen, 15, 30, number(static_cast<float>(c.hundredths) / 100) + "atm"));
      EXPECT_TRUE(has_text(chosen, 2, 40, std::string(40, ' ')));
    }
}

// The steppers stay at their limits; the temperature line is printed again
// without wiping, so going from 100 down to 99 leaves the last character of
// the longer line.
TEST(Vapro, TemperatureLimitsAndReprint) {
  const auto r =
      rt::simrun("vapro", kAfterTunes + "type 1\ntype -" + repeat("+", 75) + "\nwait 0.8\ntext hot.txt\nkey Enter\n" +
                              "type -" + repeat("+", 85) + "-\nwait 0.8\ntext cold.txt\n");
  EXPECT_TRUE(has_text(r.capture("hot.txt"), 9, 51, "Θ1 =  180  °C"));
  EXPECT_TRUE(has_text(r.capture("cold.txt"), 9, 51, "Θ2 =  99  °CC"));
  EXPECT_TRUE(has_text(r.capture("cold.txt"), 11, 48, pressure_line("2", 94)));
}

// Heat, work and efficiency printed once the choices are made.
TEST(Vapro, HeatWorkAndEfficiency) {
  struct Case {
    SteamChoice choice;
    std::string heat, work, ratio;
  };
  const Case cases[] = {
      {{'1', 0, 0}, "Q1= 4175 J", "W= 280 J", "W/Q1 = 0,0 67 "},
      {{'1', 70, 80}, "Q1= 22312 J", "W= 1789 J", "W/Q1 = 0,0 80 "},
      {{'1', 0, 64}, "Q1= 3744 J", "W= 176 J", "W/Q1 = 0,0 47 "},
      // The exhaust pushes the whole volume out against the condenser:
      // 110 and 100 °C with the lowest admission, 78 %, stay under the
      // Carnot limit of 2.6 %.
      {{'2', 0, 80, 0}, "Q1= 2836 J", "W= 73 J", "W/Q1 = 0,0 26 "},
      {{'2', 70, 0, 0}, "Q1= 509 J", "W= 114 J", "W/Q1 = 0, 224 "},
      {{'2', 40, 40, 39}, "Q1= 5998 J", "W= 721 J", "W/Q1 = 0, 120 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heat);
    const auto r = rt::simrun("vapro", steam_script(c.choice) + "wait 0.8\ntext results.txt\n");
    const auto& t = r.capture("results.txt");
    EXPECT_TRUE(has_text(t, 22, 50, c.heat));
    EXPECT_TRUE(has_text(t, 23, 50, c.work));
    EXPECT_TRUE(has_text(t, 23, 62, c.ratio));
    EXPECT_TRUE(has_text(t, 3, 65, "    Appuyez   "));
    EXPECT_TRUE(has_text(t, 4, 65, "sur une touche"));
    EXPECT_TRUE(has_text(t, 5, 65, "pour continuer"));
    EXPECT_TRUE(has_text(t, 21, 58, "1            2    en L"));
  }
}

// Over every choice of temperatures and admission, the efficiency as
// printed (in thousandths, cut) never passes the Carnot limit 1 - T2/T1.
TEST(Vapro, PrintedEfficiencyNeverAboveCarnot) {
  using namespace thermal::vapro::steam;
  int checked = 0;
  for (float c1 = 110; c1 <= 180; c1 += 1)
    for (float c2 = 20; c2 <= 100; c2 += 1) {
      const Sources s{c1 + 273, c2 + 273, vapour_pressure(c1), vapour_pressure(c2)};
      const float carnot = 1 - s.t2 / s.t1;
      const auto printed = [](CycleEnergy e) { return std::floor(1000 * e.work / e.heat) / 1000; };
      EXPECT_LE(printed(full_admission_cycle(s)), carnot) << c1 << " " << c2;
      const float lowest = lowest_admission(s.p1, s.p2);
      EXPECT_GE(lowest, 2);
      EXPECT_LE(lowest, 78);
      for (float adm = lowest; adm <= 99; adm += 1) {
        const CycleEnergy e = expansion_cycle(s, adm);
        ASSERT_GT(e.work, 0) << c1 << " " << c2 << " " << adm;
        ASSERT_LE(printed(e), carnot) << c1 << " " << c2 << " " << adm;
        ++checked;
      }
    }
  EXPECT_GT(checked, 400000);
}

TEST(Vapro, AdmissionLimits) {
  struct Case {
    int hot_plus, cold_plus;
    std::string keys;
    std::string range, shown;
  };
  const Case cases[] = {
      {0, 80, "-", "    compris entre  78  et 99%    ", "détente à  78  %"},
      {70, 0, "---", "    compris entre  2  et 99%    ", "détente à  2  %"},
      {70, 0, repeat("+", 120), "    compris entre  2  et 99%    ", "détente à  99  %"},
      {70, 0, "+++-", "    compris entre  2  et 99%    ", "détente à  4  %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const auto r = rt::simrun("vapro", kAfterTunes + "type 2\n" + type_keys(repeat("+", c.hot_plus)) + "key Enter\n" +
                                           type_keys(repeat("+", c.cold_plus)) + "key Enter\n" + type_keys(c.keys) +
                                           "wait 0.8\ntext adm.txt\nshot adm.png\n");
    const auto& t = r.capture("adm.txt");
    EXPECT_TRUE(has_text(t, 2, 40, "Choisissez le poucentage d'admission"));
    EXPECT_TRUE(has_text(t, 3, 40, c.range));
    EXPECT_TRUE(has_text(t, 10, 51, c.shown + std::string(8, ' ')));
    EXPECT_EQ(r.capture("adm.png").index(338, 98), 4);
  }
}

// The crank angle of frame k of a stroke that starts at `from`, stepped as
// the program steps it.
float angle_of_frame(float from, int k) {
  float a = from;
  for (int i = 1; i < k; ++i) a -= 0.03f;
  return a;
}
float crosshead(float a) {
  const float xm = 440 + 50 * std::cos(a), s = 50 * std::sin(a);
  return xm - std::sqrt(120 * 120 + s * s);
}
int frames_of_stroke(float from, float down_to) {
  int n = 0;
  for (float a = from; a >= down_to; a -= 0.03f) ++n;
  return n;
}
std::string litres(float xp) { return "V=" + number(std::floor(2 * xp - 535) / 100) + "L"; }

void expect_steam_pause(const rt::Capture& c, const std::string& pressure, const std::string& volume) {
  EXPECT_TRUE(has_text(c, 22, 34, "p=" + pressure + "atm"));
  EXPECT_TRUE(has_text(c, 23, 35, volume));
  EXPECT_TRUE(has_text(c, 3, 65, "    Appuyez   "));
  EXPECT_TRUE(has_text(c, 5, 65, "pour continuer"));
}

// A pause in each stroke shows the state point's pressure and the volume;
// "A" and "Q" do nothing in these engines; a key resumes, "q" leaves.
TEST(Vapro, SteamEnginePauses) {
  const std::string start = "key Space\n";
  // Full admission at 110 and 20 °C: frames 1 to 3 of the admission, then
  // the first frame of the exhaust.
  {
    const auto r = rt::simrun("vapro", steam_script({'1', 0, 0}) + start + "type xAQa\nwait 4\ntext pause.txt\n" +
                                           "shot pause.png\ntype x\nwait 0.8\ntext resumed.txt\n");
    expect_steam_pause(r.capture("pause.txt"), " 1.39 ", litres(crosshead(angle_of_frame(3.14f, 4))));
    EXPECT_EQ(r.capture("pause.png").index(250, 290), 4);
    const auto& resumed = r.capture("resumed.txt");
    EXPECT_TRUE(has_text(resumed, 22, 34, "           "));
    EXPECT_TRUE(has_text(resumed, 3, 66, "Appuyez sur:"));
    EXPECT_TRUE(has_text(resumed, 4, 66, "a : arrêter "));
    EXPECT_TRUE(has_text(resumed, 5, 66, "q : quitter "));
  }
  {
    const int admission = frames_of_stroke(3.14f, 0);
    const auto r = rt::simrun(
        "vapro", steam_script({'1', 0, 0}) + start + type_keys(repeat("x", admission)) + "type a\nwait 40\n");
    expect_steam_pause(r.screen, number(0.02f), "V= 2.05 L");
  }
  {
    const auto r =
        rt::simrun("vapro", steam_script({'1', 0, 0}) + start + type_keys(repeat("x", 40)) + "type a\nwait 20\n");
    expect_steam_pause(r.screen, " 1.39 ", litres(crosshead(angle_of_frame(3.14f, 41))));
  }
  // With expansion at 180 and 20 °C and 2 % admission, the cut-off comes on
  // the first frame; the expansion starts again from it, and its pressure
  // is shown in whole hundredths.
  {
    const auto r = rt::simrun("vapro", steam_script({'2', 70, 0, 0}) + start + "type xa\nwait 4\n");
    const float xp = crosshead(3.14f);
    const float p = 9.71f * std::pow(0.0205f * 2 / (0.02f * xp - 5.35f), 1.4f);
    expect_steam_pause(r.screen, number(std::floor(100 * p) / 100), litres(xp));
    EXPECT_TRUE(r.has_event("tone 1000 2"));
    EXPECT_TRUE(r.has_event("tone 750 2"));
    EXPECT_FALSE(r.has_event("tone 500 2"));
  }
  // Leaving: the menu lines alone on the engine's background.
  {
    const auto r = rt::simrun("vapro", steam_script({'2', 0, 0, 5}) + start + "type xxQxq\nwait 4\n");
    EXPECT_FALSE(has_error(r));
    expect_menu_alone(r.screen, 13);
  }
}

// The exhaust valve opens with its low tone after the admission (and
// expansion) strokes, and the cycle starts over.
TEST(Vapro, SteamValvesSoundInTurn) {
  const auto r = rt::simrun("vapro", steam_script({'2', 30, 10, 20}) + "key Space\nwait 160\n");
  std::vector<std::string> tones;
  for (const auto& e : r.events)
    if (e.rfind("tone ", 0) == 0) tones.push_back(e);
  ASSERT_GE(tones.size(), 6u);
  const std::string cycle[] = {"tone 1000 2", "tone 750 2", "tone 500 2"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(tones[i], cycle[i % 3]) << i;
}

// ---- Petrol and diesel engines ---------------------------------------------------

// From the menu through the speed's digit box (which takes one key a blink
// and refuses all but "1" to "3") to the start prompt's key.
std::string engine_script(char engine, std::string_view speed_keys) {
  return kAfterTunes + "type " + engine + "\n" + type_keys(std::string(speed_keys)) + "key Space\n";
}

// Frames of a stroke from `from` while the angle stays at or below `to`,
// stepped as the program steps it.
int engine_frames(float from, float to, float speed) {
  int n = 0;
  for (float a = from; a <= to; a += 0.02f * speed) ++n;
  return n;
}
float engine_angle(float from, int frame, float speed) {
  float a = from;
  for (int i = 1; i < frame; ++i) a += 0.02f * speed;
  return a;
}
float swept_volume(float a) {
  const float s = 0.416f * std::sin(a);
  return 2 * (300 - 0.75f * (136 * std::sqrt(1 - s * s) + 50 * std::cos(a))) - 320;
}

struct EnginePause {
  float p, volume, angle;
};
void expect_engine_pause(const rt::Capture& c, const EnginePause& e) {
  EXPECT_TRUE(has_text(c, 5, 65, "p= " + number(std::floor(100 * e.p) / 100) + "atm"));
  EXPECT_TRUE(has_text(c, 6, 65, "V= " + number(std::floor(e.volume + 30)) + "mL"));
  EXPECT_TRUE(has_text(c, 7, 65, "Θ= " + number(std::floor(57.29565f * e.angle)) + "°"));
  EXPECT_TRUE(has_text(c, 2, 2, "Appuyer sur une touche pour continuer"));
}

TEST(Vapro, FourStrokeScreens) {
  const auto r = rt::simrun("vapro", kAfterTunes + "type 4\nwait 0.2\ntext speed.txt\nshot speed.png\ntype 2\n" +
                                         "wait 4\ntext start.txt\nshot start.png\nkey Space\nwait 1.2\n" +
                                         "text running.txt\nshot running.png\n");
  const auto& speed = r.capture("speed.txt");
  EXPECT_TRUE(has_text(speed, 2, 5, "Choisissez une rapidité entre 1 et 3"));
  EXPECT_EQ(r.capture("speed.png").palette[0], rt::ega_colour(9));
  EXPECT_EQ(r.capture("speed.png").index(200, 135), 15);  // the piston at the top
  const auto& start = r.capture("start.txt");
  EXPECT_TRUE(has_text(start, 2, 2, "Appuyer sur une touche pour continuer"));
  EXPECT_TRUE(has_text(start, 6, 48, "p"));
  EXPECT_TRUE(has_text(start, 23, 77, "V"));
  // The cycle in grey: the 1 atm line, the combustion at no volume.
  const auto& shot = r.capture("start.png");
  EXPECT_EQ(shot.index(500, 296), 7);
  EXPECT_EQ(shot.index(430, 180), 7);
  EXPECT_EQ(shot.index(581, 290), 15);
  const auto& running = r.capture("running.txt");
  EXPECT_TRUE(has_text(running, 2, 2, "Appuyer sur la touche A pour arrêter"));
  EXPECT_TRUE(has_text(running, 3, 2, "Appuyer sur la touche Q pour quitter"));
  EXPECT_TRUE(has_text(running, 2, 55, "ADMISSION"));
  EXPECT_EQ(r.capture("running.png").index(400, 20), 2);  // the phase label's green box

  const auto diesel = rt::simrun("vapro", engine_script('5', "3") + "wait 4\nshot d.png\ntext d.txt\n");
  EXPECT_TRUE(has_text(diesel.capture("d.txt"), 14, 48, "p"));
  EXPECT_EQ(diesel.capture("d.png").index(500, 292), 7);
  EXPECT_EQ(diesel.capture("d.png").index(437, 206), 7);
}

// A pause shows the pressure, the volume with its 30 mL of clearance and the
// crank angle: on the admission's second frame the angle tells the speed;
// the compression ends at 11.73 atm at speed 1, and the petrol expansion
// starts near 47.76 atm after the explosion's own poll.
TEST(Vapro, PetrolEnginePauses) {
  for (float speed : {1.0f, 2.0f, 3.0f}) {
    SCOPED_TRACE(speed);
    const std::string digit = std::to_string(static_cast<int>(speed));
    const auto r = rt::simrun("vapro", engine_script('4', "40x" + digit) + "type xa\nwait 4\n");
    const float a = engine_angle(0, 2, speed);
    expect_engine_pause(r.screen, {1, swept_volume(a), a});
  }
  const int admission = engine_frames(0, 3.14f, 1), compression = engine_frames(3.14f, 6.28f, 1);
  {
    const auto r = rt::simrun(
        "vapro", engine_script('4', "1") + type_keys(repeat("x", admission + compression - 1)) + "type a\nwait 40\n");
    EXPECT_TRUE(has_text(r.screen, 5, 65, "p=  11.73 atm"));
    EXPECT_TRUE(has_text(r.screen, 6, 65, "V=  31 mL"));
    EXPECT_TRUE(has_text(r.screen, 7, 65, "Θ=  359 °"));
    EXPECT_FALSE(r.has_event("tone 1000 1"));
  }
  {
    const auto r = rt::simrun(
        "vapro", engine_script('4', "1") + type_keys(repeat("x", admission + compression + 1)) + "type a\nwait 40\n");
    const float v = swept_volume(0);
    expect_engine_pause(r.screen, {50 * std::pow(30 / (v + 30), 1.4f), v, 0});
    EXPECT_TRUE(has_text(r.screen, 5, 65, "p=  47.75 atm"));
    EXPECT_TRUE(r.has_event("tone 1000 1"));
  }
  // A key resumes; "Q" leaves for the menu lines on the engine's background.
  {
    const auto r = rt::simrun("vapro", engine_script('4', "3") + "type axxQ\nwait 8\n");
    EXPECT_FALSE(has_error(r));
    expect_menu_alone(r.screen, 9);
  }
}

// The diesel's injection holds 11.71 atm and its expansion starts near
// 11.6 atm; it runs 2R + 1 cycles and ends the program, unless left before
// with "q", which a new choice counts afresh.
TEST(Vapro, DieselEngineCyclesAndPause) {
  const auto cycle_frames = [](float speed) {
    return engine_frames(0, 3.14f, speed) + engine_frames(3.14f, 6.28f, speed) + engine_frames(0, 0.5f, speed) +
           engine_frames(0.5f, 3.14f, speed) + engine_frames(3.14f, 6.28f, speed);
  };
  {
    const int before = engine_frames(0, 3.14f, 3) + engine_frames(3.14f, 6.28f, 3);
    const auto r =
        rt::simrun("vapro", engine_script('5', "3") + type_keys(repeat("x", before + 2)) + "type a\nwait 20\n");
    expect_engine_pause(r.screen, {11.71f, swept_volume(engine_angle(0, 3, 3)), engine_angle(0, 3, 3)});
  }
  // The expansion takes over at 0.5 rad, just under the injection pressure.
  {
    const int before = engine_frames(0, 3.14f, 1) + engine_frames(3.14f, 6.28f, 1) + engine_frames(0, 0.5f, 1);
    const auto r = rt::simrun("vapro", engine_script('5', "1") + type_keys(repeat("x", before)) + "type a\nwait 10\n");
    const float v = swept_volume(0.5f);
    expect_engine_pause(r.screen, {20 * std::pow(30 / (v + 30), 1.4f), v, 0.5f});
    EXPECT_TRUE(has_text(r.screen, 5, 65, "p=  11.59 atm"));
  }
  for (float speed : {1.0f, 2.0f, 3.0f}) {
    SCOPED_TRACE(speed);
    const std::string digit = std::to_string(static_cast<int>(speed));
    const int frames = (2 * static_cast<int>(speed) + 1) * cycle_frames(speed);
    // "q" in the very last frame still leaves for the menu ...
    const auto left = rt::simrun("vapro", engine_script('5', digit) + type_keys(repeat("x", frames - 1)) + "type q\n");
    EXPECT_FALSE(left.has_event("end 0"));
    expect_menu_alone(left.screen, 9);
    // ... one frame later the program has ended.
    const auto ended = rt::simrun("vapro", engine_script('5', digit) + type_keys(repeat("x", frames)) + "type q\n");
    ASSERT_FALSE(ended.events.empty());
    EXPECT_EQ(ended.events.back(), "end 0");
  }
  // Left after a cycle and chosen again: 3 more cycles at speed 1.
  const auto again =
      rt::simrun("vapro", engine_script('5', "1") + type_keys(repeat("x", cycle_frames(1))) + "type q5\ntype 1\n" +
                              "key Space\n" + type_keys(repeat("x", 3 * cycle_frames(1) - 1)) + "type Q\n");
  EXPECT_FALSE(again.has_event("end 0"));
  expect_menu_alone(again.screen, 9);
}

// No key sequence reaches a run-time error.
TEST(Vapro, RandomKeysNeverStopTheProgram) {
  for (unsigned seed : {1u, 2u}) {
    const auto r = rt::simrun("vapro", testing_support::random_key_script(seed, 250, "123345aAqQx+-+-+-\r \r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed << ": " << (r.events.empty() ? "" : r.events.back());
  }
}

}  // namespace
