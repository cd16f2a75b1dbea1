// KINET1, free fall, driven headlessly with scripted keys.
#include <gtest/gtest.h>

#include <string>

#include "tests/test_support.h"

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;

namespace {

constexpr int kRed = 4;

// From the title menu, the chooser's key of a throw, then `keys` typed at
// once: the first starts the throw, and each later pair freezes a frame and
// lets it go on, so that 2·n keys leave frame n frozen. Frames take 1/18.2 s.
std::string wait_frames(size_t frames) {
  return "wait " + std::to_string(0.06 * static_cast<double>(frames) + 0.5) + "\n";
}

std::string throw_script(char throw_key, size_t keys) {
  std::string script = std::string("key 2\nwait 0.2\nkey ") + throw_key + "\nwait 0.2\n";
  if (keys > 0) script += "type " + std::string(keys, 'x') + "\n";
  return script;
}

TEST(Kinet1, MenuPresentationAndLeavingBackToKinet) {
  const auto r = rt::simrun("kinet",
                            "type 1\nwait 0.2\ntext menu.txt\n"
                            "key 1\nwait 0.2\ntext page.txt\nshot page.png\n"
                            // The key that ends the page is used up: "3" does not leave.
                            "key 3\nwait 0.2\ntext back.txt\n"
                            "key 3\nwait 0.2\n");
  const auto& menu = r.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 35, "CHUTE LIBRE"));
  EXPECT_TRUE(has_text(menu, 10, 10, "Pour la présentation du logiciel:         Appuyez sur 1"));
  EXPECT_TRUE(has_text(menu, 14, 10, "Pour lancer le logiciel:                  Appuyez sur 2"));
  EXPECT_TRUE(has_text(menu, 18, 10, "Pour terminer:                            Appuyez sur 3"));

  const auto& page = r.capture("page.txt");
  EXPECT_TRUE(has_text(page, 2, 35, "CHUTE LIBRE"));
  EXPECT_TRUE(has_text(page, 10, 8, "On peut choisir différentes conditions initiales qui génèrent différentes"));
  EXPECT_TRUE(has_text(page, 18, 4, "mécanique totale: Em = Ep + Ec est la même à chaque instant."));
  EXPECT_TRUE(has_text(page, 22, 18, "Appuyez sur une touche pour revenir au menu"));
  EXPECT_EQ(r.capture("page.png").index(300, 308), kRed);  // the prompt's underline

  EXPECT_TRUE(has_text(r.capture("back.txt"), 14, 10, "Pour lancer le logiciel:"));
  EXPECT_EQ(r.events, (std::vector<std::string>{"start kinet1", "start kinet"}));
  EXPECT_FALSE(has_error(r));
}

TEST(Kinet1, ChooserShowsTheFourThrowsAndFiveGoesBack) {
  const auto r = rt::simrun("kinet1",
                            "key 2\nwait 0.2\ntype 069x\nwait 0.2\ntext chooser.txt\nshot chooser.png\n"
                            "key 5\nwait 0.2\ntext menu.txt\n");
  const auto& text = r.capture("chooser.txt");
  EXPECT_TRUE(has_text(text, 7, 5, "Choisissez une trajectoire en appuyant sur le chiffre correspondant"));
  EXPECT_TRUE(has_text(text, 13, 10, "1                     2                    3                  4"));
  EXPECT_TRUE(has_text(text, 17, 26, "Vo=45 m/s"));
  EXPECT_TRUE(has_text(text, 18, 70, "Zo= 0 m"));
  EXPECT_TRUE(has_text(text, 22, 17, "Pour revenir au menu, appuyez sur     5"));
  const auto& shot = r.capture("chooser.png");
  for (const auto& [x, y] : {std::pair{75, 174}, {250, 174}, {420, 174}, {571, 174}, {435, 300}})
    EXPECT_GT(count_colour(shot, x + 8, y - 3, x + 13, y + 3, kRed), 0) << "ring at " << x;
  EXPECT_EQ(shot.index(110, 220), 1);  // a sketch's ground
  EXPECT_TRUE(has_text(r.capture("menu.txt"), 10, 10, "Pour la présentation"));
}

