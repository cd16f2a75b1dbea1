// The layers under chromix: fonts sized to the program's layout, the
// saved-image layout, the drawing operations the screens rely on, and the
// mouse driver's limits and show/hide counter.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <numeric>
#include <sstream>

#include "colour/f_souris.h"
#include "colour/graphics.h"
#include "colour/image_layout.h"
#include "colour/molver_art.h"
#include "colour/stroke_font.h"
#include "runtime/program.h"
#include "tests/test_support.h"

namespace {

using namespace colour;
using namespace colour::gfx;

TEST(ColourFonts, MatchTheSizesTheLayoutIsBuiltOn) {
  Graphics g;
  g.settextstyle(Font::Triplex, 4);
  EXPECT_EQ(g.textheight("SYNTHESE"), 31);
  EXPECT_EQ(g.textwidth("SYNTHESE SOUSTRACTIVE") / 2, 193);
  EXPECT_EQ(g.textwidth("FIN") / 2, 25);
  g.settextstyle(Font::Small, 7);
  EXPECT_EQ(g.textwidth("QUITTER"), 82);
  g.settextstyle(Font::Small, 4);
  EXPECT_EQ(g.textheight("0"), 9);
  g.settextstyle(Font::Small, 5);
  EXPECT_EQ(g.textheight("0"), 12);
  // The word grid of the opening screen puts a letter every 10 pixels.
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_LE(g.textwidth(std::string(1, c)), 11) << c;
}

// Only a regular file of a sensible size is read as a stroked font: a FIFO,
// a device or a folder reads as a missing font (and nothing waits for a
// writer); a file padded beyond the cap is refused.
TEST(ColourFonts, OnlyRegularFilesOfASensibleSizeAreRead) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("stroke-test-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "folder.jhf");
  ASSERT_EQ(::mkfifo((folder / "fifo.jhf").c_str(), 0600), 0);
  std::ifstream system_font("/usr/share/hershey-fonts/rowmans.jhf");
  std::ostringstream padded;
  padded << std::string(2 << 20, '\n') << system_font.rdbuf();
  std::ofstream(folder / "padded.jhf") << padded.str();

  const FaceMetrics metrics{.pixels_per_unit = 1, .height = 9};
  const auto error_for = [&](const fs::path& path) {
    auto loading = std::async(std::launch::async, [&] {
      std::string error;
      return StrokeFace::load(path.string(), metrics, error) ? std::string("loaded") : error;
    });
    if (loading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
      ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));  // lets a blocked reader go
      return std::string("still waiting after 10 s");
    }
    return loading.get();
  };
  for (const auto& path : {folder / "fifo.jhf", fs::path("/dev/null"), folder / "folder.jhf"})
    EXPECT_EQ(error_for(path), "police introuvable : " + path.string() + " (paquet hershey-fonts-data)");
  EXPECT_EQ(error_for(folder / "padded.jhf").rfind("police illisible : " + (folder / "padded.jhf").string(), 0), 0u);
  fs::remove_all(folder);
}

TEST(ColourImages, SizesAndLayoutRoundTrip) {
  EXPECT_EQ(image_size(201, 155), 16126u);
  EXPECT_EQ(image_size(11, 11), 94u);
  EXPECT_EQ(image_size(640, 175), 56006u);

  // Every index, on a width that is not a multiple of 8.
  std::vector<uint8_t> pixels(13 * 3);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 % 16);
  const Image image = encode_image(13, 3, pixels);
  ASSERT_EQ(image.size(), image_size(13, 3));
  EXPECT_EQ(image[0], 12);  // width - 1, little-endian
  EXPECT_EQ(image[2], 2);   // height - 1
  const auto back = decode_image(image);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 13);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->indices, pixels);
  EXPECT_FALSE(decode_image(std::span(image).first(image.size() - 10)));

  // The background halves: 640 x 175 in that layout, drawn in the
  // presentation's blues (2 to 14).
  for (int half = 0; half < 2; ++half) {
    const Image file = encode_image(kMolverWidth, kMolverHeight, molver_half(half));
    EXPECT_EQ(file.size(), 56006u);
    EXPECT_EQ(file[0] | file[1] << 8, 639);
    EXPECT_EQ(file[2] | file[3] << 8, 174);
    for (uint8_t v : molver_half(half)) ASSERT_TRUE(v >= 2 && v <= 14);
  }
}

