// chromix driven headlessly with the mouse: what the screens show (colour
// indices and palette levels) and what the program writes to its console.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "colour/graphics.h"
#include "colour/molver_art.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::count_colour;

// A mouse script, written as a person would use the mouse.
struct Script {
  std::string text;

  Script& move(int x, int y) {
    text += "mouse " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return *this;
  }
  Script& wait(double seconds) {
    text += "wait " + std::to_string(seconds) + "\n";
    return *this;
  }
  Script& hold(int x, int y, const std::string& button, double seconds) {
    move(x, y);
    text += "press " + button + "\n";
    wait(seconds);
    text += "release " + button + "\n";
    return wait(0.05);
  }
  Script& click(int x, int y, const std::string& button = "left") { return hold(x, y, button, 0.05); }
  Script& key(const std::string& name) {
    text += "key " + name + "\n";
    return *this;
  }
  Script& shot(const std::string& name) {
    text += "shot " + name + "\n";
    return *this;
  }
  // From the opening screen to the presentation, and from there to a screen.
  Script& presentation() { return click(320, 300, "right"); }
  Script& additive() { return presentation().click(215, 100); }
  Script& subtractive() { return presentation().click(215, 180); }
  Script& quit() { return click(580, 335); }
  Script& fin() { return click(590, 300); }
};

struct Levels {
  int red, green, blue;
  bool operator==(const Levels&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Levels& l) {
  return out << "(" << l.red << ", " << l.green << ", " << l.blue << ")";
}

Levels levels(const rt::Capture& c, int index) {
  const rt::Rgb rgb = c.palette[static_cast<size_t>(index)];
  return {colour::gfx::six_bit(rgb.r), colour::gfx::six_bit(rgb.g), colour::gfx::six_bit(rgb.b)};
}

// Runs chromix in a folder of its own that holds the background files.
class Chromix : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    folder_ = fs::temp_directory_path() / ("chromix-test-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    std::string error;
    ASSERT_TRUE(colour::write_molver_files(folder_.string(), error)) << error;
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  static rt::SimRunResult run(const Script& script) { return rt::simrun("chromix", script.text); }

  fs::path previous_, folder_;
};

TEST(ChromixStart, WithoutAMouseSaysSoAndEnds) {
  rt::SimRunOptions options;
  options.no_mouse = true;
  const auto r = rt::simrun("chromix", "", options);
  EXPECT_EQ(r.events, (std::vector<std::string>{"console \"Pas de souris !\"", "end 0"}));
}

TEST_F(Chromix, OpensThenShowsThePresentationOnTheRightButtonAndEndsOnFin) {
  Script s;
  s.wait(0.1).shot("opening").click(320, 300, "left").click(320, 300, "middle").shot("still");
  s.presentation().shot("presentation").fin();
  const auto r = run(s);
  EXPECT_EQ(r.events, std::vector<std::string>{"end 0"});

  for (const char* name : {"opening", "still"}) {
    const auto& c = r.capture(name);
    EXPECT_EQ(levels(c, 0), (Levels{63, 63, 63})) << name;
    EXPECT_EQ(c.index(132, 50), 2) << name;  // the tallest bar of the emblem
    EXPECT_EQ(c.index(66, 200), 1) << name;  // one of its feet
  }
  const auto& p = r.capture("presentation");
  EXPECT_EQ(levels(p, 0), (Levels{0, 0, 0}));
  EXPECT_EQ(levels(p, 1), (Levels{63, 63, 63}));
  EXPECT_EQ(levels(p, 14), (Levels{40, 40, 63}));
  // The background as the files hold it, and the boxes built from the text
  // widths on the click areas: (102, 80)-(528, 121), FIN (555, 283)-(625, 323).
  EXPECT_EQ(p.index(320, 150), colour::molver_half(0)[150 * 640 + 320]);
  EXPECT_EQ(p.index(600, 250), colour::molver_half(1)[75 * 640 + 600]);
  for (const auto& [x, y] : {std::pair{102, 100},
                             {528, 100},
                             {300, 80},
                             {300, 121},
                             {102, 180},
                             {528, 201},
                             {555, 300},
                             {625, 300},
                             {590, 283},
                             {590, 323}})
    EXPECT_EQ(p.index(x, y), 15) << x << "," << y;
}

TEST_F(Chromix, AMissingOrShortImageLeavesItsHalfBlack) {
  fs::remove("MOLVER1.ROM");
  fs::resize_file("MOLVER0.ROM", 30000);
  ::testing::internal::CaptureStderr();
  const auto r = run(Script{}.presentation().shot("presentation").fin());
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(r.events, std::vector<std::string>{"end 0"});
  EXPECT_NE(errors.find("MOLVER0.ROM"), std::string::npos);
  EXPECT_NE(errors.find("MOLVER1.ROM"), std::string::npos);
  const auto& p = r.capture("presentation");
  EXPECT_EQ(p.index(320, 150), 0);
  EXPECT_EQ(p.index(600, 250), 0);
}

// The two unused bytes at the end of an image may be missing, both of them;
// a file of any other size is not the image.
TEST_F(Chromix, ABackgroundWithoutItsUnusedBytesIsUsedAndOtherSizesAreNot) {
  for (const auto& [top, bottom] : {std::pair{56004, 56007}, std::pair{56006, 56005}}) {
    fs::resize_file("MOLVER0.ROM", top);
    fs::resize_file("MOLVER1.ROM", bottom);
    ::testing::internal::CaptureStderr();
    const auto r = run(Script{}.presentation().shot("presentation").fin());
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.find("MOLVER0.ROM"), std::string::npos) << top << ": " << errors;
    EXPECT_NE(errors.find("MOLVER1.ROM ignoré"), std::string::npos) << bottom << ": " << errors;
    const auto& p = r.capture("presentation");
    EXPECT_EQ(p.index(320, 150), colour::molver_half(0)[150 * 640 + 320]);
    EXPECT_EQ(p.index(600, 250), 0);
  }
}

