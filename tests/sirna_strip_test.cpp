// The one-dimensional Doppler scenes: SIRNA1 keys 3 and 4 (the moving
// source) and SIRNA2 keys 1 and 2 (the moving receiver).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "doppler/sirna_strip_model.h"
#include "tests/test_support.h"

namespace {

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;

// The counter K of the frame a capture shows, read from the rightmost
// sample of the S graph (x = 441 − K/5 and x + 1, in colour 2).
float shown_k(const rt::Capture& c) {
  int right = -1;
  for (int y = 140; y <= 180; ++y)
    for (int x = 0; x < 300; ++x)
      if (c.index(x, y) == 2) right = std::max(right, x);
  return 5.0f * static_cast<float>(442 - right);
}

// Whether a rope dot (colour 15) stands in column x of the strip.
bool has_rope_dot(const rt::Capture& c, int x) { return count_colour(c, x, 23, x, 56, 15) > 0; }

TEST(MovingSource, TablesOfTheCompressedAndStretchedWave) {
  wave::DisplacementTable nearer(doppler::strip::kTableLast), away(doppler::strip::kTableLast);
  doppler::strip::fill_moving_source(nearer, true);
  doppler::strip::fill_moving_source(away, false);
  // At K = 2200 the rope is straight but for its first dot.
  EXPECT_EQ(nearer(2200), 39);
  for (float i : {2201.0f, 2500.0f, 2850.0f}) EXPECT_EQ(nearer(i), 40) << i;
  EXPECT_EQ(nearer(30), 54);   // a quarter of the wavelength 120
  EXPECT_EQ(nearer(90), 25);   // three quarters
  EXPECT_EQ(away(0), 36);      // 40 − floor(15·sin 0.3)
  EXPECT_EQ(away(1801), 40);   // the wave at rest from 1801
  EXPECT_EQ(nearer(3100), 0);  // never written, never read
}

TEST(MovingSource, RestThenBeepThenMovingAndTheEndPrompt) {
  const struct {
    char key;
    const char* line;  // the explanation's formula
    float source_x;    // where S stands on the still page
    int rope_x;        // the first dot of the rope while S is at rest
    const char* end;
  } cases[] = {
      {'3', "f' = f/( 1- (Vs/V))", 1, 0, "Appuyez sur une touche pour continuer"},
      {'4', "f' = f/( 1+ (Vs/V))", 300, 300, "Appuyer sur une touche pour continuer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto r = rt::simrun(
        "sirna1", std::string("key ") + c.key +
                      "\nwait 0.2\ntext page.txt\nkey Space\nwait 0.2\nshot still.png\n"
                      "key Space\nwait 1\nshot rest.png\nkey a\nwait 0.2\ntext paused.txt\nkey Space\nwait 12\n"
                      "text end.txt\nkey Space\nwait 0.2\nkey 6\n");
    ASSERT_FALSE(has_error(r));
    const auto& page = r.capture("page.txt");
    EXPECT_TRUE(has_text(page, 13, 25, c.line));
    EXPECT_TRUE(has_text(page, 20, 16, "Appuyez sur une touche pour continuer"));
    const auto& still = r.capture("still.png");
    EXPECT_EQ(still.index(450, 30), 15);  // M's guide line and marker
    EXPECT_GT(count_colour(still, 446, 36, 454, 44, 12), 0);
    EXPECT_GT(count_colour(still, static_cast<int>(c.source_x) - 4, 36, static_cast<int>(c.source_x) + 4, 44, 2), 0);
    // The rope's dots every 3 pixels from its first one, on the still page
    // and in the frames of the source at rest.
    const auto& rest = r.capture("rest.png");
    ASSERT_GE(shown_k(rest), 1800);
    for (const rt::Capture* pic : {&still, &rest}) {
      for (int x : {c.rope_x + 6, c.rope_x + 9}) EXPECT_TRUE(has_rope_dot(*pic, x)) << x;
      for (int x : {c.rope_x + 7, c.rope_x + 8, c.rope_x - 100}) {
        if (x >= 0) {
          EXPECT_FALSE(has_rope_dot(*pic, x)) << x;
        }
      }
    }
    EXPECT_TRUE(has_text(r.capture("paused.txt"), 2, 15, "Appuyer sur une touche  pour relancer"));
    EXPECT_TRUE(has_text(r.capture("end.txt"), 2, 15, c.end));
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "beep"), 1);
    EXPECT_EQ(r.events.back(), "end 0");
  }
}

