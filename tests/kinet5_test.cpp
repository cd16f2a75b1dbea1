// KINET5, the satellite of the earth, driven headless through its keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/number_format.h"
#include "tests/test_support.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;

// The orbit as the program must compute it, in single precision: the conic
// of a launch at 20000 km perpendicular to the radius, and one revolution in
// steps of 200 s.
struct ReferenceOrbit {
  float areal, p, e, phi0, ra, rp, hours;
  std::vector<float> r, x, y;
};

ReferenceOrbit reference_orbit(float vo) {
  const float gm = 4e14f, d0 = 2e7f;
  ReferenceOrbit o{};
  const float energy = vo * vo / 2.0f - gm / d0;
  o.areal = std::sin(1.57f) * d0 * vo;
  o.p = o.areal * o.areal / gm;
  o.e = std::sqrt(2.0f * (o.areal * o.areal) * energy / (gm * gm) + 1.0f);
  o.phi0 = vo * vo < gm / d0 ? 0.0f : 3.14f;  // apogee start below the circular speed
  o.ra = o.p / (1.0f - o.e);
  o.rp = o.p / (1.0f + o.e);
  o.hours = std::sqrt(std::pow((o.ra + o.rp) / 2.0f, 3.0f)) * 3.14e-7f / 3600.0f;
  float theta = 0;
  o.r = {d0};
  o.x = {400};
  o.y = {150};
  for (float i = 1; i <= 18.0f * o.hours; i += 1) {
    const float r_before = o.r.back();
    theta = theta + 200.0f * o.areal / (r_before * r_before);
    const float r = o.p / (1.0f - o.e * std::cos(theta + o.phi0));
    o.r.push_back(r);
    o.x.push_back(300.0f + 5e-6f * r * std::cos(theta));
    o.y.push_back(150.0f - 3.75e-6f * r * std::sin(theta));
  }
  return o;
}

std::string value_line(const char* label, float value, const char* unit) {
  return label + rt::format_number(value) + unit;
}

// Keys from the title menu to the running animation at a launch speed.
std::string to_animation(int vo) {
  std::string script = "key 2\nwait 0.1\n";
  for (int v = 4200; v < vo; v += 100) script += "key +\n";
  for (int v = 4200; v > vo; v -= 100) script += "key -\n";
  return script + "key Enter\nwait 0.1\nkey n\nwait 0.2\n";
}

TEST(Kinet5, MenuAndTheChainBackToTheSeriesMenu) {
  const auto run = rt::simrun("kinet", "type 5\nwait 0.2\ntext menu.txt\nshot menu.png\ntype 3\nwait 0.2\n");
  const std::vector<std::string> starts = {"start kinet5", "start kinet"};
  std::vector<std::string> seen;
  for (const auto& e : run.events)
    if (e.rfind("start ", 0) == 0) seen.push_back(e);
  EXPECT_EQ(seen, starts);
  EXPECT_FALSE(has_error(run));

  const auto& menu = run.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 30, "SATELLITE DE LA TERRE"));
  EXPECT_TRUE(has_text(menu, 10, 10, "Pour la présentation du logiciel:           Appuyez sur 1"));
  EXPECT_TRUE(has_text(menu, 14, 10, "Pour lancer le logiciel:                    Appuyez sur 2"));
  EXPECT_TRUE(has_text(menu, 18, 10, "Pour terminer:                              Appuyez sur 3"));
  const auto& shot = run.capture("menu.png");
  EXPECT_EQ(shot.index(210, 20), 4);  // outer outline of the title band
  EXPECT_EQ(shot.index(212, 20), 4);  // inner outline
  EXPECT_EQ(shot.index(211, 20), 0);
}

