// The wave engine's tables, their fills at their edges, and the run-time's
// data list and frame wait that the engine relies on.
#include "wave_engine/wave_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

using testing_support::has_error;
using testing_support::run_body;
using wave::DisplacementTable;
using wave::Medium;

// Entries first..last of a table, for comparing runs of values.
std::vector<float> entries(const DisplacementTable& t, int first, int last) {
  std::vector<float> out;
  for (int i = first; i <= last; ++i) out.push_back(t(static_cast<float>(i)));
  return out;
}

bool all_equal(const DisplacementTable& t, int first, int last, float value) {
  for (int i = first; i <= last; ++i)
    if (t(static_cast<float>(i)) != value) return false;
  return true;
}

TEST(WaveTables, RopePulseAtItsEdges) {
  DisplacementTable t(1600);
  sim::DataList list = wave::rope_pulse_list();
  wave::fill_pulse(t, Medium::Rope, 700, 1580, list);
  EXPECT_TRUE(all_equal(t, 0, 700, 70));
  EXPECT_TRUE(all_equal(t, 881, 1580, 70));
  EXPECT_TRUE(all_equal(t, 742, 759, 45));  // the crest
  EXPECT_EQ(t(741), 46);
  EXPECT_EQ(t(760), 46);
  // The sine ends on 49 at 770 and the list takes over with 49, 49, 50.
  EXPECT_EQ(entries(t, 770, 773), (std::vector<float>{49, 49, 49, 50}));
  EXPECT_EQ(t(877), 69);                     // the last value below rest: list position 107
  EXPECT_TRUE(all_equal(t, 1581, 1600, 0));  // never written

  // A second fill restarts the list: the same table again.
  const auto before = entries(t, 0, 1600);
  wave::fill_pulse(t, Medium::Rope, 700, 1580, list);
  EXPECT_EQ(entries(t, 0, 1600), before);
}

TEST(WaveTables, SpringPulseIsSeventyLessTheRopeButForTwoEntries) {
  DisplacementTable rope(1600), spring(1600);
  sim::DataList rope_list = wave::rope_pulse_list(), spring_list = wave::spring_pulse_list();
  wave::fill_pulse(rope, Medium::Rope, 700, 1580, rope_list);
  wave::fill_pulse(spring, Medium::Spring, 700, 1580, spring_list);
  for (int i = 0; i <= 1580; ++i) {
    const float index = static_cast<float>(i);
    const float extra = i == 855 || i == 856 ? 1 : 0;
    EXPECT_EQ(spring(index), 70 - rope(index) + extra) << i;
  }
}

TEST(WaveTables, WavesFloorOnARopeAndRoundOnASpring) {
  DisplacementTable rope(3100), spring(3100);
  wave::fill_wave(rope, Medium::Rope);
  wave::fill_wave(spring, Medium::Spring);
  // 15·sin(6.28·30/200) = 12.13: floored on the rope, rounded on the spring.
  EXPECT_EQ(rope(30), 52);
  EXPECT_EQ(spring(30), -12);
  // 15·sin(6.28·170/200) = -12.14: -13 floored on the rope, 12 for the
  // spring's rounded -15·sin.
  EXPECT_EQ(rope(170), 27);
  EXPECT_EQ(spring(170), 12);
  // The last entry of the wave, then rest, then nothing written.
  EXPECT_EQ(rope(2200), 39);
  EXPECT_TRUE(all_equal(rope, 2201, 2850, 40));
  EXPECT_TRUE(all_equal(spring, 2201, 2850, 0));
  EXPECT_TRUE(all_equal(rope, 2851, 3100, 0));
}