// chromix reads no key: one typed by mistake does not keep the run going.
TEST_F(Chromix, AKeyItNeverReadsEndsTheRunSoonAfterTheScript) {
  const auto r = run(Script{}.presentation().wait(1));
  const auto with_key = run(Script{}.presentation().wait(1).key("a"));
  EXPECT_EQ(with_key.status, 0);
  EXPECT_NEAR(with_key.elapsed, r.elapsed + rt::HeadlessHost::kUnreadKeysTime, 0.1);
}

TEST_F(Chromix, TheEmblemShowsTheOpeningScreenUntilTheRightButton) {
  Script s;
  s.presentation().click(40, 300).shot("emblem").click(300, 250, "right").shot("back");
  const auto r = run(s);
  const auto& e = r.capture("emblem");
  EXPECT_EQ(levels(e, 0), (Levels{63, 63, 63}));
  EXPECT_EQ(e.index(132, 50), 2);
  const auto& b = r.capture("back");
  EXPECT_EQ(levels(b, 0), (Levels{0, 0, 0}));
  EXPECT_EQ(b.index(102, 100), 15);
}

// The click that enters a screen lands on a disc or a filter there; it must
// not take it up.
TEST_F(Chromix, EnteringAndLeavingBothScreensTakesNothingUp) {
  Script s;
  s.presentation().hold(150, 100, "left", 0.2).move(300, 250).wait(0.2).shot("additive");
  s.quit().shot("back").hold(150, 180, "left", 0.2).move(300, 250).wait(0.2).shot("subtractive").quit().fin();
  const auto r = run(s);
  EXPECT_EQ(r.events, std::vector<std::string>{"end 0"});

  const auto& a = r.capture("additive");
  EXPECT_EQ(a.index(110, 149), 1);
  EXPECT_EQ(a.index(319, 149), 2);
  EXPECT_EQ(a.index(529, 149), 4);
  EXPECT_EQ(levels(a, 7), (Levels{63, 63, 63}));
  EXPECT_EQ(r.capture("back").index(102, 100), 15);

  const auto& sub = r.capture("subtractive");
  EXPECT_EQ(sub.index(110, 149), 1);
  EXPECT_EQ(sub.index(529, 149), 4);
  EXPECT_EQ(levels(sub, 0), (Levels{63, 63, 63}));
  // The starting palette of the filters and their mixtures.
  const Levels expected[8] = {{63, 63, 63}, {63, 12, 63}, {63, 63, 12}, {63, 12, 12},
                              {12, 63, 63}, {12, 12, 63}, {12, 63, 12}, {12, 12, 12}};
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(levels(sub, i), expected[i]) << "index " << i;
}