TEST(Kinet5, PresentationPagesKeepTheFigureAndReturnToTheMenu) {
  const auto run = rt::simrun("kinet5",
                              "key 1\nwait 0.1\ntext p1.txt\nshot p1.png\nkey x\nwait 0.1\ntext p2.txt\n"
                              "key x\nwait 0.1\ntext p3.txt\nshot p3.png\nkey x\nwait 0.1\ntext menu.txt\n");
  const auto& p1 = run.capture("p1.txt");
  EXPECT_TRUE(has_text(p1, 12, 4, "Le mouvement d'un satellite (S) de masse m est créé par la force de"));
  EXPECT_TRUE(has_text(p1, 19, 7, "F = ε"));
  EXPECT_TRUE(has_text(p1, 20, 14, "d²"));
  EXPECT_TRUE(has_text(p1, 23, 23, "Appuyez sur une touche pour continuer"));
  const auto& s1 = run.capture("p1.png");
  EXPECT_EQ(s1.index(300, 320), 4);  // the underline, drawn after its prompt
  EXPECT_EQ(s1.index(110, 168), 1);  // the arrow over the F of row 13, drawn after the text
  EXPECT_EQ(s1.index(110, 257), 1);  // fraction bar
  EXPECT_EQ(s1.index(395, 83), 5);   // the arrow over the force's "F"

  const auto& p2 = run.capture("p2.txt");
  EXPECT_TRUE(has_text(p2, 15, 25, "en posant conventionnellement Ep = 0 J pour d = ∞"));
  EXPECT_TRUE(has_text(p2, 20, 4, "A la date t= 0, on place le satellite sur son orbite à 20 km du centre de la"));
  EXPECT_TRUE(has_text(p2, 22, 2, "Eco = ½ .m.Vo²"));
  EXPECT_TRUE(has_text(p2, 5, 56, "(S)"));  // page 1's figure stays

  const auto& p3 = run.capture("p3.txt");
  EXPECT_TRUE(has_text(p3, 15, 2, "y a conservation de l'énergie mécanique totale Em = Ec + Ep"));
  EXPECT_TRUE(has_text(p3, 23, 20, "Appuyez sur une touche pour revenir au menu"));
  EXPECT_TRUE(has_text(p3, 12, 4, "La forme"));
  EXPECT_FALSE(has_text(p3, 18, 30, "ε"));  // page 1's text is wiped
  const auto& s3 = run.capture("p3.png");
  EXPECT_EQ(s3.index(423, 70), 14);  // the satellite of page 1
  EXPECT_EQ(s3.index(400, 320), 4);

  EXPECT_TRUE(has_text(run.capture("menu.txt"), 14, 10, "Pour lancer le logiciel:"));
}

TEST(Kinet5, LaunchSpeedStaysWithinItsLimits) {
  struct Case {
    std::string keys;
    const char* shown;
    float arrow_tip_y;
  };
  const Case cases[] = {
      {"", "Vo = 4200 m/s", 112.2f},
      {"+-", "Vo = 4200 m/s", 112.2f},
      {std::string(7, '-'), "Vo = 3500 m/s", 118.5f},
      {std::string(9, '-'), "Vo = 3500 m/s", 118.5f},  // "-" at 3500 does nothing
      {std::string(12, '+'), "Vo = 5400 m/s", 101.4f},
      {std::string(14, '+'), "Vo = 5400 m/s", 101.4f},  // "+" at 5400 does nothing
  };
  for (const auto& c : cases) {
    std::string script = "key 2\nwait 0.1\n";
    for (char k : c.keys) script += std::string("key ") + k + "\n";
    const auto run = rt::simrun("kinet5", script + "wait 0.1\ntext t.txt\nshot s.png\n");
    SCOPED_TRACE(c.shown);
    const auto& text = run.capture("t.txt");
    EXPECT_TRUE(has_text(text, 3, 60, c.shown));
    EXPECT_TRUE(has_text(text, 16, 25, "comprise entre 3,5 et 5,4 km/s"));
    EXPECT_TRUE(has_text(text, 20, 24, "Appuyez sur entrée pour valider"));
    const auto& shot = run.capture("s.png");
    const int tip = static_cast<int>(std::floor(c.arrow_tip_y + 0.5f));
    EXPECT_EQ(shot.index(400, tip), 4);
    EXPECT_NE(shot.index(400, tip - 2), 4);  // older, longer arrows are erased
  }
}

TEST(Kinet5, AnotherTrajectoryStartsAgainFrom4200) {
  const auto run = rt::simrun("kinet5",
                              "key 2\nwait 0.1\nkey +\nkey Enter\nwait 0.1\ntext question.txt\nshot orbit.png\n"
                              "key x\nkey N\nkey O\nwait 0.1\ntext still.txt\nkey o\nwait 0.1\ntext again.txt\n");
  const auto& question = run.capture("question.txt");
  EXPECT_TRUE(has_text(question, 23, 20, "Voulez-vous une autre trajectoire? (o/n)"));
  EXPECT_FALSE(has_text(question, 18, 26, "Appuyez"));                     // the prompts are wiped
  EXPECT_TRUE(has_text(run.capture("still.txt"), 23, 20, "Voulez-vous"));  // only "o" and "n" answer
  const auto& again = run.capture("again.txt");
  EXPECT_TRUE(has_text(again, 3, 60, "Vo = 4200 m/s"));
  EXPECT_TRUE(has_text(again, 15, 25, "Choisissez la vitesse initiale"));
  EXPECT_FALSE(has_text(again, 23, 20, "Voulez-vous"));

  // The dotted conic passes through its far apsis on the left of the earth.
  const ReferenceOrbit o = reference_orbit(4300);
  const float far = 300.0f - 5e-6f * o.rp;
  const auto& shot = run.capture("orbit.png");
  EXPECT_GT(count_colour(shot, static_cast<int>(far) - 1, 148, static_cast<int>(far) + 1, 152, 1), 0);
}

