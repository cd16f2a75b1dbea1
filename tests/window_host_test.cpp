// The window host, started on SDL's offscreen or dummy video driver: a key
// event pushed into its queue reaches the program, and the frame it showed
// is the program's picture.
#include "hosts/window_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "hosts/collection.h"

namespace {

TEST(WindowHost, ShowsTheMenuAndTakesAKey) {
  rt::WindowHost host("kinet");
  SDL_Event key{};
  key.type = SDL_TEXTINPUT;
  std::snprintf(key.text.text, sizeof key.text.text, "6");
  ASSERT_EQ(SDL_PushEvent(&key), 1);
  EXPECT_EQ(rt::run_chain(host, rt::collection(), "kinet"), 0);

  ASSERT_EQ(host.last_frame_width(), 640);
  ASSERT_EQ(host.last_frame_height(), 350);
  const rt::PixelRect picture = host.picture_rect();
  EXPECT_EQ(picture.width * 3, picture.height * 4);  // shown at 4:3
  auto rgb = [&](int x, int y) {
    const auto* p = &host.last_frame()[static_cast<size_t>((y * 640 + x) * 3)];
    return rt::Rgb{p[0], p[1], p[2]};
  };
  EXPECT_EQ(rgb(160, 70), rt::ega_colour(4));  // the red title band
  EXPECT_EQ(rgb(5, 5), rt::ega_colour(10));    // the green background
}

// A held key repeats far faster than a program reads: what is typed ahead is
// kept in order up to the keyboard buffer's size, the rest dropped.
TEST(WindowHost, KeepsFifteenKeysTypedAhead) {
  rt::WindowHost host("kinet");
  for (char c : std::string("abcdefghijklmnopqrst")) {
    SDL_Event key{};
    key.type = SDL_TEXTINPUT;
    key.text.text[0] = c;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
  }
  host.poll();
  std::string read;
  while (const auto k = host.next_key()) read += *k;
  EXPECT_EQ(read, "abcdefghijklmno");
}

}  // namespace