// A start in the same process as an earlier run starts afresh, whatever that
// run left behind: a beam's level, the diagram shown, the subtractive
// screen's levels and buttons, a filter taken up when the run was cut short.
TEST_F(Chromix, ASecondStartInTheSameProcessIsAFreshStart) {
  Script look;
  look.wait(0.1).shot("opening").presentation().shot("presentation");
  look.click(215, 100).move(300, 250).wait(0.2).shot("additive").quit();
  look.click(215, 180).move(300, 250).wait(0.2).shot("subtractive").quit().fin();
  Script leave;
  leave.additive().click(72, 330).click(610, 310).quit();
  leave.click(215, 180).click(80, 320).click(587, 310).click(587, 310).click(110, 149).move(200, 200).wait(0.1);

  const auto first = run(look);
  const auto cut_short = run(leave);
  ASSERT_FALSE(cut_short.has_event("end 0"));  // stopped with the filter held
  const auto again = run(look);

  EXPECT_EQ(again.events, first.events);
  EXPECT_EQ(levels(again.capture("additive"), 7), (Levels{63, 63, 63}));
  EXPECT_EQ(again.capture("additive").index(110, 149), 1);
  EXPECT_EQ(levels(again.capture("subtractive"), 1), (Levels{63, 12, 63}));
  for (const char* name : {"opening", "presentation", "additive", "subtractive"}) {
    const auto &a = again.capture(name), &f = first.capture(name);
    int differing = 0;
    for (size_t i = 0; i < a.indices.size(); ++i) differing += a.indices[i] != f.indices[i];
    EXPECT_EQ(a.indices.size(), f.indices.size()) << name;
    EXPECT_EQ(differing, 0) << name;
    for (int index = 0; index < 16; ++index) EXPECT_EQ(levels(a, index), levels(f, index)) << name << " " << index;
  }
}

TEST_F(Chromix, ABeamFollowsThePointerOnEitherAxisAndIsSetDownByAClick) {
  Script s;
  // Taken up away from its centre, moved along x only, set down: it moves
  // as the hand does.
  s.additive().click(60, 120).shot("taken").move(100, 120).wait(0.05).move(130, 120).wait(0.05).click(130, 120);
  s.shot("slid");
  // Pushed against the right edge of its confinement, then along it.
  s.click(529, 149).move(639, 100).wait(0.05).move(639, 200).wait(0.05).click(639, 200).shot("edge");
  const auto r = run(s);

  const auto& taken = r.capture("taken");
  EXPECT_EQ(taken.index(110, 220), 1);  // still in its place
  EXPECT_EQ(taken.index(110, 60), 0);

  const auto& slid = r.capture("slid");
  EXPECT_EQ(slid.index(75, 149), 0);   // the old left of the red disc
  EXPECT_EQ(slid.index(275, 149), 3);  // red over green
  EXPECT_EQ(slid.index(180, 100), 1);

  const auto& edge = r.capture("edge");
  EXPECT_EQ(edge.index(534, 200), 4);  // the blue disc's new centre
  EXPECT_EQ(edge.index(634, 200), 4);  // its right edge on the work area's
  EXPECT_EQ(edge.index(529, 100), 0);  // its old top
  EXPECT_EQ(edge.index(440, 200), 4);
}

TEST_F(Chromix, AdditivePotentiometersSetTheBeamsAndTheirMixtures) {
  Script s;
  s.additive();
  s.click(72, 330).shot("track");                            // red track: level 40
  s.click(24, 330).shot("minus");                            // red "-": 39
  s.click(467, 311).shot("pair");                            // red and green "-": 38, 62
  s.click(524, 324).shot("all_plus");                        // blue is at 63: nothing
  s.click(31, 330).click(96, 330).click(372, 330, "right");  // between track and boxes, and right on a track
  s.shot("after");
  const auto r = run(s);

  const auto& track = r.capture("track");
  EXPECT_EQ(levels(track, 1), (Levels{40, 0, 0}));
  EXPECT_EQ(levels(track, 3), (Levels{40, 63, 0}));
  EXPECT_EQ(levels(track, 7), (Levels{40, 63, 63}));
  EXPECT_EQ(track.index(72, 330), 11);  // lit up to level 40
  EXPECT_EQ(track.index(73, 330), 0);
  EXPECT_EQ(levels(r.capture("minus"), 1), (Levels{39, 0, 0}));
  const auto& pair = r.capture("pair");
  EXPECT_EQ(levels(pair, 6), (Levels{0, 62, 63}));
  EXPECT_EQ(levels(pair, 1), (Levels{38, 0, 0}));
  EXPECT_EQ(levels(r.capture("all_plus"), 7), (Levels{38, 62, 63}));
  EXPECT_EQ(levels(r.capture("after"), 7), (Levels{38, 62, 63}));
}