// What a drawing body saw, read back by the tests.
struct Seen {
  int bar_corners[4]{}, bar_outside[2]{};
  int circle_right = 0, circle_bottom = 0, circle_beyond = 0, flood_inside = 0, flood_outside = 0;
  int pie_box_colours = 0, pie_centre = 0, pie_outside_box = 0;
  int or_pixel = 0, copy_pixel = 0;
  uint8_t index6_red = 0, index8_green = 0;
};
Seen seen;

// Drawing bodies draw as the program's screens do, over the library's state.
struct Primitives : Graphics {
  void draw_primitives();
};

void Primitives::draw_primitives() {
  initgraph();
  setfillstyle(5);
  bar(10, 10, 20, 15);
  seen.bar_corners[0] = getpixel(10, 10);
  seen.bar_corners[1] = getpixel(20, 10);
  seen.bar_corners[2] = getpixel(10, 15);
  seen.bar_corners[3] = getpixel(20, 15);
  seen.bar_outside[0] = getpixel(21, 15);
  seen.bar_outside[1] = getpixel(20, 16);

  // A disc of light: 100 across, 77 up and down, filled up to its outline.
  setcolor(2);
  setfillstyle(2);
  circle(300, 150, 100);
  floodfill(300, 150, 2);
  seen.circle_right = getpixel(400, 150);
  seen.circle_bottom = getpixel(300, 227);
  seen.circle_beyond = getpixel(300, 229);
  seen.flood_inside = getpixel(370, 190);
  seen.flood_outside = getpixel(395, 220);

  // A marker stays inside the 11 x 11 box saved under it.
  setcolor(3);
  setfillstyle(3);
  pieslice(100, 300, 4);
  for (int y = 290; y <= 310; ++y)
    for (int x = 90; x <= 110; ++x) {
      const bool in_box = x >= 95 && x <= 105 && y >= 295 && y <= 305;
      if (getpixel(x, y) == 3) (in_box ? seen.pie_box_colours : seen.pie_outside_box)++;
    }
  seen.pie_centre = getpixel(100, 300);

  // OR combines indices; COPY replaces them.
  Image four;
  setfillstyle(4);
  bar(500, 10, 510, 20);
  getimage(500, 10, 510, 20, four);
  putimage(300, 150, four, PutMode::Or);  // over the disc's 2
  seen.or_pixel = getpixel(305, 155);
  putimage(300, 150, four, PutMode::Copy);
  seen.copy_pixel = getpixel(305, 155);

  // Index 6 shows register 20, index 8 register 56.
  setrgbpalette(20, 40, 0, 0);
  set_index_levels(8, 0, 33, 0);
  seen.index6_red = rt::host().display().palette()[6].r;
  seen.index8_green = rt::host().display().palette()[8].g;
}

TEST(ColourGraphics, DrawsIndicesAsTheScreensExpect) {
  seen = {};
  testing_support::run_body([] { Primitives().draw_primitives(); });
  for (int c : seen.bar_corners) EXPECT_EQ(c, 5);
  for (int c : seen.bar_outside) EXPECT_EQ(c, 0);
  EXPECT_EQ(seen.circle_right, 2);
  EXPECT_EQ(seen.circle_bottom, 2);
  EXPECT_EQ(seen.circle_beyond, 0);
  EXPECT_EQ(seen.flood_inside, 2);
  EXPECT_EQ(seen.flood_outside, 0);
  EXPECT_GT(seen.pie_box_colours, 20);
  EXPECT_EQ(seen.pie_centre, 3);
  EXPECT_EQ(seen.pie_outside_box, 0);
  EXPECT_EQ(seen.or_pixel, 6);
  EXPECT_EQ(seen.copy_pixel, 4);
  EXPECT_EQ(six_bit(seen.index6_red), 40);
  EXPECT_EQ(six_bit(seen.index8_green), 33);
}

// Images taken across an edge of the screen read colour 0 off it, and are
// put back clipped to the screen, in either mode, on any corner.
std::vector<std::string> clipping_faults;

struct Clipping : Graphics {
  void take_and_put_across_the_edges();
};