TEST(MovingReceiver, PassesAndWhereMEnds) {
  using doppler::strip::receiver_last_k;
  using doppler::strip::receiver_x;
  const struct {
    bool approaches;
    float r;
    float last_k;  // the last pass's K
    float m_x;     // M in its frame A
  } cases[] = {
      {false, 0.5f, 1300, 550}, {false, 0.3f, 1010, 457},  // 0.3 is not above 0.3 in single precision
      {false, 0, 1010, 100},    {true, 0.4f, 1010, 64},   {true, 0.9f, 1720, 108},  // the last K at or above 1711.1
  };
  for (const auto& c : cases) {
    const wave::Passes passes{2200, receiver_last_k(c.approaches, c.r), 10};
    float last = 0;
    for (float k = passes.first; k >= passes.last; k -= passes.step) last = k;
    EXPECT_EQ(last, c.last_k) << c.approaches << " " << c.r;
    EXPECT_FLOAT_EQ(receiver_x(c.approaches, c.r, last), c.m_x);
  }
  EXPECT_EQ(wave::Passes({2200, receiver_last_k(false, 0.5f), 10}).count(), 91);
}

// The columns of the strip crossed from top to bottom by a guide line (the
// markers drawn after a line may cover a few of its pixels).
std::vector<int> guide_lines(const rt::Capture& c, int colour) {
  std::vector<int> xs;
  for (int x = 0; x <= 550; ++x)
    if (count_colour(c, x, 25, x, 56, colour) >= 28) xs.push_back(x);
  return xs;
}

// Whether a guide line stands at the place of frame A or of frame B.
bool near_either(const std::vector<int>& lines, float frame_a, float frame_b) {
  for (int x : lines)
    if (std::abs(static_cast<float>(x) - frame_a) <= 0.5f || std::abs(static_cast<float>(x) - frame_b) <= 0.5f)
      return true;
  return false;
}

// The guide lines of the frames shown at a few moments of a run: S's line
// at its place (SIRNA1: at rest, then moving 4 pixels a pass from x = 0 or
// 300), M's line following the receiver (SIRNA2: r pixels per unit of K).
TEST(StripScenes, GuideLinesFollowTheMovingSourceAndReceiver) {
  const struct {
    const char* program;
    const char* keys;  // up to the first pass
    bool source_moves, approaches;
    float r;
    int shots;  // 0.65 s apart, all within the run
  } cases[] = {
      {"sirna1", "key 3\nwait 0.2\nkey Space\nwait 0.2\nkey Space\n", true, true, 0, 10},
      {"sirna1", "key 4\nwait 0.2\nkey Space\nwait 0.2\nkey Space\n", true, false, 0, 9},
      {"sirna2", "key 1\nwait 0.2\ntype 4\nwait 1\nkey Space\nwait 0.2\nkey Space\n", false, false, 0.4f, 7},
      {"sirna2", "key 2\nwait 0.2\ntype 9\nwait 1\nkey Space\nwait 0.2\nkey Space\n", false, true, 0.9f, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.keys);
    std::string script = c.keys;
    for (int i = 0; i < c.shots; ++i) script += "wait 0.65\nshot f" + std::to_string(i) + ".png\n";
    const auto r = rt::simrun(c.program, script);
    ASSERT_FALSE(has_error(r));
    for (int i = 0; i < c.shots; ++i) {
      const auto& frame = r.capture("f" + std::to_string(i) + ".png");
      const float k = shown_k(frame);
      SCOPED_TRACE("K = " + std::to_string(k));
      ASSERT_LE(k, 2200);  // a frame of the run, not the still page
      if (c.source_moves) {
        EXPECT_TRUE(near_either(guide_lines(frame, 15), 450, 450));  // M's line
        const float rest = c.approaches ? 1 : 300;
        if (k >= 1800) {
          EXPECT_TRUE(near_either(guide_lines(frame, 15), rest, rest));
        } else {
          const float p = doppler::strip::source_place(c.approaches, k);
          EXPECT_FLOAT_EQ(p, c.approaches ? 0.4f * (1790 - k) : 300 - 0.4f * (1790 - k));
          EXPECT_TRUE(near_either(guide_lines(frame, 15), p, p + (c.approaches ? 2.0f : -2.0f)));
        }
      } else {
        const float x = c.approaches ? 540 - c.r * (2200 - k) : 100 + c.r * (2200 - k);
        EXPECT_TRUE(near_either(guide_lines(frame, 12), x, x + (c.approaches ? -5 : 5) * c.r));
      }
    }
  }
}