TEST_F(Chromix, AHeldRightButtonRepeatsAboutTenStepsASecond) {
  Script s;
  s.additive().hold(144, 330, "right", 1.0).shot("held");
  const auto r = run(s);
  const int green = levels(r.capture("held"), 2).green;
  EXPECT_GE(green, 63 - 12);
  EXPECT_LE(green, 63 - 9);
}

TEST_F(Chromix, TheDiagramPlacesTheMarkersAndFollowsTheLevels) {
  Script s;
  s.additive().click(610, 310).shot("diagram");
  s.click(272, 330).shot("no_blue");  // blue track at level 0
  s.click(610, 310).shot("discs");
  const auto r = run(s);

  const auto& d = r.capture("diagram");
  EXPECT_EQ(d.index(118, 101), 2);   // green alone
  EXPECT_EQ(d.index(91, 234), 4);    // blue alone
  EXPECT_EQ(d.index(136, 173), 7);   // white, on the white point's cross
  EXPECT_EQ(d.index(133, 173), 14);  // the cross over it
  EXPECT_EQ(d.index(110, 149), 0);   // no disc in this view

  const auto& n = r.capture("no_blue");
  EXPECT_EQ(n.index(161, 132), 7);  // now red and green only
  EXPECT_EQ(n.index(136, 173), 0);  // the old marker's place put back
  EXPECT_EQ(n.index(91, 232), 0);   // a black beam has no marker
  EXPECT_EQ(n.index(70, 235), 15);  // the axis under it put back
  EXPECT_EQ(levels(n, 4), (Levels{0, 0, 0}));

  const auto& discs = r.capture("discs");
  EXPECT_EQ(discs.index(110, 149), 1);
  EXPECT_EQ(discs.index(161, 132), 1);
}

TEST_F(Chromix, ThePickerChoosesAnObjectOfTheOverlapAndPutsEverythingBack) {
  Script s;
  s.additive().click(560, 310).shot("gathered");  // all three discs on the centre
  s.move(319, 149).text += "press left\n";
  s.wait(0.05).shot("picker").text += "release left\n";
  // The pointer was taken onto the top of the bars' line: the red bar.
  s.wait(0.05).click(319, 149).shot("chosen");
  s.move(200, 200).wait(0.05).click(200, 200).shot("moved");
  const auto r = run(s);

  EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "console \"\\a\""), 1);
  const auto& before = r.capture("gathered");
  EXPECT_EQ(before.index(319, 149), 7);
  const auto& picker = r.capture("picker");
  EXPECT_EQ(picker.index(460, 310), 11);
  EXPECT_EQ(picker.index(460, 323), 12);
  EXPECT_EQ(picker.index(460, 336), 13);
  EXPECT_GT(count_colour(picker, 495, 295, 560, 345, 15), 20);  // "??"

  // Nothing moves until the hand does.
  EXPECT_EQ(r.capture("chosen").index(319, 149), 7);

  const auto& moved = r.capture("moved");
  EXPECT_EQ(moved.index(200, 200), 1);  // red on its own, taken away
  EXPECT_EQ(moved.index(319, 149), 6);  // green and blue left
  // The panel and what "??" covered beyond it are as before the picker.
  for (int y = 290; y <= 349; ++y)
    for (int x = 440; x <= 639; ++x) ASSERT_EQ(moved.index(x, y), before.index(x, y)) << x << "," << y;
}