TEST(Kinet5, StartPanelAndPeriod) {
  struct Case {
    int vo;
    const char *eco, *emo, *period;
  };
  // Eco is ½·100 kg·Vo² in whole MJ: 800 at 4000 and 1458 at 5400 exactly.
  const Case cases[] = {
      {3500, "Eco = 612 MJ", "Emo =-1388 MJ", "Période du satellite: T = 4 h 46 mn"},
      {4000, "Eco = 800 MJ", "Emo =-1200 MJ", "Période du satellite: T = 5 h 56 mn"},
      {4400, "Eco = 968 MJ", "Emo =-1032 MJ", "Période du satellite: T = 7 h 26 mn"},
      {4500, "Eco = 1012 MJ", "Emo =-988 MJ", "Période du satellite: T = 7 h 56 mn"},
      {5400, "Eco = 1458 MJ", "Emo =-542 MJ", "Période du satellite: T = 19 h 33 mn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.vo);
    const auto run = rt::simrun("kinet5", to_animation(c.vo) + "text panel.txt\nshot panel.png\n");
    const auto& t = run.capture("panel.txt");
    EXPECT_TRUE(has_text(t, 1, 3, "Appuyer sur une touche pour continuer"));
    EXPECT_TRUE(has_text(t, 2, 63, "m = 100 kg"));
    EXPECT_TRUE(has_text(t, 3, 63, "do = 20000 km"));
    EXPECT_TRUE(has_text(t, 4, 63, "Vo = " + std::to_string(c.vo) + " m/s"));
    EXPECT_TRUE(has_text(t, 5, 63, c.eco));
    EXPECT_TRUE(has_text(t, 6, 63, "Epo =-2000 MJ"));
    EXPECT_TRUE(has_text(t, 7, 63, c.emo));
    EXPECT_TRUE(has_text(t, 23, 22, c.period));
    const auto& shot = run.capture("panel.png");
    EXPECT_EQ(shot.index(320, 5), 5);    // the prompt band
    EXPECT_EQ(shot.index(470, 60), 14);  // frame of the start values
    EXPECT_EQ(shot.index(470, 200), 4);  // frame of the frozen values
    EXPECT_EQ(shot.index(450, 35), 0);   // the speed box is wiped
  }
}

// Freezes at steps 1, 2 and 3: each key after a resume is read by the next
// frame's poll.
TEST(Kinet5, FreezesShowTheValuesOfTheirStep) {
  for (int vo : {4200, 3500, 5000}) {
    SCOPED_TRACE(vo);
    std::string script = to_animation(vo) + "key Space\n";
    for (int step = 1; step <= 3; ++step) {
      const std::string n = std::to_string(step);
      script += "key a\nwait 0.3\ntext f" + n + ".txt\nshot f" + n + ".png\nkey Space\n";
    }
    const auto run =
        rt::simrun("kinet5", script + "wait 0.05\nkey a\nwait 0.3\ntext f4.txt\nkey x\nwait 0.1\nshot resumed.png\n");
    ASSERT_FALSE(has_error(run));

    const ReferenceOrbit o = reference_orbit(static_cast<float>(vo));
    const std::string em = value_line("Em =", static_cast<float>(vo * vo / 20000 - 2000), "MJ");
    for (int step = 1; step <= 3; ++step) {
      SCOPED_TRACE(step);
      const auto& t = run.capture("f" + std::to_string(step) + ".txt");
      const float r = o.r[step];
      const float v = std::sqrt(2.0f / r - 2.0f / (o.ra + o.rp)) * 2e7f;
      EXPECT_TRUE(has_text(t, 1, 3, "Appuyer sur une touche pour continuer"));
      EXPECT_TRUE(has_text(t, 12, 63, value_line("V =", std::floor(v), "m/s")));
      EXPECT_TRUE(has_text(t, 13, 63, value_line("d =", std::floor(r / 1000), "km")));
      EXPECT_TRUE(has_text(t, 14, 63, value_line("Ec =", std::floor(5e-5f * (v * v)), "MJ")));
      EXPECT_TRUE(has_text(t, 15, 63, value_line("Ep =", std::floor(-4e10f / r), "MJ")));
      EXPECT_TRUE(has_text(t, 16, 63, em));  // the energy reads as Emo at every step
      EXPECT_TRUE(has_text(t, 18, 63, value_line("F =", std::floor(100 * (4e14f / (r * r))), "N")));
    }
    // Later freezes read the same mechanical energy too.
    EXPECT_TRUE(has_text(run.capture("f4.txt"), 16, 63, em));

    // Step 1: the velocity is twelve times the displacement from the start
    // point, upward; the force points to O along the dotted radius.
    const auto& f1 = run.capture("f1.png");
    const int sx = static_cast<int>(std::floor(o.x[1] + 0.5f)), sy = static_cast<int>(std::floor(o.y[1] + 0.5f));
    const int up = static_cast<int>(0.75f * 16 * (150 - o.y[1]));
    EXPECT_GT(count_colour(f1, sx - 3, sy - up, sx + 3, sy - 6, 4), up / 2);
    EXPECT_GT(count_colour(f1, sx - 25, sy - 3, sx - 6, sy + 3, 5), 10);
    EXPECT_EQ(f1.index(sx + 2, sy + 1), 14);  // the satellite is drawn again

    // After the resume the values, vectors and dotted radius are gone and
    // the earth is whole again.
    const auto& after = run.capture("resumed.png");
    EXPECT_EQ(count_colour(after, 473, 148, 627, 255, 0), (627 - 473 + 1) * (255 - 148 + 1));
    EXPECT_EQ(count_colour(after, 340, 100, 398, 160, 4), 0);
    EXPECT_EQ(count_colour(after, 333, 140, 398, 160, 5), 0);
    EXPECT_EQ(after.index(300, 170), 1);
    EXPECT_EQ(after.index(290, 140), 1);
  }
}

TEST(Kinet5, TheSatelliteLeavesDotsBehind) {
  const auto run = rt::simrun("kinet5", to_animation(4200) + "key Space\nwait 0.6\nshot s.png\n");
  const ReferenceOrbit o = reference_orbit(4200);
  const auto& shot = run.capture("s.png");
  for (int step = 1; step <= 3; ++step)
    EXPECT_EQ(
        shot.index(static_cast<int>(std::floor(o.x[step] + 0.5f)), static_cast<int>(std::floor(o.y[step] + 0.5f))), 1)
        << "step " << step;
  EXPECT_GT(count_colour(shot, 380, 60, 410, 140, 14), 8);  // the satellite, filled, further on
}

// At 3500 m/s the start is the apogee exactly, so the first step is 19992 km
// from the centre.
TEST(Kinet5, ApogeeStartKeepsTheConicInPlace) {
  const auto run = rt::simrun("kinet5", to_animation(3500) + "key Space\nkey A\nwait 0.3\ntext f.txt\n");
  EXPECT_TRUE(has_text(run.capture("f.txt"), 13, 63, "d = 19992 km"));
}

TEST(Kinet5, QuitLeavesTheAnimationForTheMenu) {
  for (const char* quit : {"q", "Q"}) {
    SCOPED_TRACE(quit);
    const auto run = rt::simrun("kinet5", to_animation(4200) + "key Space\nwait 1\nkey " + quit +
                                              "\nwait 0.2\ntext menu.txt\nshot menu.png\nkey 3\nwait 0.1\n");
    const auto& t = run.capture("menu.txt");
    EXPECT_TRUE(has_text(t, 2, 30, "SATELLITE DE LA TERRE"));
    EXPECT_TRUE(has_text(t, 18, 10, "Pour terminer:"));
    EXPECT_FALSE(has_text(t, 23, 22, "Période"));
    EXPECT_EQ(count_colour(run.capture("menu.png"), 200, 60, 420, 240, 14), 0);  // no satellite left
    EXPECT_TRUE(run.has_event("start kinet"));
  }
}

TEST(Kinet5, RandomKeysNeverStopTheProgramWithAReport) {
  // Without "3" the keys stay in this program instead of going on to the
  // series menu and the other simulations.
  for (unsigned seed : {1u, 2u, 3u}) {
    const auto run = rt::simrun("kinet5", testing_support::random_key_script(seed, 500, "0124589aAqQoOnN+-x \r"));
    EXPECT_FALSE(has_error(run)) << "seed " << seed;
  }
}

}  // namespace