// A freeze prints the frame's values, computed in single precision and
// rounded to nearest, and draws the velocity at the body.
TEST(Kinet1, FreezeShowsTheValuesAndVelocityOfTheFrame) {
  struct Box {
    int x1, y1, x2, y2;
  };
  const struct {
    char throw_key;
    size_t frame;
    const char* values[6];  // t, Z, Ep, V, Ec, Em as printed
    Box red, clear;         // the velocity arrow lies in `red`, none in `clear`
  } cases[] = {
      {'1', 1, {" .05", " 99.99", " 97.99", " .5", " .01", " 98"}, {318, 18, 322, 22}, {0, 0, 0, 0}},
      // Em is exactly 101.25 J, shown 101.2 as the start texts say.
      {'2', 12, {" .6", " 25.24", " 24.7", " 39.1", " 76.5", " 101.2"}, {318, 178, 322, 200}, {316, 212, 324, 230}},
      // After the top the speed is negative and the arrow points down.
      {'2', 140, {" 7", " 74.9", " 73.4", "-23.6", " 27.8", " 101.2"}, {318, 90, 322, 100}, {316, 60, 324, 78}},
      {'3', 40, {" 2", " 80.4", " 78.8", " 28", " 39.2", " 118"}, {338, 72, 350, 82}, {0, 0, 0, 0}},
      // The last frame of the oblique throw, still above the ground.
      {'4', 178, {" 8.9", " 2.14", " 2.1", " 44.5", " 99.2", " 101.3"}, {503, 275, 509, 292}, {0, 0, 0, 0}},
  };
  const char* labels[] = {"t =", "Z=", "Ep=", "V=", "Ec=", "Em="};
  const int rows[] = {16, 18, 19, 20, 21, 22};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("throw ") + c.throw_key + ", frame " + std::to_string(c.frame));
    const auto r = rt::simrun(
        "kinet1", throw_script(c.throw_key, 2 * c.frame) + wait_frames(c.frame) + "text f.txt\nshot f.png\n");
    const auto& text = r.capture("f.txt");
    EXPECT_TRUE(has_text(text, 3, 56, "     pour continuer   "));
    for (int i = 0; i < 6; ++i)
      EXPECT_TRUE(has_text(text, rows[i], i == 0 ? 7 : 6, std::string(labels[i]) + c.values[i] + " "));
    EXPECT_TRUE(has_text(text, 16, 16, "s "));
    EXPECT_TRUE(has_text(text, 20, 16, "m/s"));
    EXPECT_TRUE(has_text(text, 22, 17, "J "));
    const auto& shot = r.capture("f.png");
    EXPECT_GT(count_colour(shot, c.red.x1, c.red.y1, c.red.x2, c.red.y2, kRed), 0);
    EXPECT_EQ(count_colour(shot, c.clear.x1, c.clear.y1, c.clear.x2, c.clear.y2, kRed), 0);
  }
}

// Float noise around 101.25 J must not make the vertical throw's Em flicker
// between 101.2 and 101.3: every frame reads 101.2, like the start and end.
TEST(Kinet1, VerticalThrowEmReadsTheSameAtEveryFrame) {
  constexpr int kFrames = 183;
  std::string script = "key 2\nwait 0.2\nkey 2\nwait 0.2\nkey x\n";
  for (int n = 1; n <= kFrames; ++n) script += "key f\nwait 0.1\ntext " + std::to_string(n) + "\nkey r\n";
  script += "wait 0.3\ntext end\n";
  const auto r = rt::simrun("kinet1", script);
  for (int n = 1; n <= kFrames; ++n) {
    const auto& text = r.capture(std::to_string(n));
    EXPECT_TRUE(has_text(text, 16, 7, "t =")) << "frame " << n;
    EXPECT_TRUE(has_text(text, 22, 6, "Em= 101.2 ")) << "frame " << n;
  }
  const auto& end = r.capture("end");
  EXPECT_TRUE(has_text(end, 16, 7, "t = 9.18 s"));
  EXPECT_TRUE(has_text(end, 22, 6, "Em=101,2 J"));
  EXPECT_TRUE(has_text(end, 3, 56, "    pour continuer    "));
}