TEST_F(Chromix, ASecondGatherKeepsThePlacesToSendTheObjectsBack) {
  Script s;
  s.subtractive().click(553, 310).click(553, 310).click(553, 310, "right").shot("back");
  const auto r = run(s);
  const auto& b = r.capture("back");
  EXPECT_EQ(b.index(110, 149), 1);
  EXPECT_EQ(b.index(319, 149), 2);
  EXPECT_EQ(b.index(529, 149), 4);
}

TEST_F(Chromix, SubtractiveLevelsMixByTheTransmissionOfEachFilter) {
  Script s;
  s.subtractive().click(80, 320);  // magenta's pass to 60: its stop can't keep 80 below
  s.shot("pass60").click(40, 335).shot("stop20");
  s.click(13, 321).shot("at60");   // pass "-" at 60: nothing
  s.click(127, 321).shot("plus");  // pass "+": both rise
  const auto r = run(s);

  const auto& p60 = r.capture("pass60");
  EXPECT_EQ(levels(p60, 1), (Levels{37, 0, 37}));
  const auto& s20 = r.capture("stop20");
  EXPECT_EQ(levels(s20, 1), (Levels{37, 12, 37}));
  EXPECT_EQ(levels(s20, 3), (Levels{37, 12, 7}));  // magenta and yellow
  EXPECT_EQ(levels(s20, 5), (Levels{7, 12, 37}));  // magenta and cyan
  EXPECT_EQ(levels(s20, 7), (Levels{7, 12, 7}));
  EXPECT_EQ(levels(r.capture("at60"), 1), (Levels{37, 12, 37}));
  EXPECT_EQ(levels(r.capture("plus"), 1), (Levels{38, 13, 38}));
  // The bars: pass 61 from x 20, stop 21.
  EXPECT_EQ(r.capture("plus").index(81, 321), 11);
  EXPECT_EQ(r.capture("plus").index(82, 321), 0);
  EXPECT_EQ(r.capture("plus").index(41, 335), 8);
}

TEST_F(Chromix, TheSpectralViewDrawsEachGraphAndFollowsTheStops) {
  Script s;
  s.subtractive().click(587, 310).shot("spectrum").click(20, 335).shot("no_stop");
  s.click(587, 310).shot("filters");
  const auto r = run(s);

  const auto& sp = r.capture("spectrum");
  for (int b : {0, 209, 418}) {
    EXPECT_EQ(sp.index(b + 100, 110), 14) << b;  // wavelength axis
    EXPECT_EQ(sp.index(b + 13, 48), 14) << b;    // the T
    EXPECT_EQ(sp.index(b + 20, 80), 14) << b;    // transmission axis
  }
  // Magenta: blue and red at 100 %, green at 20 % (10 pixels high).
  EXPECT_EQ(sp.index(41, 70), 9);
  EXPECT_EQ(sp.index(111, 105), 8);
  EXPECT_EQ(sp.index(111, 95), 0);
  EXPECT_EQ(sp.index(180, 70), 10);
  EXPECT_EQ(sp.index(110, 200), 1);  // the filter below its curve

  EXPECT_EQ(r.capture("no_stop").index(111, 105), 0);
  EXPECT_EQ(levels(r.capture("no_stop"), 1), (Levels{63, 0, 63}));
  EXPECT_EQ(r.capture("filters").index(110, 149), 1);
  EXPECT_EQ(r.capture("filters").index(111, 105), 1);
}

// Objects are taken up and moved at every move of the hand, a fiftieth of a
// second apart, for a minute on each screen: the whole session runs to FIN.
// How fast such a session runs is measured by scripts/benchmark.py.
TEST_F(Chromix, ALongMouseSessionOnEachScreenRunsToItsEnd) {
  Script s;
  s.presentation();
  for (const int screen_y : {100, 180}) {
    s.click(215, screen_y).wait(0.5).click(110, 149);
    for (int i = 0; i < 3000; ++i)
      s.move(320 + static_cast<int>(200 * std::cos(i * 0.02)), 150 + static_cast<int>(70 * std::sin(i * 0.026)))
          .wait(0.02);
    s.click(320, 150).quit();
  }
  s.fin();
  const auto r = run(s);
  EXPECT_EQ(r.events, std::vector<std::string>{"end 0"});
  EXPECT_GT(r.elapsed, 120);
}

}  // namespace
