// When the window host shows the picture, and how it scales it: the policy
// runs here on the headless host with a fake display clock (its virtual
// time), so every picture it would show can be checked.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "hosts/collection.h"
#include "hosts/presentation_policy.h"
#include "hosts/sharp_scaler.h"
#include "hosts/shown_picture.h"
#include "runtime/sim.h"
#include "tests/test_support.h"
#include "toolkit/animation.h"

namespace {

using testing_support::count_colour;

// The headless host, showing the picture as the window host would: at each
// poll and through each wait, when the policy says so.
class PresentingHost : public rt::HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;

  void poll() override {
    HeadlessHost::poll();
    offer(poll_kind());
  }
  void wait(double seconds) override {
    offer(rt::PollKind::Wait);
    for (double left = seconds; left > 0; left -= kSlice) {
      HeadlessHost::wait(std::min(left, kSlice));
      offer(rt::PollKind::Wait);
    }
  }

  std::vector<rt::Capture> shown;

 private:
  static constexpr double kSlice = 0.005;
  void offer(rt::PollKind kind) {
    if (!policy_.at_poll(kind, display().generation(), elapsed())) return;
    shown.push_back(capture());
    policy_.presented(display().generation(), elapsed());
  }
  rt::PresentationPolicy policy_{1.0 / 60.0};
};

std::vector<rt::Capture> shown_by(void (*body)(), std::string_view script) {
  const rt::ProgramInfo programs[] = {{"test", body}};
  PresentingHost host(rt::parse_script(script), {});
  rt::run_chain(host, programs, "test");
  return host.shown;
}

// A frame loop that reads the keys and the clock between the erase and the
// redraw of its figure, as the satellite's does.
void erase_poll_redraw() {
  sim::set_screen(9);
  tk::FramePacer pacer;
  for (int i = 0; i < 40; ++i) {
    pacer.start();
    sim::draw_circle(100 + 10 * i, 100, 6, 14);
    sim::fill_region(100 + 10 * i, 100, 14);
    pacer.wait(0.05f);
    sim::draw_circle(100 + 10 * i, 100, 6, 0);
    sim::fill_region(100 + 10 * i, 100, 0);
    sim::read_key();
    sim::clock_seconds();
  }
}

TEST(Presentation, NoFrameIsShownBetweenAnEraseAndTheRedraw) {
  const auto shown = shown_by(erase_poll_redraw, "wait 3\n");
  // Every frame of the loop was shown, and each showed its disc.
  EXPECT_GE(shown.size(), 30u);
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_GT(count_colour(shown[i], 0, 80, 639, 120, 14), 60) << "picture " << i;
}

// Frames drawn on the hidden page of the 640 x 200 mode, then shown by a
// flip: the page just hidden is cleared and drawn while keys are polled.
void page_flips() {
  sim::set_screen(8);
  for (int i = 0; i < 60; ++i) {
    const int hidden = (i + 1) % 2;
    sim::set_screen(8, hidden, i % 2);
    sim::clear_screen();
    sim::read_key();
    sim::fill_box(10 * i, 50, 10 * i + 40, 90, 14);
    sim::read_key();
    sim::set_screen(8, i % 2, hidden);  // the flip
    sim::read_key();
    sim::wait_frame();
  }
}

TEST(Presentation, APageFlipShowsTheFlippedPageWhole) {
  const auto shown = shown_by(page_flips, "wait 4\n");
  EXPECT_GE(shown.size(), 40u);
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i].height != 200) continue;
    EXPECT_EQ(count_colour(shown[i], 0, 50, 639, 90, 14), 41 * 41) << "picture " << i;
  }
}

// A loop that draws and reads a key, and never waits.
void never_waits() {
  sim::set_screen(9);
  for (int i = 0; i < 3000; ++i) {
    sim::print_at(5, 5, "Tour", i);
    sim::read_key();
  }
}

TEST(Presentation, AProgramThatNeverWaitsIsStillShown) {
  const auto shown = shown_by(never_waits, "wait 4\n");
  EXPECT_GE(shown.size(), 8u);  // 3 virtual seconds, a picture every quarter of a second
}

// A menu drawn, then keys polled: it is shown once the program has polled
// a few times with nothing typed, and shown again after a key redraws it.
void menu_then_keys() {
  sim::set_screen(9);
  sim::print_at(5, 5, "Menu");
  for (int answered = 0; answered < 2;) {
    if (sim::read_key().empty()) continue;
    sim::print_at(7, 5, answered == 0 ? "Un" : "Deux");
    ++answered;
  }
}

TEST(Presentation, AWaitingMenuIsShownAndRedrawnAfterAKey) {
  const auto shown = shown_by(menu_then_keys, "wait 0.5\nkey x\nwait 0.5\nkey y\nwait 0.5\n");
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.front().text_row(5).substr(4, 4), "Menu");
  EXPECT_EQ(shown[1].text_row(7).substr(4, 2), "Un");
}

