// KINET3, the toboggan, driven through the headless host.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/test_support.h"

using testing_support::count_colour;
using testing_support::has_error;
using testing_support::has_text;

namespace {

// From the title menu to the start prompt of a run released at Hd dm (the
// choice starts at 75 dm).
std::string to_start_prompt(int Hd) {
  std::string script = "type 2\nwait 0.1\n";
  if (Hd != 75) script += "type " + std::string(static_cast<size_t>(std::abs(Hd - 75)), Hd > 75 ? '+' : '-') + "\n";
  return script + "key Enter\nwait 0.1\n";
}

// Starts the run, lets `frames` frames read an ignored key each, and gives
// `key` to the next frame's poll (every frame reads one key).
std::string start_then_key_at_frame(int frames, char key) {
  std::string script = "key Space\n";
  if (frames > 0) script += "type " + std::string(static_cast<size_t>(frames), 'x') + "\n";
  return script + "key " + key + "\n";
}

bool shows_title_menu(const rt::Capture& c) {
  return has_text(c, 2, 35, "TOBOGGAN") &&
         has_text(c, 10, 10, "Pour la présentation du logiciel:           Appuyez sur 1");
}

TEST(Kinet3, TitleMenuShowsItsChoicesAndIgnoresOtherKeys) {
  const auto r = rt::simrun("kinet3", "type 049xA\nwait 0.1\ntext menu.txt\nshot menu.png\n");
  const auto& menu = r.capture("menu.txt");
  EXPECT_TRUE(has_text(menu, 2, 35, "TOBOGGAN"));
  EXPECT_TRUE(has_text(menu, 10, 10, "Pour la présentation du logiciel:           Appuyez sur 1"));
  EXPECT_TRUE(has_text(menu, 14, 10, "Pour lancer le logiciel:                    Appuyez sur 2"));
  EXPECT_TRUE(has_text(menu, 18, 10, "Pour terminer:                              Appuyez sur 3"));
  const auto& shot = r.capture("menu.png");
  EXPECT_EQ(shot.palette[0], rt::ega_colour(7));
  EXPECT_EQ(shot.index(250, 5), 4);  // the two red outlines of the title
  EXPECT_EQ(shot.index(252, 20), 4);
  EXPECT_EQ(shot.index(251, 20), 0);
  EXPECT_TRUE(r.events.empty());
}

TEST(Kinet3, LeavesToTheSeriesMenu) {
  const auto r = rt::simrun("kinet", "type 3\nwait 0.2\ntype 3\nwait 0.2\ntext back.txt\n");
  EXPECT_EQ(r.events, (std::vector<std::string>{"start kinet3", "start kinet"}));
  EXPECT_TRUE(has_text(r.capture("back.txt"), 3, 27, "CONSERVATION DE L'ENERGIE"));
}

TEST(Kinet3, PresentationPageReturnsToTheMenuOnAnyKey) {
  // A "3" on the page only ends the page: it does not leave the program.
  const auto r =
      rt::simrun("kinet3", "key 1\nwait 0.1\ntext page.txt\nshot page.png\nkey 3\nwait 0.1\ntext menu.txt\n");
  const auto& page = r.capture("page.txt");
  EXPECT_TRUE(has_text(page, 5, 4, "Un mobile de masse m = 20 kg peut glisser sans frottement  sur le toboggan."));
  EXPECT_TRUE(has_text(page, 6, 4, "On l'abandonne sans vitesse initiale en un point O situé à une altitude H"));
  EXPECT_TRUE(has_text(page, 7, 2, "par rapport au sol que l'on choisira."));
  EXPECT_TRUE(has_text(page, 8, 4, "En faisant un arrêt sur image lors du mouvement, on pourra constater qu'il"));
  EXPECT_TRUE(has_text(page, 9, 2, "y a conservation de l'énergie mécanique totale Em = Ec + Ep"));
  EXPECT_TRUE(has_text(page, 14, 50, "Appuyez sur une touche"));
  EXPECT_TRUE(has_text(page, 15, 50, " pour revenir au menu "));
  // The scene's labels; the dimension lines are cut by their texts.
  EXPECT_TRUE(has_text(page, 12, 2, "A"));
  EXPECT_TRUE(has_text(page, 13, 8, "O"));
  EXPECT_TRUE(has_text(page, 18, 2, "9 m"));
  EXPECT_TRUE(has_text(page, 18, 7, "H"));
  EXPECT_TRUE(has_text(page, 19, 37, "6,5 m"));
  EXPECT_TRUE(has_text(page, 23, 31, "24 m"));
  const auto& shot = r.capture("page.png");
  EXPECT_EQ(shot.index(50, 184), 1);       // the filled disc at O
  EXPECT_EQ(shot.index(640 - 1, 302), 1);  // the ground
  EXPECT_EQ(shot.index(20, 200), 1);       // the wall at A
  EXPECT_EQ(shot.index(60, 240), 0);       // under the slope
  EXPECT_TRUE(shows_title_menu(r.capture("menu.txt")));
  EXPECT_TRUE(r.events.empty());
}

TEST(Kinet3, HeightStaysWithinItsLimits) {
  const struct {
    std::string keys;
    const char* shown;
  } cases[] = {
      {"", "H =  75  dm"},
      {std::string(15, '+'), "H =  90  dm"},
      {std::string(16, '+'), "H =  90  dm"},  // "+" at 90 does nothing
      {std::string(30, '-'), "H =  45  dm"},
      {std::string(31, '-'), "H =  45  dm"},  // "-" at 45 does nothing
      {std::string(31, '-') + "++", "H =  47  dm"},
      {"+-x=aQ +", "H =  76  dm"},
  };
  for (const auto& c : cases) {
    std::string script = "key 2\nwait 0.1\n";
    if (!c.keys.empty()) script += "type " + c.keys + "\n";
    const auto r = rt::simrun("kinet3", script + "wait 0.1\ntext choice.txt\n");
    const auto& choice = r.capture("choice.txt");
    EXPECT_TRUE(has_text(choice, 9, 59, c.shown)) << "keys " << c.keys;
  }
  const auto r =
      rt::simrun("kinet3", "key 2\nwait 0.1\ntype " + std::string(15, '+') + "\nwait 0.1\ntext c.txt\nshot c.png\n");
  const auto& choice = r.capture("c.txt");
  EXPECT_TRUE(has_text(choice, 2, 9, "Choisissez l'altitude du point de départ O entre 9 m et 4,5 m"));
  EXPECT_TRUE(has_text(choice, 4, 25, "Appuyez sur + pour augmenter"));
  EXPECT_TRUE(has_text(choice, 5, 25, "Appuyez sur - pour diminuer"));
  EXPECT_TRUE(has_text(choice, 6, 25, "Appuyez sur entrée pour valider"));
  // The mobile went up the slope to A (9 m): its small circle was erased at
  // each step and drawn at the new place, centred at (20, 161).
  const auto& shot = r.capture("c.png");
  EXPECT_EQ(shot.index(23, 161), 1);
  EXPECT_EQ(shot.index(53, 184), 0);
  EXPECT_EQ(shot.index(440, 100), 4);  // the red value box
}

TEST(Kinet3, RunSetUpShowsTheStartValues) {
  const struct {
    int Hd;
    const char *H, *energy;
  } cases[] = {{75, " 7.5 ", " 1470 "}, {66, " 6.6 ", " 1294 "}, {45, " 4.5 ", " 882 "}, {90, " 9 ", " 1764 "}};
  for (const auto& c : cases) {
    const auto r = rt::simrun("kinet3", to_start_prompt(c.Hd) + "text start.txt\nshot start.png\n");
    const auto& start = r.capture("start.txt");
    EXPECT_TRUE(has_text(start, 10, 50, "m = 20 kg"));
    EXPECT_TRUE(has_text(start, 11, 50, std::string("H= ") + c.H)) << c.Hd;
    EXPECT_TRUE(has_text(start, 11, 57, " m       "));
    EXPECT_TRUE(has_text(start, 12, 50, std::string("Ep=Em=m.g.H = ") + c.energy + " J    ")) << c.Hd;
    EXPECT_TRUE(has_text(start, 13, 50, "  °  °"));
    EXPECT_TRUE(has_text(start, 18, 2, "   "));  // "9 m" is gone
    EXPECT_TRUE(has_text(start, 2, 4, "Appuyez sur une touche "));
    EXPECT_TRUE(has_text(start, 3, 4, "     pour démarrer     "));
    const auto& shot = r.capture("start.png");
    // The wall at A is gone (at 9 m the dotted height of O stands there).
    if (c.Hd != 90) {
      EXPECT_EQ(shot.index(20, 200), 0);
    }
    EXPECT_EQ(shot.index(370, 150), 5);  // the thick magenta frame
    EXPECT_EQ(shot.index(371, 150), 5);
    EXPECT_EQ(shot.index(500, 183), 5);
    EXPECT_EQ(shot.index(500, 181), 0);                   // inside, under the inner outline at 182
    EXPECT_EQ(shot.index(200, 45), 2);                    // the green prompt band
    EXPECT_EQ(count_colour(shot, 0, 0, 639, 120, 4), 0);  // the value box was wiped
  }
}

// A freeze shows the values of the frame it stopped, and its velocity.
TEST(Kinet3, FreezeShowsTheValuesOfItsFrame) {
  const struct {
    int Hd, frames;
    const char *V, *z, *Ec, *Ep, *Em;
  } cases[] = {
      // First frame at 7.5 m, x = 54 on the slope: V = 1.9798981 and z =
      // 7.3000002 print whole, and the unit at column 59 keeps "1.97".
      {75, 0, "V =  1.97 m/s     ", "z =  7.3  m    ", " 39  J  ", " 1431  J  ", " 1470  J  "},
      // Below the summit the first frame is at x0 + 5: x = 77 at 6.4 m.
      {64, 0, "V =  2.21 m/s     ", "z =  6.15 m    ", " 49  J  ", " 1205  J  ", " 1254  J  "},
      // At 6.4 m the turning point is xt = 280: frame 51 is the first of the
      // way back, x = 275.
      {64, 50, "V =  1.05 m/s     ", "z =  6.34 m    ", " 11  J  ", " 1243  J  ", " 1254  J  "},
      // At 4.5 m, xt = 210.557: the way back starts at x = 205.557, looked
      // up at 206.
      {45, 23, "V =  2.02 m/s     ", "z =  4.29 m    ", " 41  J  ", " 841  J  ", " 882  J  "},
  };
  for (const auto& c : cases) {
    const auto r = rt::simrun(
        "kinet3", to_start_prompt(c.Hd) + start_then_key_at_frame(c.frames, 'a') + "wait 20\ntext freeze.txt\n");
    ASSERT_FALSE(has_error(r));
    const auto& f = r.capture("freeze.txt");
    EXPECT_TRUE(has_text(f, 2, 50, c.V)) << c.Hd;
    EXPECT_TRUE(has_text(f, 3, 50, c.z)) << c.Hd;
    EXPECT_TRUE(has_text(f, 5, 50, std::string("Ec = ½.m.V²= ") + c.Ec)) << c.Hd;
    EXPECT_TRUE(has_text(f, 6, 50, std::string("Ep = m.g.z = ") + c.Ep)) << c.Hd;
    EXPECT_TRUE(has_text(f, 7, 50, std::string("Em = Ec+Ep = ") + c.Em)) << c.Hd;
    EXPECT_TRUE(has_text(f, 2, 4, "Appuyez sur une touche"));
    EXPECT_TRUE(has_text(f, 3, 4, "    pour continuer    "));
  }
}

TEST(Kinet3, FreezeOnTheWayBackPointsBackAndResumes) {
  // At 6.4 m: frame 80 is x = 159 near the bottom of the valley, on the way
  // back (V = 8.16 m/s, a vector of 41 pixels to the left); A then resumes,
  // and the next frames run on.
  const auto r = rt::simrun("kinet3", to_start_prompt(64) + start_then_key_at_frame(79, 'A') +
                                          "wait 30\ntext freeze.txt\nshot freeze.png\nkey Space\nwait 0.5\n"
                                          "text resumed.txt\nshot resumed.png\n");
  const auto& f = r.capture("freeze.txt");
  EXPECT_TRUE(has_text(f, 2, 50, "V =  8.16 m/s     "));
  EXPECT_TRUE(has_text(f, 3, 50, "z =  3.00 m    "));
  EXPECT_TRUE(has_text(f, 5, 50, "Ec = ½.m.V²=  666  J  "));
  EXPECT_TRUE(has_text(f, 7, 50, "Em = Ec+Ep =  1254  J  "));
  const auto& shot = r.capture("freeze.png");
  // The red vector from (160, 251) to about (119, 250); nothing red to the right.
  EXPECT_GT(count_colour(shot, 115, 240, 150, 260, 4), 20);
  EXPECT_EQ(count_colour(shot, 165, 200, 260, 299, 4), 0);
  EXPECT_EQ(shot.index(370, 3), 4);  // the thick red frame of the values
  EXPECT_EQ(shot.index(371, 50), 4);

  const auto& resumed = r.capture("resumed.txt");
  EXPECT_TRUE(has_text(resumed, 2, 2, "Appuyez sur A pour arrêter"));
  EXPECT_TRUE(has_text(resumed, 3, 2, "Appuyez sur Q pour quitter"));
  EXPECT_TRUE(has_text(resumed, 2, 50, std::string(27, ' ')));
  EXPECT_TRUE(has_text(resumed, 7, 50, std::string(27, ' ')));
  const auto& after = r.capture("resumed.png");
  EXPECT_EQ(count_colour(after, 373, 6, 617, 107, 4), 0);  // the inside is wiped
  EXPECT_EQ(after.index(370, 3), 4);                       // its frame stays
  EXPECT_EQ(after.index(371, 50), 4);
  EXPECT_EQ(count_colour(after, 0, 111, 639, 349, 4), 0);  // the vector is erased
  EXPECT_FALSE(has_error(r));
}

TEST(Kinet3, RunsEndAtTheGroundOrTheSummit) {
  const struct {
    int Hd;
    int last_x, last_y;  // the centre of the last disc
  } cases[] = {
      {90, 632, 295},  // the furthest landing, xL = 634.1
      {66, 608, 295},  // passes C slowly, flies to xL = 610.6
      {65, 298, 199},  // creeps up to the summit: last frame at 298
  };
  for (const auto& c : cases) {
    const auto r = rt::simrun("kinet3", to_start_prompt(c.Hd) +
                                            "key Space\nwait 15\ntext end.txt\nshot end.png\n"
                                            "key x\nwait 0.1\ntext menu.txt\n");
    ASSERT_FALSE(has_error(r)) << c.Hd;
    const auto& end = r.capture("end.txt");
    EXPECT_TRUE(has_text(end, 2, 2, "Appuyez sur une touche")) << c.Hd;
    EXPECT_TRUE(has_text(end, 3, 2, " pour revenir au menu ")) << c.Hd;
    const auto& shot = r.capture("end.png");
    EXPECT_EQ(shot.index(c.last_x, c.last_y), 1) << c.Hd;
    EXPECT_EQ(count_colour(shot, c.last_x - 30, c.last_y - 20, c.last_x - 6, c.last_y + 1, 1), 0) << c.Hd;
    EXPECT_TRUE(shows_title_menu(r.capture("menu.txt"))) << c.Hd;
  }
}

TEST(Kinet3, FramesLastTheTimeTheMobileTakes) {
  // At 6.5 m the 57 frames from x = 74 to 298 last 4·DT each, waited to the
  // clock's next tick: about 6.5 s in all (the last frame alone 1.4 s).
  const auto r =
      rt::simrun("kinet3", to_start_prompt(65) + "key Space\nwait 6\ntext early.txt\nwait 1.2\ntext end.txt\n");
  EXPECT_TRUE(has_text(r.capture("early.txt"), 2, 2, "Appuyez sur A pour arrêter"));
  EXPECT_TRUE(has_text(r.capture("end.txt"), 3, 2, " pour revenir au menu "));
}

TEST(Kinet3, BelowTheSummitTheMobileSwingsUntilQ) {
  // Many swings later the run goes on; Q leaves it for the menu.
  const auto r = rt::simrun("kinet3", to_start_prompt(45) +
                                          "key Space\nwait 60\ntext swinging.txt\n"
                                          "key Q\nwait 0.1\ntext menu.txt\n");
  EXPECT_TRUE(has_text(r.capture("swinging.txt"), 3, 2, "Appuyez sur Q pour quitter"));
  EXPECT_TRUE(shows_title_menu(r.capture("menu.txt")));
  EXPECT_FALSE(has_error(r));
}

TEST(Kinet3, QuitLeavesAnyFrameForAClearedMenu) {
  const struct {
    int Hd, frames;
    char key;
  } cases[] = {
      {75, 0, 'Q'},    // the first frame
      {90, 130, 'q'},  // in the flight, x = 540
      {64, 60, 'q'},   // on the way back
  };
  for (const auto& c : cases) {
    const auto r = rt::simrun("kinet3", to_start_prompt(c.Hd) + start_then_key_at_frame(c.frames, c.key) +
                                            "wait 20\ntext menu.txt\nshot menu.png\nkey 3\nwait 0.1\n");
    EXPECT_TRUE(shows_title_menu(r.capture("menu.txt"))) << c.Hd;
    EXPECT_EQ(count_colour(r.capture("menu.png"), 0, 255, 639, 349, 1), 0) << c.Hd;  // no track left
    EXPECT_EQ(r.events, std::vector<std::string>{"start kinet"}) << c.Hd;
  }
}

// The turning point is only sought where the hump reaches the height, and
// the tables start one pixel after O: no height reachable with the keys
// takes a square root of a negative number or divides by a zero speed. Each
// run goes to its end, or through a whole swing and more.
TEST(Kinet3, EveryReachableHeightRunsWithoutError) {
  for (int Hd = 45; Hd <= 90; ++Hd) {
    const auto r = rt::simrun("kinet3", to_start_prompt(Hd) + "key Space\nwait 12\ntext run.txt\n");
    ASSERT_FALSE(has_error(r)) << Hd << " dm: " << r.events.back();
    const auto& run = r.capture("run.txt");
    if (Hd >= 65)
      EXPECT_TRUE(has_text(run, 3, 2, " pour revenir au menu ")) << Hd;
    else
      EXPECT_TRUE(has_text(run, 3, 2, "Appuyez sur Q pour quitter")) << Hd;
  }
}

TEST(Kinet3, RandomKeysNeverStopItWithAReport) {
  // No "3", so that the keys stay with this program and its screens.
  for (unsigned seed : {1u, 2u, 3u}) {
    const auto r = rt::simrun("kinet3", testing_support::random_key_script(seed, 300, "12aAqQ++--x \r"));
    EXPECT_FALSE(has_error(r)) << "seed " << seed << ": " << (r.events.empty() ? "" : r.events.back());
  }
}

}  // namespace