TEST(WaveTables, SourceMotionIsTheMediumsPulseAt700OrItsWave) {
  for (const Medium medium : {Medium::Rope, Medium::Spring}) {
    DisplacementTable pulse(1600), signal(1600), wave_fill(3100), wave_motion(3100);
    sim::DataList list = medium == Medium::Rope ? wave::rope_pulse_list() : wave::spring_pulse_list();
    wave::fill_pulse(pulse, medium, 700, 1580, list);
    wave::fill_source_motion(signal, medium, true);
    EXPECT_EQ(entries(signal, 0, 1600), entries(pulse, 0, 1600));
    wave::fill_wave(wave_fill, medium);
    wave::fill_source_motion(wave_motion, medium, false);
    EXPECT_EQ(entries(wave_motion, 0, 3100), entries(wave_fill, 0, 3100));
  }
}

TEST(WaveTables, ChosenWaveAndGeneralSine) {
  DisplacementTable rope(3000), spring(3000);
  wave::fill_chosen_wave(rope, Medium::Rope, 25, 100);
  wave::fill_chosen_wave(spring, Medium::Spring, 10, 100);
  EXPECT_EQ(rope(0), 100);
  EXPECT_EQ(rope(25), 124);  // 25·sin(1.57) = 24.99998
  EXPECT_EQ(rope(75), 75);   // floor(-24.99...) = -25
  EXPECT_EQ(spring(75), -10);
  EXPECT_EQ(rope(3000), 100 + std::floor(25 * std::sin(6.28f * 3000 / 100)));

  // A phase and a sign, as the Doppler strips use them: R − floor(A sin(6.28 i / L + φ)).
  const wave::Sine s{.rest = 40, .amplitude = 15, .wavelength = 280, .phase = 0.3f, .sign = -1};
  EXPECT_EQ(wave::sine_entry(s, 0), 40 - std::floor(15 * std::sin(0.3f)));
}

TEST(WaveTables, RealIndicesRoundToNearestAndOutsideIndicesStop) {
  const auto r = run_body([] {
    DisplacementTable t(10);
    wave::fill_entries(t, 0, 10, [](float i) { return i; });
    sim::print_at(1, 1, t(2.4f), t(2.5f), t(-0.4f), t(10.4f));
    t(10.5f);
  });
  EXPECT_TRUE(testing_support::has_text(r.screen, 1, 1, " 2  3  0  10 "));
  ASSERT_TRUE(has_error(r));
  EXPECT_TRUE(r.has_event("error Indice hors limites: 11 (0 à 10)"));
}

TEST(DataList, ReadsInOrderRestoresAndStopsPastItsEnd) {
  const auto r = run_body([] {
    const int first[] = {1, 2}, second[] = {3};
    sim::DataList list({std::span<const int>(first), std::span<const int>(second)});
    const int a = list.read_data_integer(), b = list.read_data_integer(), c = list.read_data_integer();
    list.restore_data();
    sim::print_at(1, 1, a, b, c, list.read_data_integer());
    list.read_data_integer();
    list.read_data_integer();
    list.read_data_integer();
  });
  EXPECT_TRUE(testing_support::has_text(r.screen, 1, 1, " 1  2  3  1 "));
  EXPECT_TRUE(r.has_event("error Plus de données à lire"));
}

TEST(ResetVariables, NumbersTablesAndTextsStartAfresh) {
  struct State {
    float x = 0;
    sim::Table<float> table{3};
    std::string text;
  } s;
  s.x = 5;
  s.table[2] = 7;
  s.text = "M";
  sim::reset_variables(s);
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.table[2], 0);
  EXPECT_EQ(s.table.last_index(), 3);
  EXPECT_TRUE(s.text.empty());
}

TEST(WavePasses, CountsFromFirstDownToTheLastAtOrAboveTheEnd) {
  struct Case {
    wave::Passes passes;
    int count;
    float shift_b;
  };
  const Case cases[] = {
      {{.first = 900, .last = 150, .step = 10}, 76, -5},
      {{.first = 2200, .last = 1010, .step = 10}, 120, -5},
      {{.first = 2400, .last = 10, .step = 5}, 479, -2.5f},
      {{.first = 2400, .last = 2400 - 100 * 12, .step = 12}, 101, -6},
      {{.first = 705, .last = 15, .step = 5, .frame_b_shift = -5}, 139, -5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.passes.count(), c.count) << c.passes.first;
    EXPECT_EQ(c.passes.shift_b(), c.shift_b) << c.passes.first;
  }
}

