// The window host's speaker: tones at their frequency and length, cuts,
// replacements, tunes, and clicks that can be heard.
#include "hosts/square_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kRate = 44100;

// What a sequence sounds like: how long until silence, the frequency heard
// (from the sign changes), and the strongest sample.
struct Heard {
  double seconds = 0, hz = 0;
  int peak = 0;
};

// Takes at_most seconds of samples out of the wave, so a second call hears what follows. The
// length runs to the last non-zero sample, pauses inside included. A full cycle changes sign
// twice: 440 Hz for 0.5 s gives about 440 changes, and 440 / 2 / 0.5 is 440 Hz.
Heard listen(rt::SquareWave& wave, double at_most = 2.0) {
  std::vector<int16_t> samples(static_cast<size_t>(at_most * kRate));
  wave.fill(samples.data(), static_cast<int>(samples.size()));
  Heard h;
  size_t last = 0;
  int changes = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] == 0) continue;
    last = i + 1;
    h.peak = std::max(h.peak, std::abs(static_cast<int>(samples[i])));
    if (i > 0 && samples[i - 1] != 0 && (samples[i] > 0) != (samples[i - 1] > 0)) ++changes;
  }
  h.seconds = static_cast<double>(last) / kRate;
  if (h.seconds > 0) h.hz = changes / 2.0 / h.seconds;
  return h;
}

TEST(SquareWave, EveryToneAtItsFrequencyAndLength) {
  struct Case {
    double hz, seconds;
  };
  for (const Case c : {Case{440, 0.5}, {1500, 50 / 18.2 / 10}, {100, 1.0}, {7000, 0.2}}) {
    rt::SquareWave wave(kRate);
    wave.play({{c.hz, c.seconds}});
    const Heard h = listen(wave);
    EXPECT_NEAR(h.seconds, c.seconds, 0.001) << c.hz;
    // One sign change more or less moves the result by 0.5 / seconds, so the second term allows
    // for four; at 440 Hz and 0.5 s the margin is 8.8 + 4 = 12.8 Hz.
    EXPECT_NEAR(h.hz, c.hz, c.hz * 0.02 + 2 / c.seconds) << c.hz;
    EXPECT_EQ(h.peak, rt::SquareWave::kLevel);
  }
}

TEST(SquareWave, ATenthOfATickIsAClickThatCanBeHeard) {
  const double tenth_tick = 0.1 / 18.2;  // 5.5 ms
  rt::SquareWave wave(kRate);
  wave.play({{1000, tenth_tick}});
  const Heard h = listen(wave);
  EXPECT_NEAR(h.seconds, rt::SquareWave::kClickSeconds, 0.001);
  EXPECT_EQ(h.peak, rt::SquareWave::kClickLevel);

  // Cut at once: the click still sounds whole.
  wave.play({{1000, tenth_tick}});
  std::vector<int16_t> first(44);  // 1 ms
  wave.fill(first.data(), 44);
  wave.play({});
  // The millisecond taken before the cut is added back, since listen hears only the rest.
  EXPECT_NEAR(listen(wave).seconds + 0.001, rt::SquareWave::kClickSeconds, 0.001);
}

TEST(SquareWave, ACutStopsAToneAndANewToneReplacesIt) {
  rt::SquareWave wave(kRate);
  wave.play({{440, 5}});
  std::vector<int16_t> some(kRate / 10);
  wave.fill(some.data(), static_cast<int>(some.size()));
  wave.play({});
  // Unlike a click, a long tone has no tail after a cut: a single non-zero sample would fail here.
  EXPECT_EQ(listen(wave).seconds, 0);
  EXPECT_FALSE(wave.sounding());

  wave.play({{440, 5}});
  wave.fill(some.data(), static_cast<int>(some.size()));
  // Were this queued behind the first tone, listen would hear 440 Hz to the end of its 2 s instead
  // of 0.25 s of 880 Hz.
  wave.play({{880, 0.25}});
  const Heard h = listen(wave);
  EXPECT_NEAR(h.seconds, 0.25, 0.001);
  EXPECT_NEAR(h.hz, 880, 20);
}

TEST(SquareWave, ATunePlaysItsNotesAndPausesInOrder) {
  rt::SquareWave wave(kRate);
  wave.play({{262, 0.1}, {0, 0.05}, {523, 0.1}});
  std::vector<int16_t> samples(static_cast<size_t>(0.3 * kRate));
  wave.fill(samples.data(), static_cast<int>(samples.size()));
  // The notes fill 0 to 0.1 s and 0.15 to 0.25 s, so the probes fall inside them, in the pause and
  // after the end.
  auto sounding = [&](double t) { return samples[static_cast<size_t>(t * kRate)] != 0; };
  EXPECT_TRUE(sounding(0.05));
  EXPECT_FALSE(sounding(0.11));
  EXPECT_FALSE(sounding(0.14));
  EXPECT_TRUE(sounding(0.2));
  EXPECT_FALSE(sounding(0.26));
}

}  // namespace