void Clipping::take_and_put_across_the_edges() {
  initgraph();
  const auto fault = [](std::string what, int x, int y, int got) {
    clipping_faults.push_back(what + " at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(got));
  };
  setfillstyle(9);
  bar(0, 0, 5, 4);
  Image corner;
  getimage(-3, -2, 4, 5, corner);  // 8 x 8, the bar at (3..7, 2..6)
  const auto taken = decode_image(corner);
  if (!taken || taken->width != 8 || taken->height != 8) return fault("size", 0, 0, -1);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const int want = x >= 3 && y >= 2 && y <= 6 ? 9 : 0;
      if (taken->indices[static_cast<size_t>(y * 8 + x)] != want) fault("taken", x, y, want);
    }
  setfillstyle(6);
  bar(620, 340, 639, 349);
  for (const auto& [x, y] : {std::pair{636, 346}, {-5, 346}, {636, -5}, {-5, -5}}) {
    putimage(x, y, corner, PutMode::Or);
    putimage(x, y, corner, PutMode::Copy);
  }
  // Copied last at (636, 346): the image's (0..3, 0..3) shows in the corner.
  for (int y = 346; y < 350; ++y)
    for (int x = 636; x < 640; ++x) {
      const int want = x - 636 >= 3 && y - 346 >= 2 ? 9 : 0;
      if (getpixel(x, y) != want) fault("put", x, y, getpixel(x, y));
    }
  // Ored over the bar's 6 before the copy replaced it: untouched just left of it.
  if (getpixel(635, 349) != 6) fault("beside", 635, 349, getpixel(635, 349));
}

TEST(ColourImages, TakenAndPutAcrossTheEdgesOfTheScreen) {
  clipping_faults.clear();
  testing_support::run_body([] { Clipping().take_and_put_across_the_edges(); });
  EXPECT_EQ(clipping_faults, std::vector<std::string>{});
}

struct Pointer {
  int x, y;
  bool shown;
  bool operator==(const Pointer&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Pointer& p) {
  return out << "(" << p.x << ", " << p.y << (p.shown ? ", shown)" : ", hidden)");
}
std::vector<Pointer> pointers;

struct DriverUse : Souris {
  void note_pointer();
  void poll_until_moved();
  void use_the_driver();
};

void DriverUse::note_pointer() {
  const rt::Display& d = rt::host().display();
  pointers.push_back({SOURIS.x, SOURIS.y, d.pointer_shown});
  EXPECT_EQ(d.pointer_x, SOURIS.x);
  EXPECT_EQ(d.pointer_y, SOURIS.y);
}

// Polls until the hand has moved the pointer.
void DriverUse::poll_until_moved() {
  const SM before = SOURIS;
  do Pos_b_souris();
  while (SOURIS.x == before.x && SOURIS.y == before.y);
}

// The hand stays on (300, 300) for a second, moves by (10, -20), then goes
// to (50, 60).
void DriverUse::use_the_driver() {
  if (!Test_init_souris()) return;
  Pos_b_souris();
  note_pointer();  // hidden after the reset
  Montre_souris();
  Cache_souris();
  Cache_souris();
  Montre_souris();
  note_pointer();  // still hidden: one hide more than shows
  Montre_souris();
  Montre_souris();
  note_pointer();  // shown, and a show too many does not count
  Cache_souris();
  Montre_souris();
  park_pointer(100, 50);
  Pos_b_souris();
  note_pointer();
  Limit_X_souris(250, 200);  // reversed limits are taken in order
  Limit_Y_souris(0, 349);
  Pos_b_souris();
  note_pointer();  // moved into the new range only
  Limit_X_souris(150, 400);
  poll_until_moved();
  note_pointer();  // confined on x, it moves as the hand does; free on y, it goes where the hand is
  free_pointer();
  Pos_b_souris();
  note_pointer();  // freed, it stays until the hand moves
  poll_until_moved();
  note_pointer();  // then it goes where the hand is
}

TEST(ColourMouse, HonoursTheLimitsAndTheShowHideCounter) {
  pointers.clear();
  testing_support::run_body([] { DriverUse().use_the_driver(); },
                            "mouse 300 300\nwait 1\nmouse 310 280\nwait 1\nmouse 50 60\nwait 1\n");
  EXPECT_EQ(pointers, (std::vector<Pointer>{{300, 300, false},
                                            {300, 300, false},
                                            {300, 300, true},
                                            {100, 50, true},
                                            {200, 50, true},
                                            {210, 280, true},
                                            {210, 280, true},
                                            {50, 60, true}}));
  pointers.clear();
  rt::SimRunOptions options;
  options.no_mouse = true;
  testing_support::run_body([] { DriverUse().use_the_driver(); }, "", options);
  EXPECT_TRUE(pointers.empty());
}

}  // namespace