TEST(WavePasses, FrameWaitTakesTheScenesPeriod) {
  const auto r = run_body(
      [] {
        sim::wait_frame(0.5);
        const double start = rt::host().time_of_day();
        for (int i = 0; i < 4; ++i) sim::wait_frame(0.5);
        sim::print_at(1, 1, static_cast<float>(rt::host().time_of_day() - start));
      },
      "wait 5\n");
  EXPECT_TRUE(testing_support::has_text(r.screen, 1, 1, " 2 "));
}

// A scene paced on the clock: each frame ends the period after its start,
// in whole ticks (0.2 s is four ticks of 1/18.2 s).
TEST(WavePasses, PacedScenesWaitFromEachFramesStart) {
  const auto r = run_body(
      [] {
        const DisplacementTable table(100);
        const wave::Scene scene{.passes = {.first = 30, .last = 10, .step = 10},
                                .table = &table,
                                .strip = {.last_x = 3},
                                .stop = {},
                                .paced_period = 0.2f};
        const long start = sim::clock_ticks();
        wave::run_passes(scene);
        const long ticks = sim::clock_ticks() - start;
        wave::select_page(wave::Page::Still);
        sim::print_at(1, 1, static_cast<float>(ticks));
      },
      "wait 5\n");
  EXPECT_TRUE(testing_support::has_text(r.screen, 1, 1, " 24 "));  // six frames of four ticks
}

// A rope signal scene with the model values, run by the engine's loop: the
// still page and its key, a pause on the still page, and the end.
void signal_scene() {
  DisplacementTable table(1600);
  sim::DataList list = wave::rope_pulse_list();
  wave::fill_pulse(table, Medium::Rope, 700, 1580, list);
  sim::set_colors(7);
  int frames = 0;
  const wave::Scene scene{
      .passes = {.first = 900, .last = 150, .step = 10},
      .table = &table,
      .strip = {.wipe_a = tk::Rect{0, 40, 550, 72}, .wipe_b = tk::Rect{0, 25, 550, 72}},
      .markers = {{258, 12, 258, 253}, {1, 2, 4, 1}},
      .graphs = wave::two_graph_layout(),
      .samples = {.pairs = {{181, 0, -5, 2}, {481, 254, 251, 12}}, .offset = 90},
      .extra_samples = [&](float) { ++frames; },
      .still_picture = [] { wave::draw_medium_at_rest({}, 70); },
  };
  wave::run_scene(scene);
  wave::select_page(wave::Page::Still);
  sim::print_at(3, 1, frames);
}

TEST(WaveScene, StillPagePauseAndTheWholeRun) {
  // 152 frames of 0.03 s; the pause comes after some 40 frames.
  const auto r = run_body(signal_scene,
                          "wait 0.1\nshot still.png\nkey Space\nwait 1.2\nkey a\nwait 0.2\nshot pause.png\n"
                          "text pause.txt\nkey Space\nwait 6\n");
  const auto& still = r.capture("still.png");
  EXPECT_EQ(still.index(0, 70), 7);
  EXPECT_EQ(still.index(549, 70), 7);
  EXPECT_EQ(still.index(550, 70), 0);
  EXPECT_TRUE(testing_support::has_text(r.capture("pause.txt"), 2, 15, "Appuyer sur une touche  pour relancer"));
  EXPECT_EQ(r.capture("pause.png").index(3, 70), 7);  // the rope at rest, not the frozen frame
  EXPECT_TRUE(testing_support::has_text(r.screen, 3, 1, " 152 "));
  EXPECT_FALSE(has_error(r));
}

}  // namespace
