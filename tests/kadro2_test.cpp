// KADRO2, the planet in two frames, and the composition diagram of the
// series, driven through the headless host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frames/composition_diagram.h"
#include "tests/test_support.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;
using testing_support::run_body;

// From the presentation through the planet list (key `planet`) to the key
// that starts the animation; keys in `ahead` are typed with it, so that the
// first frames read them one each.
std::string to_animation(char planet, std::string_view ahead = "") {
  return std::string("key x\nkey ") + planet + "\nwait 0.5\ntext values.txt\nkey x\n" +
         (ahead.empty() ? "" : "type " + std::string(ahead) + "\n") + "wait 0.5\n";
}

TEST(Kadro2, PresentationListAndPeriods) {
  struct Case {
    char key;
    const char* radius;
    const char* days;
  };
  const Case cases[] = {{'1', "R =  .3871 *Rt", "T =  87  jours"},
                        {'2', "R =  .7233 *Rt", "T =  224  jours"},
                        {'3', "R =  1.5237 *Rt", "T =  686  jours"},
                        {'4', "R =  2.767 *Rt", "T =  1680  jours"},
                        {'5', "R =  5.203 *Rt", "T =  4334  jours"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Keys outside 1-5 on the list do nothing.
    const auto r =
        rt::simrun("kadro2", std::string("wait 0.2\ntext page.txt\nkey x\nwait 0.2\ntype 06aA\nkey Enter\n") +
                                 "wait 0.3\ntext list.txt\nkey " + c.key + "\nwait 0.5\ntext values.txt\n");
    const auto& page = r.capture("page.txt");
    EXPECT_TRUE(has_text(page, 3, 28, " MOUVEMENT D'UNE PLANETE"));
    EXPECT_TRUE(has_text(page, 13, 5, "En fixant les deux mouvements, on peur constater que:"));
    EXPECT_TRUE(has_text(page, 23, 22, "Appuyer sur une touche pour continuer"));
    const auto& list = r.capture("list.txt");
    EXPECT_TRUE(has_text(list, 7, 9, "Pour obtenir mercure r=0,387 U.A.        appuyez sur 1"));
    EXPECT_TRUE(has_text(list, 11, 9, "Pour obtenir jupiter r=5,203 U.A.        appuyez sur 5"));
    const auto& values = r.capture("values.txt");
    EXPECT_TRUE(has_text(values, 18, 3, c.radius));
    EXPECT_TRUE(has_text(values, 19, 3, c.days));
    EXPECT_TRUE(has_text(values, 19, 57, "Appuyer sur une touche"));
    EXPECT_TRUE(has_text(values, 1, 8, "Référentiel héliocentrique"));
    EXPECT_TRUE(r.events.empty());
  }
}

// The pause's vectors as the program computes them, in single precision.
struct Frozen {
  float vpx, vpy, vex, vey;
};
Frozen frozen_at(float r, float i) {
  const float root = std::sqrt(r);
  const float ve = 100 * root / (root + 1), vp = ve / root;
  const float inverse = 1 / r;
  const float w = std::sqrt(inverse * inverse * inverse);
  return {-vp * std::sin(w * i / 50), vp * std::cos(w * i / 50), -ve * std::sin(i / 50), ve * std::cos(i / 50)};
}
int px(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

// "a" typed with the start key pauses the first frame, step 40; "x" resumes,
// and the next "a" pauses step 41.
TEST(Kadro2, PauseDrawsTheTrianglesAndTheComposition) {
  const auto r = rt::simrun("kadro2", to_animation('3', "a") + "shot first.png\ntext first.txt\ntype xa\nwait 0.3\n" +
                                          "shot second.png\ntype x\nwait 0.3\nshot resumed.png\n");
  EXPECT_FALSE(has_error(r));
  const auto& first = r.capture("first.png");
  EXPECT_TRUE(has_text(r.capture("first.txt"), 19, 55, "Appuyer sur une touche"));
  for (const char* name : {"first.png", "second.png"}) {
    SCOPED_TRACE(name);
    const float i = std::string(name) == "first.png" ? 40 : 41;
    const auto& shot = r.capture(name);
    const Frozen f = frozen_at(1.5237f, i);
    const float sx = f.vpx - f.vex, sy = f.vpy - f.vey;
    // The diagram at (320,280): the tips of V(planet/sun), V(sun/earth) and
    // of the sum in red.
    EXPECT_EQ(shot.index(px(320 + f.vpx), px(280 - 0.75f * f.vpy)), 13);
    EXPECT_EQ(shot.index(px(320 - f.vex), px(280 + 0.75f * f.vey)), 14);
    EXPECT_EQ(shot.index(px(320 + sx), px(280 - 0.75f * sy)), 4);
    // V(planet/earth) at the planet seen from the earth: RE = 47.55, RP = 72.45.
    const float re = 120 / (1.5237f + 1), rp = 1.5237f * re;
    const float w = std::sqrt((1 / 1.5237f) * (1 / 1.5237f) * (1 / 1.5237f));
    const int xr = px(rp * std::cos(w * i / 50)) - px(re * std::cos(i / 50));
    const int yr = px(rp * std::sin(w * i / 50) * 0.75f) - px(re * std::sin(i / 50) * 0.75f);
    EXPECT_EQ(shot.index(px(485 + xr + sx), px(130 - yr - 0.75f * sy)), 4);
  }
  // The Earth's orbit radius across is 48 px, the planet's 72 px at step 40's
  // angle 0.8 rad and 0.425 rad: the sun's fixed disc and the dashed lines
  // from it are drawn; on resume the diagram's rectangle is clean to the
  // last row and the sun and earth stand as outlines.
  EXPECT_GT(count_colour(first, 150, 125, 160, 135, 15), 0);
  const auto& resumed = r.capture("resumed.png");
  // (The orbits end at y 220; the running band begins at x 400.)
  EXPECT_EQ(count_colour(resumed, 220, 221, 399, 349, 0), 180 * 129);
  EXPECT_EQ(resumed.index(155 + 3, 130), 14);
  EXPECT_EQ(resumed.index(485 + 3, 130), 2);
}

// Near step 314 (one turn of the earth) the sum for Mars reaches about 99
// pixels downward: its shaft crosses the last pixel row, which the resume
// wipes too.
TEST(Kadro2, ResumeWipesTheDiagramToTheLastRow) {
  const auto r = rt::simrun("kadro2", to_animation('3', std::string(274, 'x') + "a") +
                                          "wait 20\nshot paused.png\ntype x\nwait 0.2\nshot resumed.png\n");
  EXPECT_GT(count_colour(r.capture("paused.png"), 220, 349, 399, 349, 4), 0);
  EXPECT_EQ(count_colour(r.capture("resumed.png"), 220, 300, 399, 349, 0), 180 * 50);
}

TEST(Kadro2, LowerCaseKeysOnlyAndTheWaysOut) {
  // "A" and "Q" do nothing; "q" leaves at once, without the end prompt.
  const auto quit = rt::simrun("kadro2", to_animation('1', "AQxq") + "text after.txt\n");
  ASSERT_EQ(quit.events.size(), 2u);
  EXPECT_EQ(quit.events[0], "start kadro");
  EXPECT_FALSE(has_text(quit.capture("after.txt"), 20, 48, "Appuyez sur une touche"));

  // 961 frames of one clock tick each: about 53 s, then the end prompt.
  const auto end = rt::simrun("kadro2", to_animation('5') + "wait 50\ntext running.txt\nwait 5\ntext end.txt\nkey x\n");
  EXPECT_TRUE(has_text(end.capture("running.txt"), 19, 54, "Appuyer sur A pour arrêter"));
  EXPECT_TRUE(has_text(end.capture("end.txt"), 20, 48, "Appuyez sur une touche"));
  ASSERT_FALSE(end.events.empty());
  EXPECT_EQ(end.events[0], "start kadro");
}

TEST(Kadro2, NoRandomKeysStopItWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    const auto r = rt::simrun("kadro2", testing_support::random_key_script(seed, 150, "12345aAQx \r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
  }
}

// The diagram's corners in its two forms, and its sides' line style starting
// at the first corner given.
TEST(CompositionDiagram, CornersAndSides) {
  using frames::CompositionDiagram;
  using enum CompositionDiagram::Corner;
  const auto up = CompositionDiagram::upward({100, 100}, 40, 20, -10, 60);
  EXPECT_FLOAT_EQ(up.corner(U).x, 140);
  EXPECT_FLOAT_EQ(up.corner(U).y, 85);
  EXPECT_FLOAT_EQ(up.corner(W).y, 55);
  EXPECT_FLOAT_EQ(up.corner(Sum).x, 130);
  EXPECT_FLOAT_EQ(up.corner(Sum).y, 40);
  const CompositionDiagram screen({530, 300}, {50, 0}, {0, -30});  // no further vertical scale
  EXPECT_FLOAT_EQ(screen.corner(Sum).x, 580);
  EXPECT_FLOAT_EQ(screen.corner(Sum).y, 270);

  const auto r = run_body([] {
    sim::set_screen(9);
    const CompositionDiagram d({100, 100}, {8, 0}, {0, -8});
    d.draw_side(Sum, W, 15, 0xCCCC);  // from (108,92) to (100,92)
    d.draw_side(U, Sum, 15, 0xCCCC);  // from (108,100) up to (108,92)
    d.draw_shaft(Sum, 4);
  });
  const int pattern[] = {15, 15, 0, 0, 15, 15, 0, 0};
  // (108,92) is the sum's tip, where the red shaft ends.
  for (int k = 1; k < 8; ++k) {
    EXPECT_EQ(r.screen.index(108 - k, 92), pattern[k]) << k;
    EXPECT_EQ(r.screen.index(108, 100 - k), pattern[k]) << k;
  }
  EXPECT_EQ(r.screen.index(104, 96), 4);
}

}  // namespace