// KINET5's orbit, its satellite erased, polled for, then drawn again.
TEST(Presentation, EveryPictureOfTheOrbitShowsTheSatellite) {
  const rt::ProgramInfo* kinet5 = nullptr;
  for (const auto& p : rt::collection())
    if (p.name == "kinet5") {
      kinet5 = &p;
    }
  ASSERT_NE(kinet5, nullptr);
  PresentingHost host(rt::parse_script("key 2\nwait 0.1\nkey Enter\nwait 0.1\nkey n\nwait 0.2\nkey Space\nwait 4\n"),
                      {});
  rt::run_chain(host, {kinet5, 1}, "kinet5");
  int orbit_pictures = 0;
  for (const auto& picture : host.shown) {
    if (picture.text_row(1).find("A: pour arrêter") == std::string::npos) continue;
    ++orbit_pictures;
    EXPECT_GE(count_colour(picture, 0, 20, 460, 300, 14), 15) << "orbit picture " << orbit_pictures;
  }
  EXPECT_GE(orbit_pictures, 40);
}

// ---- Scaling ----------------------------------------------------------------

TEST(Scaling, ThePictureIsTheLargestCentred4By3Rectangle) {
  struct Case {
    int window_width, window_height;
    rt::PixelRect picture;
  };
  const Case cases[] = {
      {960, 720, {0, 0, 960, 720}},      // the window's own size
      {1280, 1024, {0, 32, 1280, 960}},  // a 5:4 screen: bands above and below
      {1920, 1080, {240, 0, 1440, 1080}},
      {1000, 600, {100, 0, 800, 600}},
      {641, 481, {0, 0, 641, 481}},  // 480.75 rows rounds up
      {300, 1000, {0, 387, 300, 225}},
      {1, 1, {0, 0, 1, 1}},
      {0, 480, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::letterbox(c.window_width, c.window_height), c.picture) << c.window_width << " x " << c.window_height;
}

// Each source pixel covers output/source device pixels, give or take the
// one device pixel its edges are blended over.
TEST(Scaling, EverySourcePixelHasTheSameSizeWithinOneDevicePixel) {
  for (const auto& [source, output] :
       {std::pair{640, 960}, {350, 720}, {640, 1280}, {350, 960}, {350, 1080}, {640, 641}, {640, 1439}, {640, 500}}) {
    const rt::AxisTaps taps(source, output);
    ASSERT_EQ(taps.output_size(), output);
    std::vector<int> coverage(static_cast<size_t>(source), 0);  // in 256ths of a device pixel
    std::vector<int> first(static_cast<size_t>(source), output), last(static_cast<size_t>(source), -1);
    for (int o = 0; o < output; ++o) {
      int sum = 0;
      for (const auto* t = taps.begin(o); t != taps.end(o); ++t) {
        sum += t->weight;
        coverage[static_cast<size_t>(t->source)] += t->weight;
        if (t->weight > 0) {
          first[static_cast<size_t>(t->source)] = std::min(first[static_cast<size_t>(t->source)], o);
          last[static_cast<size_t>(t->source)] = o;
        }
      }
      ASSERT_EQ(sum, 256) << "a flat colour stays flat, output " << o;
    }
    const double size = 256.0 * output / source;
    for (int s = 0; s < source; ++s) {
      EXPECT_NEAR(coverage[static_cast<size_t>(s)], size, 256.0 / 2 + 4) << source << " to " << output << ", " << s;
      if (output >= source) {
        EXPECT_LE(last[static_cast<size_t>(s)] - first[static_cast<size_t>(s)] + 1,
                  static_cast<int>(std::ceil(static_cast<double>(output) / source)) + 1);
      }
    }
  }
}

TEST(Scaling, OnlyThePartOfTheWindowAChangeReachesIsRedrawn) {
  rt::SharpScaler scaler;
  scaler.resize(640, 350, 960, 720);
  std::vector<uint8_t> rgb(640 * 350 * 3, 0), out(960 * 720 * 4, 0);
  for (int x = 100; x < 102; ++x) std::fill_n(&rgb[(50 * 640 + x) * 3], 3, 255);  // two white pixels
  const rt::PixelRect area = scaler.scale(rgb.data(), {100, 50, 2, 1}, out.data(), 960 * 4, {});
  EXPECT_EQ(area, (rt::PixelRect{150, 102, 3, 3}));
  auto at = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(out.data())[y * 960 + x]; };
  EXPECT_EQ(at(151, 103), 0xFFFFFFu);  // wholly inside the two pixels
  EXPECT_EQ(at(149, 103), 0u);         // outside: untouched
  EXPECT_NE(at(151, 102), 0u);         // the top edge, blended
  EXPECT_NE(at(151, 102), 0xFFFFFFu);
}