// From SIRNA2's menu: the scene's key, the digit of r, the keys of the
// waits, a picture during the run and at the end, then "n" and "5".
std::string receiver_script(const std::string& key, const std::string& digits) {
  return "key " + key + "\nwait 0.8\ntext page.txt\ntype " + digits +
         "\nwait 4\nkey Space\nwait 0.8\nkey Space\nwait 4\ntext run.txt\nwait 48\ntext end.txt\nshot end.png\n"
         "key n\nwait 0.8\nkey 5\n";
}

TEST(MovingReceiver, PeriodBarsAndRatio) {
  const struct {
    const char* key;
    const char* digits;
    const char* speed;  // as the start screens print it
    const char* ratio;  // from (13,42)
    int xa, xb;         // M's bar
  } cases[] = {
      {"1", "5", "vitesse de M:  5  m/s", " =  2 *", 361, 441},
      // A refused digit restarts the entry from 0: "7" then "5" is 0.5.
      {"1", "75", "vitesse de M:  5  m/s", " =  2 *", 361, 441},
      {"1", "0", "vitesse de M:  0  m/s", " =  1 *", 331, 371},
      {"2", "5", "vitesse de M:  5  m/s", "= 0, 66 * ", 380, 406},
      {"2", "0", "vitesse de M:  0  m/s", " =  1 *", 419, 459},  // not "0, 100"
      // Any other key of the menu runs the first scene.
      {"7", "5", "vitesse de M:  5  m/s", " =  2 *", 361, 441},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.digits);
    const auto r = rt::simrun("sirna2", receiver_script(c.key, c.digits));
    ASSERT_FALSE(has_error(r));
    EXPECT_TRUE(has_text(r.capture("page.txt"), 11, 4, "se propage avec une célérité constante V = 10 m/s") ||
                has_text(r.capture("page.txt"), 11, 4, "qui se propage avec une célérité constante V = 10 m/s"));
    EXPECT_TRUE(has_text(r.capture("run.txt"), 14, 1, c.speed));
    const auto& end = r.capture("end.txt");
    EXPECT_TRUE(has_text(end, 13, 40, "T"));
    EXPECT_TRUE(has_text(end, 13, 42, c.ratio));
    EXPECT_TRUE(has_text(end, 2, 15, "Voulez-vous recommencer?(o/n)"));
    const auto& bars = r.capture("end.png");
    EXPECT_EQ(count_colour(bars, 10, 143, 50, 143, 2), 41);  // S's period
    EXPECT_EQ(bars.index(c.xa, 143), 12);
    EXPECT_EQ(bars.index(c.xb, 143), 12);
    EXPECT_EQ(bars.index(c.xa, 80), 12);      // the risen copy
    EXPECT_EQ(bars.index(c.xa + 20, 82), 2);  // S's copy under it
    EXPECT_EQ(r.events.back(), "end 0");
  }
}

TEST(MovingReceiver, ReplayKeepsTheBarsUnderTheNewRun) {
  const auto r = rt::simrun("sirna2",
                            "key 1\nwait 0.8\ntype 5\nwait 4\nkey Space\nwait 0.8\nkey Space\nwait 48\n"
                            "key O\nwait 0.8\ntext again.txt\nkey Space\nwait 48\ntext end.txt\nkey x\n"
                            "wait 0.8\ntext menu.txt\nkey 5\n");
  ASSERT_FALSE(has_error(r));
  EXPECT_TRUE(has_text(r.capture("again.txt"), 2, 15, "Appuyez sur une touche pour continuer"));
  EXPECT_TRUE(has_text(r.capture("again.txt"), 13, 42, " =  2 *"));  // the earlier ratio, on the still page
  EXPECT_TRUE(has_text(r.capture("end.txt"), 2, 15, "Voulez-vous recommencer?(o/n)"));
  // Any key but "o" goes back to the menu, without its title band.
  EXPECT_TRUE(has_text(r.capture("menu.txt"), 12, 5, "Le récepteur s'éloigne de la source:"));
  EXPECT_TRUE(has_text(r.capture("menu.txt"), 2, 20, "                        "));
}

}  // namespace