// The oblique throw ends with its frame 178: the next key after its last
// pause is taken by the end screen and goes back to the chooser, where a
// frame 179 would have frozen with a height under the ground.
TEST(Kinet1, ObliqueThrowEndsOnTheGround) {
  const auto r = rt::simrun("kinet1", throw_script('4', 2 * 178 + 2) + wait_frames(178) + "text after.txt\n");
  EXPECT_TRUE(has_text(r.capture("after.txt"), 7, 5, "Choisissez une trajectoire"));
  const auto end = rt::simrun("kinet1", throw_script('4', 1) + wait_frames(178) + "text end.txt\nshot end.png\n");
  const auto& text = end.capture("end.txt");
  EXPECT_TRUE(has_text(text, 16, 7, "t = 9 s"));
  EXPECT_TRUE(has_text(text, 20, 6, "V= 45 m/s"));
  EXPECT_TRUE(has_text(text, 22, 6, "Em=101,3 J"));
  EXPECT_GT(count_colour(end.capture("end.png"), 503, 275, 509, 292, kRed), 0);  // the landing arrow
}

// The start marks go when the throw starts: the vertical throw's body is
// erased where it stood (2 pixels above the ground), and the dashed 100 m
// line under the horizontal throw's start arrow is whole again.
TEST(Kinet1, StartMarksAreClearedWhenTheThrowStarts) {
  const auto up = rt::simrun(
      "kinet1", throw_script('2', 0) + "wait 0.2\nshot before.png\ntext before.txt\nkey x\nwait 1.7\nshot after.png\n");
  EXPECT_TRUE(has_text(up.capture("before.txt"), 3, 56, "     pour démarrer    "));
  EXPECT_TRUE(has_text(up.capture("before.txt"), 12, 7, "Emo= 101,2 J"));
  EXPECT_GT(count_colour(up.capture("before.png"), 315, 265, 325, 269, 1), 0);
  EXPECT_GT(count_colour(up.capture("before.png"), 319, 236, 321, 260, kRed), 0);
  EXPECT_EQ(count_colour(up.capture("after.png"), 315, 265, 325, 269, 1), 0);
  EXPECT_EQ(count_colour(up.capture("after.png"), 315, 230, 325, 269, kRed), 0);

  // Seen at the first frame, before the moving body's own erasing cuts the line.
  const auto across = rt::simrun("kinet1", throw_script('3', 1) + "wait 0.02\nshot after.png\ntext after.txt\n");
  EXPECT_TRUE(has_text(across.capture("after.txt"), 3, 56, "      pour arrêter    "));
  const auto& shot = across.capture("after.png");
  EXPECT_EQ(count_colour(shot, 196, 16, 224, 24, kRed), 0);
  int dashes = 0;
  for (int x = 206; x <= 220; ++x) {
    if (shot.index(x + 100, 20) != 1) continue;  // the same phase of the dashes, 100 pixels on
    ++dashes;
    EXPECT_EQ(shot.index(x, 20), 1) << "x " << x;
  }
  EXPECT_GT(dashes, 4);
}

TEST(Kinet1, NoRandomKeysStopItWithAReport) {
  for (unsigned seed : {1u, 2u}) {
    // Without "3" the program is never left, so every key reaches KINET1.
    const auto r = rt::simrun("kinet1", testing_support::random_key_script(seed, 500, "0124589aAqQx +-\r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed;
    EXPECT_TRUE(r.events.empty()) << r.events.front();
  }
}

}  // namespace
