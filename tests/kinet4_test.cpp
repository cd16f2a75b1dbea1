// KINET4, two magnetic pucks: driven headlessly through its screens, and its
// motion tables checked for every mass and offset the user can choose.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "energy/kinet4_model.h"
#include "runtime/number_format.h"
#include "tests/test_support.h"

namespace {

using energy::kinet4::PuckTable;
using testing_support::has_error;
using testing_support::has_text;
using testing_support::text_at;

// Title menu "2", a mass key, then h stepped with `h_keys` ("-" and "+").
std::string choose(char mass_key, const std::string& h_keys) {
  std::string script = "key 2\nwait 0.05\nkey " + std::string(1, mass_key) + "\nwait 0.05\n";
  for (char c : h_keys) script += std::string("key ") + c + "\nwait 0.01\n";
  return script;
}

// The same, then Enter, and any key once the table is ready: the run starts.
std::string start_run(char mass_key, const std::string& h_keys) {
  return choose(mass_key, h_keys) + "key Enter\nwait 0.05\nkey Space\n";
}

constexpr float kMasses[] = {0.01f, 0.05f, 0.1f, 0.2f, 0.5f, 100000.0f};

// Every h the "+" and "-" keys can reach from 0.1: float sums of 0.01 steps,
// "-" while h ≥ 0.01, "+" while h < 0.29.
std::vector<float> reachable_offsets() {
  std::set<float> seen;
  std::vector<float> todo{0.1f};
  while (!todo.empty()) {
    const float h = todo.back();
    todo.pop_back();
    if (!seen.insert(h).second) continue;
    if (h >= 0.01f) todo.push_back(h - 0.01f);
    if (h < 0.29f) todo.push_back(h + 0.01f);
  }
  return {seen.begin(), seen.end()};
}

// The mechanical energy of the start panel, µJ.
float start_em(float h) { return sim::nearest(200 / sim::sqrt(h * h + 0.4788f)) + 2000; }

std::string number(float v) { return rt::format_number(v); }

// The nine lines a freeze at step i prints at column 22, rows 15 to 23.
std::vector<std::string> expected_freeze_lines(const PuckTable& t, float m2, float i) {
  const auto v = energy::kinet4::pause_values(t, m2, i);
  const float micro = 1000000;
  return {"Pour t=" + number(sim::nearest(5 * i) / 100) + "s", "d=" + number(sim::nearest(1000 * v.d)) + "mm",
          "V1=" + number(sim::nearest(1000 * v.v1)) + "mm/s",  "V2=" + number(sim::nearest(1000 * v.v2)) + "mm/s",
          "Ec1=" + number(sim::nearest(micro * v.ec1)) + "µJ", "Ec2=" + number(sim::nearest(micro * v.ec2)) + "µJ",
          "Ep=" + number(sim::nearest(micro * v.ep)) + "µJ",   "Em=" + number(sim::nearest(micro * v.em)) + "µJ",
          "F=" + number(sim::nearest(micro * v.f)) + "µN"};
}

TEST(Kinet4, TitleMenuAndLeavingThroughKinet) {
  const auto menu = rt::simrun("kinet4", "wait 0.1\ntext m.txt\n");
  const auto& c = menu.capture("m.txt");
  EXPECT_TRUE(has_text(c, 2, 25, "PALETS AIMANTES EN INTERACTION"));
  EXPECT_TRUE(has_text(c, 10, 10, "Pour la présentation du logiciel:         Appuyez sur 1"));
  EXPECT_TRUE(has_text(c, 14, 10, "Pour lancer le logiciel:                  Appuyez sur 2"));
  EXPECT_TRUE(has_text(c, 18, 10, "Pour terminer:                            Appuyez sur 3"));
  EXPECT_EQ(c.index(120, 5), 4);   // the outer outline of the title
  EXPECT_EQ(c.index(122, 20), 4);  // the inner one

  // KINET → KINET4 → KINET; keys other than 1 to 3 do nothing.
  const auto chain = rt::simrun("kinet", "type 4\nwait 0.1\ntype 7x\nwait 0.1\ntext m.txt\nkey 3\nwait 0.1\n");
  EXPECT_TRUE(has_text(chain.capture("m.txt"), 18, 10, "Pour terminer:"));
  std::vector<std::string> starts;
  for (const auto& e : chain.events)
    if (e.rfind("start ", 0) == 0) starts.push_back(e);
  EXPECT_EQ(starts, (std::vector<std::string>{"start kinet4", "start kinet"}));
  EXPECT_FALSE(has_error(chain));
}

TEST(Kinet4, PresentationPagesReturnToTheMenu) {
  const auto r = rt::simrun("kinet4",
                            "key 1\nwait 0.1\ntext p1.txt\nshot p1.png\nkey x\nwait 0.1\ntext p2.txt\n"
                            "shot p2.png\nkey x\nwait 0.1\ntext m.txt\n");
  const auto& p1 = r.capture("p1.txt");
  EXPECT_TRUE(has_text(p1, 5, 5, "Deux palets aimantés se déplacent sans frottement sur une table à coussin"));
  EXPECT_TRUE(has_text(p1, 15, 6, "      F =  ---        d en m              ( Loi de Coulomb )"));
  EXPECT_TRUE(has_text(p1, 16, 6, "            d²        k = 0,0002 N.m²"));
  EXPECT_TRUE(has_text(p1, 22, 50, "Appuyez sur une touche"));
  EXPECT_TRUE(has_text(p1, 23, 50, "    pour continuer    "));
  EXPECT_EQ(r.capture("p1.png").index(372, 282), 4);  // the red prompt band

  // Page 2 keeps the title; its pucks sit in the blank runs of rows 5 and 6.
  const auto& p2 = r.capture("p2.txt");
  EXPECT_TRUE(has_text(p2, 2, 25, "PALETS AIMANTES EN INTERACTION"));
  EXPECT_TRUE(has_text(p2, 5, 5, "A l'instant initial le palet 2     de masse m2 que l'on choisira est"));
  EXPECT_TRUE(has_text(p2, 14, 37, "h"));
  EXPECT_TRUE(has_text(p2, 23, 20, " Appuyez sur une touche pour revenir au menu "));
  EXPECT_FALSE(has_text(p2, 22, 50, "Appuyez"));
  const auto& shot = r.capture("p2.png");
  EXPECT_EQ(shot.index(290, 63), 5);
  EXPECT_EQ(shot.index(190, 78), 4);
  EXPECT_EQ(shot.index(10, 140), 4);
  EXPECT_EQ(shot.index(290, 160), 1);  // the h dimension line
  EXPECT_TRUE(has_text(r.capture("m.txt"), 14, 10, "Pour lancer le logiciel:"));
}

TEST(Kinet4, MassChoiceNamesPuck2) {
  const auto screen = rt::simrun("kinet4", "key 2\nwait 0.1\ntext c.txt\nshot c.png\n");
  const auto& c = screen.capture("c.txt");
  EXPECT_TRUE(has_text(c, 2, 26, "Choisissez la valeur de m2"));
  EXPECT_TRUE(has_text(c, 6, 8, "m1 = 100 g"));
  EXPECT_TRUE(has_text(c, 10, 25, "Pour m2 = 0,01 kg           Appuyez sur 1"));
  EXPECT_TRUE(has_text(c, 20, 25, "Pour m2>>>>m1               Appuyez sur 6"));
  // The samples are drawn after the texts, in their blank runs.
  const auto& samples = screen.capture("c.png");
  EXPECT_GT(testing_support::count_colour(samples, 320, 250, 360, 286, 5), 40);
  // The two lightest samples are single circles; from 0.1 kg on they have
  // the inner circle of the run's drawing.
  EXPECT_EQ(samples.index(342, 160), 5);
  EXPECT_EQ(samples.index(341, 160), 0);
  EXPECT_EQ(samples.index(342, 187), 5);

  struct Case {
    char key;
    const char* line;
  };
  for (const Case& k : {Case{'1', "m2 = 10 g"}, Case{'2', "m2 = 50 g"}, Case{'3', "m2 = 100 g"},
                        Case{'4', "m2 = 200 g"}, Case{'5', "m2 = 500 g"}, Case{'6', "m2 = ∞"}}) {
    // Keys that choose nothing are ignored first.
    const auto r =
        rt::simrun("kinet4", std::string("key 2\nwait 0.05\ntype 70x\nkey ") + k.key + "\nwait 0.1\ntext h.txt\n");
    const auto& h = r.capture("h.txt");
    EXPECT_TRUE(has_text(h, 2, 1, k.line)) << k.key;
    EXPECT_TRUE(has_text(h, 1, 1, "m1 = 100 g"));
    EXPECT_TRUE(has_text(h, 3, 26, "comprise entre 0 et 0,3 m"));
    EXPECT_TRUE(has_text(h, 13, 60, " h =  10 cm"));
  }
}

TEST(Kinet4, OffsetRunsFromZeroTo29Centimetres) {
  struct Case {
    std::string keys;
    const char* value_line;  // in the box
    const char* final_line;  // kept at the top left after Enter
  };
  for (const Case& c : {Case{"", " h =  10 cm", "h =  10 cm"}, Case{std::string(15, '-'), " h =  0  cm", "h =  0  cm"},
                        Case{std::string(25, '+'), " h =  29 cm", "h =  29 cm"},
                        Case{std::string(15, '-') + "+", " h =  1  cm", "h =  1  cm"}}) {
    const std::string script = choose('3', c.keys) + "text box.txt\nkey Enter\nwait 0.1\ntext start.txt\n";
    const auto r = rt::simrun("kinet4", script);
    EXPECT_TRUE(has_text(r.capture("box.txt"), 13, 60, c.value_line)) << c.keys;
    const auto& start = r.capture("start.txt");
    EXPECT_TRUE(has_text(start, 3, 1, c.final_line)) << c.keys;
    EXPECT_TRUE(has_text(start, 2, 1, "m2 = 100 g"));
    EXPECT_TRUE(has_text(start, 15, 5, "Pour t= 0"));
    EXPECT_TRUE(has_text(start, 23, 40, "Appuyez sur une touche pour continuer"));
    EXPECT_FALSE(has_text(start, 2, 26, "Choisissez"));  // the band is wiped
  }
}

TEST(Kinet4, StartPanelShowsTheInitialValues) {
  const auto r =
      rt::simrun("kinet4", "key 2\nwait 0.05\nkey 3\nwait 0.05\nkey Enter\nwait 0.1\ntext s.txt\nshot s.png\n");
  const auto& s = r.capture("s.txt");
  // h = 0.1 m: d0 = 699 mm, Ep = 286 µJ, F = 409 µN.
  const char* lines[] = {"Pour t= 0", "d= 699 mm",  "V1=200 mm/s", "V2= 0  mm/s", "Ec1=2000 µJ",
                         "Ec2=0 µJ",  "Ep= 286 µJ", "Em= 2286 µJ", "F= 409 µN"};
  for (int k = 0; k < 9; ++k) EXPECT_TRUE(has_text(s, 15 + k, k == 0 ? 5 : 4, lines[k]));
  const auto& shot = r.capture("s.png");
  EXPECT_EQ(shot.index(2, 194), 1);    // the panel frame
  EXPECT_EQ(shot.index(136, 208), 1);  // its rule, right of the text that cuts it
  EXPECT_EQ(shot.index(36, 208), 0);   // cut by "Pour t= 0"
  EXPECT_EQ(shot.index(7, 150), 4);    // puck 1 at the start, 0.4 m up
  EXPECT_EQ(shot.index(40, 150), 4);   // its launch arrow
}

// Freezes whose values must be those of the table at the frozen step,
// with the mechanical energy of the start panel in every one.
TEST(Kinet4, FreezesShowTheStateOfTheDrawnFrame) {
  struct Case {
    char mass_key;
    float m2;
    std::string h_keys;
    const char* wait;  // virtual seconds of run before the key
  };
  const Case cases[] = {
      {'3', 0.1f, "", "0"},                           // the first frame: t = 0.3 s
      {'3', 0.1f, "", "5"},                           // m2 = m1, after the closest approach
      {'6', 100000.0f, std::string(10, '-'), "3.7"},  // head-on, near the turn
      {'6', 100000.0f, std::string(10, '-'), "7"},    // coming back
      {'5', 0.5f, std::string(10, '-'), "6"},
      {'1', 0.01f, std::string(19, '+'), "4"},
  };
  for (const Case& c : cases) {
    const std::string script =
        start_run(c.mass_key, c.h_keys) + "wait " + c.wait +
        "\nkey x\nwait 0.1\ntext f.txt\nshot f.png\nkey x\nwait 0.1\ntext after.txt\nshot after.png\n";
    const auto r = rt::simrun("kinet4", script);
    ASSERT_FALSE(has_error(r));
    const auto& f = r.capture("f.txt");
    ASSERT_TRUE(has_text(f, 23, 40, "Appuyez sur une touche pour continuer   ")) << c.mass_key << " " << c.wait;
    const float t = std::stof(text_at(f, 15, 29, 6));
    const float i = sim::nearest(20 * t);
    if (std::string(c.wait) == "0") {
      // A key in the first frame: step 6, puck 1 about 63 mm further on,
      // hardly slowed yet (hand check: d ≈ sqrt(0.632² + 0.1²) m).
      EXPECT_EQ(i, 6);
      EXPECT_TRUE(has_text(f, 16, 22, "d= 640 mm"));
      EXPECT_TRUE(has_text(f, 19, 22, "Ec1= 1974 µJ"));
      EXPECT_TRUE(has_text(f, 21, 22, "Ep= 312 µJ"));
      EXPECT_TRUE(has_text(f, 23, 22, "F= 488 µN"));
    }

    float h = 0.1f;
    for (char k : c.h_keys) h = k == '-' ? h - 0.01f : h + 0.01f;
    PuckTable table;
    energy::kinet4::fill_puck_table(table, c.m2, h);
    const auto lines = expected_freeze_lines(table, c.m2, i);
    for (int k = 0; k < 9; ++k)
      EXPECT_TRUE(has_text(f, 15 + k, 22, lines[static_cast<size_t>(k)])) << c.mass_key << " t=" << t;
    EXPECT_TRUE(has_text(f, 22, 22, "Em=" + number(start_em(h)) + "µJ")) << c.mass_key << " t=" << t;
    EXPECT_FALSE(has_text(f, 16, 22, "d=-"));

    // The panel is framed during the freeze; after the key it is wiped and the
    // running prompt is back.
    EXPECT_EQ(r.capture("f.png").index(150, 194), 1);
    EXPECT_EQ(testing_support::count_colour(r.capture("after.png"), 150, 194, 288, 325, 1), 0);
    EXPECT_TRUE(has_text(r.capture("after.txt"), 23, 40, "Appuyez sur une touche pour arrêter     "));
  }
}

TEST(Kinet4, RunEndsWithTheQuestionAndReplays) {
  // Head-on against the very heavy puck: puck 1 comes back and leaves the
  // table at the left, long before step 500.
  const std::string to_end = start_run('6', std::string(10, '-')) + "wait 20\ntext end.txt\nshot end.png\n";
  const auto end = rt::simrun("kinet4", to_end + "key n\nwait 0.1\ntext menu.txt\n");
  EXPECT_TRUE(has_text(end.capture("end.txt"), 23, 40, "Voulez-vous recommencer ? (o/n)     "));
  EXPECT_TRUE(has_text(end.capture("menu.txt"), 10, 10, "Pour la présentation du logiciel:"));
  // The very heavy puck leaves no dotted trajectory: colour 5 only in its
  // circles and in the "m2 = ∞" line.
  const auto& shot = end.capture("end.png");
  EXPECT_EQ(testing_support::count_colour(shot, 0, 42, 639, 349, 5),
            testing_support::count_colour(shot, 330, 170, 370, 205, 5));
  EXPECT_GT(testing_support::count_colour(shot, 0, 180, 300, 195, 4), 50);  // puck 1's dots

  // "O" replays the same table over the dots of the first run.
  const auto again = rt::simrun("kinet4", to_end + "key O\nwait 1\ntext again.txt\nshot again.png\n");
  EXPECT_TRUE(has_text(again.capture("again.txt"), 23, 40, "Appuyez sur une touche pour arrêter    "));
  EXPECT_TRUE(has_text(again.capture("again.txt"), 3, 1, "h =  0  cm"));
  EXPECT_GE(testing_support::count_colour(again.capture("again.png"), 0, 180, 300, 195, 4),
            testing_support::count_colour(shot, 0, 180, 300, 195, 4));

  // The lightest puck 2 runs off at the right, leaving its dots.
  const auto light = rt::simrun("kinet4", start_run('1', "") + "wait 20\nshot end.png\n");
  EXPECT_GT(testing_support::count_colour(light.capture("end.png"), 360, 190, 639, 349, 5), 20);
}

// The motion tables, for every mass and every reachable offset: the
// mechanical energy that a pause prints stays the start panel's over all 501
// steps, the distance stays positive and the momentum is kept.
TEST(Kinet4, EnergyIsConservedToTheMicrojouleForEveryChoice) {
  const std::vector<float> offsets = reachable_offsets();
  ASSERT_EQ(offsets.size(), 30u);
  EXPECT_EQ(sim::nearest(100 * offsets.front()), 0);
  EXPECT_EQ(sim::nearest(100 * offsets.back()), 29);
  PuckTable t;
  for (float m2 : kMasses) {
    for (float h : offsets) {
      energy::kinet4::fill_puck_table(t, m2, h);
      const float em0 = start_em(h);
      const float p0x = energy::kinet4::kMass1 * t.vx1[0] + m2 * t.vx2[0];
      for (int i = 0; i <= energy::kinet4::kLastStep; ++i) {
        const auto v = energy::kinet4::pause_values(t, m2, static_cast<float>(i));
        ASSERT_GT(v.d, 0.08f) << m2 << " " << h << " " << i;
        ASSERT_EQ(sim::nearest(1000000 * v.em), em0) << m2 << " " << h << " " << i;
        if (m2 < 1) {
          const float px = energy::kinet4::kMass1 * t.vx1[i] + m2 * t.vx2[i];
          const float py = energy::kinet4::kMass1 * t.vy1[i] + m2 * t.vy2[i];
          ASSERT_NEAR(px, p0x, 1e-6f);
          ASSERT_NEAR(py, 0, 1e-6f);
        }
      }
    }
  }
}

TEST(Kinet4, HeadOnAgainstAVeryHeavyPuckTurnsBackAtTheDistanceOfItsEnergy) {
  PuckTable t;
  energy::kinet4::fill_puck_table(t, 100000.0f, 0);
  float closest = 1, last_x = 0;
  int turn = 0;
  for (int i = 1; i <= energy::kinet4::kLastStep; ++i) {
    const float d = energy::kinet4::pause_values(t, 100000.0f, static_cast<float>(i)).d;
    if (d < closest) closest = d, turn = i;
    last_x = t.x1[i];
    EXPECT_EQ(t.y1[i], 0.5f);  // the pucks stay on their line
  }
  // All of the energy, 2289 µJ, is potential at the turn: d = k/Em.
  EXPECT_NEAR(closest, 0.0002f / 0.002289f, 0.0005f);
  EXPECT_GT(turn, 60);
  EXPECT_LT(last_x, 0);  // gone at the left
  // Back with the speed of all of the energy, short of what is left as Ep.
  EXPECT_LT(t.vx1[energy::kinet4::kLastStep], -0.2f);
  EXPECT_GT(t.vx1[energy::kinet4::kLastStep], -0.2f * std::sqrt(2289.0f / 2000.0f));
}

// Whether a run stopped with a report while KINET4 was the program running
// (a "3" in its menu goes on into KINET and the other programs).
bool stopped_in_kinet4(const rt::SimRunResult& r) {
  std::string running;
  for (const auto& e : r.events) {
    if (e.rfind("start ", 0) == 0) running = e.substr(6);
    if (e.rfind("error ", 0) == 0 && running == "kinet4") return true;
  }
  return false;
}

TEST(Kinet4, RandomKeysNeverStopTheProgramWithAReport) {
  for (unsigned seed : {4u, 44u, 444u, 4444u}) {
    const auto r = rt::simrun("kinet4", testing_support::random_key_script(seed, 400, "12456+-+-+-\rx oOn"));
    EXPECT_FALSE(has_error(r)) << seed << ": " << (r.events.empty() ? "" : r.events.back());
  }
  const auto r = rt::simrun("kinet4", testing_support::random_key_script(7, 400));
  EXPECT_FALSE(stopped_in_kinet4(r));
}

}  // namespace