// Each output pixel is the source weighed across and down, rounded once:
// (Σ row weight · Σ column weight · channel + 32768) / 65536, whatever the
// sizes and wherever the pixel's channels stand.
TEST(Scaling, EachPixelIsTheWeightedSumOfItsSourcePixelsRoundedOnce) {
  struct Case {
    int source_width, source_height, width, height;
    rt::PixelLayout layout;
  };
  const Case cases[] = {
      {640, 350, 960, 720, {16, 8, 0}},  {640, 350, 1280, 960, {0, 8, 16}}, {640, 350, 1440, 1080, {24, 16, 8}},
      {640, 350, 641, 481, {16, 8, 0}},  {640, 480, 500, 375, {16, 8, 0}},  // smaller than the source
      {320, 200, 900, 700, {20, 10, 0}},                                    // channels of ten bits
  };
  std::mt19937 random(17);
  for (const auto& c : cases) {
    std::vector<uint8_t> rgb(static_cast<size_t>(c.source_width * c.source_height * 3));
    for (auto& v : rgb) v = random() % 3 == 0 ? static_cast<uint8_t>(random()) : (random() % 2 ? 255 : 0);
    rt::SharpScaler scaler;
    scaler.resize(c.source_width, c.source_height, c.width, c.height);
    std::vector<uint32_t> out(static_cast<size_t>(c.width * c.height));
    scaler.scale(rgb.data(), {0, 0, c.source_width, c.source_height}, reinterpret_cast<uint8_t*>(out.data()),
                 c.width * 4, c.layout);
    const int shifts[3] = {c.layout.red_shift, c.layout.green_shift, c.layout.blue_shift};
    int wrong = 0;
    for (int oy = 0; oy < c.height; ++oy)
      for (int ox = 0; ox < c.width; ++ox) {
        uint32_t expected = 0;
        for (int channel = 0; channel < 3; ++channel) {
          uint32_t sum = 0;
          for (const auto* ty = scaler.rows().begin(oy); ty != scaler.rows().end(oy); ++ty)
            for (const auto* tx = scaler.columns().begin(ox); tx != scaler.columns().end(ox); ++tx)
              sum += static_cast<uint32_t>(ty->weight * tx->weight) *
                     rgb[static_cast<size_t>((ty->source * c.source_width + tx->source) * 3 + channel)];
          expected |= (sum + 32768) >> 16 << shifts[channel];
        }
        if (out[static_cast<size_t>(oy * c.width + ox)] != expected && ++wrong <= 3)
          ADD_FAILURE() << c.source_width << " x " << c.source_height << " to " << c.width << " x " << c.height
                        << ", pixel " << ox << ", " << oy;
      }
  }
}

// What the window shows after the changed bands alone are scaled is what a
// whole redraw shows: a diagonal, far-apart spots (two in one row) and the
// pointer moved.
TEST(Scaling, ABandedRedrawGivesThePixelsOfAWholeRedraw) {
  rt::Display display;
  for (int i = 0; i < 16; ++i) display.set_palette_entry(i, rt::ega_colour(rt::ega_default_attribute(i)));
  uint8_t* page = display.page(0);
  std::mt19937 random(5);
  for (int i = 0; i < 640 * 350; ++i) page[i] = static_cast<uint8_t>(random() % 16);
  display.pointer_shown = true;
  display.pointer_x = 300;
  display.pointer_y = 100;
  rt::ShownPicture shown;
  rt::SharpScaler scaler;
  scaler.resize(640, 350, 1280, 960);
  const int pitch = 1280 * 4;
  std::vector<uint8_t> banded(static_cast<size_t>(pitch * 960)), whole(banded.size());
  for (const auto& band : shown.update(display)) scaler.scale(shown.rgb().data(), band, banded.data(), pitch, {});

  for (int y = 40; y < 200; ++y) page[y * 640 + y + 100] = 15, page[y * 640 + y + 101] = 14;  // a diagonal
  page[10 * 640 + 5] = 1;
  page[10 * 640 + 600] = 3;
  page[340 * 640 + 630] = 2;
  display.pointer_x = 320;
  display.pointer_y = 110;
  const auto& bands = shown.update(display);
  long area = 0;
  for (const auto& band : bands) {
    scaler.scale(shown.rgb().data(), band, banded.data(), pitch, {});
    area += static_cast<long>(band.width) * band.height;
  }
  EXPECT_GT(bands.size(), 4u);
  EXPECT_LT(area, 640 * 350 / 10);  // far less than the rectangle around the changes

  rt::ShownPicture fresh;
  fresh.update(display);
  scaler.scale(fresh.rgb().data(), {0, 0, 640, 350}, whole.data(), pitch, {});
  EXPECT_TRUE(banded == whole);
}

}  // namespace
