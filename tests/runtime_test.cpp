// The simulation run-time, driven as a program on the headless host.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/console_font.h"
#include "runtime/cp437.h"
#include "runtime/music.h"
#include "runtime/number_format.h"
#include "runtime/sim.h"
#include "tests/test_support.h"

using testing_support::has_text;
using testing_support::run_body;

namespace {

// Each expected text begins with a minus sign or a blank in its place and ends with a blank. No
// zero stands before the point, and digits are rounded to at most seven: 99.9899979 prints as
// 99.99. The seven digits of 1234567 still print in full, while 1e7 would need eight and turns to
// an exponent. Negative zero loses its sign.
TEST(NumberFormat, SignDigitsAndTrailingBlank) {
  const struct {
    float value;
    const char* printed;
  } cases[] = {
      {0.05f, " .05 "},
      {-0.5f, "-.5 "},
      {99.9899979f, " 99.99 "},
      {6.5999999f, " 6.6 "},
      {10.0000002f, " 10 "},
      {-0.0f, " 0 "},
      {0.0f, " 0 "},
      {-13.8f, "-13.8 "},
      {80687.0f, " 80687 "},
      {2.8399999f, " 2.84 "},
      {1234567.0f, " 1234567 "},
      {1e7f, " 1E+07 "},
      {-448.37f / 10, "-44.837 "},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::format_number(c.value), c.printed) << c.value;
}

TEST(Text, PrintsItemsBackToBackAndMovesToTheNextLine) {
  const auto r = run_body([] {
    sim::set_screen(9);
    sim::set_colors(1, 10);
    sim::fill_box(0, 0, 100, 50, 4);
    sim::print_at(2, 2, "A");
    // The number brings its own blanks: "ab" followed by " 5 " makes "ab 5 " with nothing put
    // between the items. The end of the call also ends the line, which is why the next print lands
    // on row 4, column 1.
    sim::print_at(3, 10, "ab", 5);
    sim::print("é°½²Θε∞µ");
  });
  EXPECT_TRUE(has_text(r.screen, 3, 10, "ab 5 "));
  EXPECT_TRUE(has_text(r.screen, 4, 1, "é°½²Θε∞µ"));
  // The cell of "A" is painted whole: glyph pixels in colour 1 on colour 0,
  // while the band around it keeps colour 4.
  int glyph = 0;
  // Cells are 8 by 14 here, so row 2, column 2 covers x 8 to 15 and y 14 to 27.
  for (int y = 14; y <= 27; ++y)
    for (int x = 8; x <= 15; ++x) {
      const int c = r.screen.index(x, y);
      EXPECT_TRUE(c == 0 || c == 1);
      glyph += c == 1;
    }
  // Without this count a cell painted entirely in colour 0 would pass the loop above.
  EXPECT_GT(glyph, 10);
  // This point is level with text row 3 (y 28 to 41) but left of column 10, which starts at x =
  // 72, so the box must still show there.
  EXPECT_EQ(r.screen.index(50, 40), 4);
  // Background display colour 10 shows through colour 0.
  EXPECT_EQ(r.screen.palette[0], rt::ega_colour(10));
}

TEST(Text, ACharacterWithoutACodeStopsTheProgram) {
  const auto r = run_body([] { sim::print_at(1, 1, "€"); });
  EXPECT_TRUE(testing_support::has_error(r));
  EXPECT_EQ(r.status, 2);
}

TEST(Screen, SameModeKeepsPagesAndAChangeClearsThem) {
  // A lambda without captures can still use static locals; the body hands its two readings to the
  // checks through them.
  static int kept, cleared;
  run_body([] {
    sim::set_screen(9);
    sim::plot_point(10, 10, 4);
    sim::set_screen(9);
    kept = sim::pixel_at(10, 10);
    // Mode 8 in between makes the return to mode 9 a real change; the repeated call above is not
    // one and must leave the point alone.
    sim::set_screen(8);
    sim::set_screen(9);
    cleared = sim::pixel_at(10, 10);
  });
  EXPECT_EQ(kept, 4);
  EXPECT_EQ(cleared, 0);
}

TEST(Drawing, BoxesTakeCornersInEitherOrderAndStylesStartAtTheFirstPixel) {
  const auto r = run_body([] {
    sim::set_screen(9);
    // The lower right corner comes first; the outline must still run from (10, 20) to (30, 40),
    // with its inside left empty.
    sim::draw_box(30, 40, 10, 20, 2);
    // 0xCCCC is 1100 1100 1100 1100 in binary. Its highest bit belongs to the first pixel, which
    // gives two pixels drawn, two skipped, and so on from x = 100.
    sim::draw_line(100, 100, 107, 100, 3, sim::Shape::Line, 0xCCCC);
    // Coordinates go to the nearest pixel: 200.4 becomes 200 and 20.6 becomes 21.
    sim::plot_point(200.4f, 20.6f, 5);
  });
  EXPECT_EQ(r.screen.index(10, 20), 2);
  EXPECT_EQ(r.screen.index(30, 40), 2);
  EXPECT_EQ(r.screen.index(20, 30), 0);
  const int expected[] = {3, 3, 0, 0, 3, 3, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(r.screen.index(100 + i, 100), expected[i]) << i;
  EXPECT_EQ(r.screen.index(200, 21), 5);
}

TEST(Drawing, FillStaysInsideItsBorderAndObeysTheViewport) {
  const auto r = run_body([] {
    sim::set_screen(9);
    sim::fill_box(95, 95, 105, 105, 6);  // other colours inside are overwritten
    sim::draw_circle(100, 100, 30, 2);
    sim::fill_region(100, 100, 2);  // border omitted: the fill colour
    sim::draw_circle(300, 100, 20, 3);
    sim::fill_region(300 + 20, 100, 5, 3);  // a seed on the border does nothing
    sim::set_viewport(400, 50, 450, 150);
    // The seed is in screen coordinates, not counted from the viewport's corner. No pixel there
    // has the border colour 15, so only the viewport's edges stop the fill, and they belong to it:
    // x 400 to 450, y 50 to 150.
    sim::fill_region(420, 100, 9, 15);  // clipped to the viewport
    sim::reset_viewport();
    sim::fill_region(700, 100, 9, 15);  // outside the screen: nothing
  });
  EXPECT_EQ(r.screen.index(100, 100), 2);
  EXPECT_EQ(r.screen.index(95, 95), 2);
  // This point and the next lie above and to the left of the circle; a fill that leaked through
  // the outline would colour them.
  EXPECT_EQ(r.screen.index(100, 60), 0);
  EXPECT_EQ(r.screen.index(60, 100), 0);
  EXPECT_EQ(r.screen.index(300, 100), 0);
  EXPECT_EQ(r.screen.index(400, 50), 9);
  EXPECT_EQ(r.screen.index(450, 150), 9);
  EXPECT_EQ(r.screen.index(399, 100), 0);
  EXPECT_EQ(r.screen.index(451, 100), 0);
}

// Quarter arcs given with 1.57, 3.14 and 4.71 reach the pixels at the
// quarter points, so that the lines drawn to those points close a contour.
TEST(Drawing, QuarterArcsReachTheirQuarterPoints) {
  const auto r = run_body([] {
    sim::set_screen(9);
    sim::draw_circle(100, 100, 10, 2, {.start = 0, .end = 1.57f});
    sim::draw_circle(200, 100, 10, 3, {.start = 1.57f, .end = 3.14f});
    // An end below the start carries on through the full turn: from 4.71, the bottom at (300,
    // 108), to 0, the right at (310, 100).
    sim::draw_circle(300, 100, 10, 4, {.start = 4.71f, .end = 0});
  });
  EXPECT_EQ(r.screen.index(110, 100), 2);
  EXPECT_EQ(r.screen.index(100, 92), 2);  // the top, 7.5 rounded up
  EXPECT_EQ(r.screen.index(100, 108), 0);
  EXPECT_EQ(r.screen.index(90, 100), 0);
  EXPECT_EQ(r.screen.index(200, 92), 3);
  EXPECT_EQ(r.screen.index(190, 100), 3);
  EXPECT_EQ(r.screen.index(210, 100), 0);
  EXPECT_EQ(r.screen.index(300, 108), 4);
  EXPECT_EQ(r.screen.index(310, 100), 4);
  EXPECT_EQ(r.screen.index(300, 92), 0);
}

TEST(Drawing, PenPathsFollowTheLastPointAndStartInTheTextColour) {
  const auto r = run_body([] {
    sim::set_screen(9);
    sim::set_colors(1);
    sim::plot_point(410, 267);
    // From (410, 267) the pen goes right to (415, 267), down left to (409, 273) and right to (414,
    // 273). "b" makes the next move without drawing: up right to (416, 271), where a line runs to
    // (422, 271), then up to (422, 269) and a line back to (416, 269).
    sim::draw_path("r5;g6;r5;be2;r6;bu2;l6");  // "z=" of a label
    sim::plot_point(100, 100);
    sim::draw_path("c0;r5");
    sim::plot_point(100, 200);
    // "e" goes up right and "h" up left: (100, 200) to (103, 197), then to (101, 195).
    sim::draw_path("e3;h2");
  });
  for (auto [x, y] : {std::pair{415, 267}, {409, 273}, {414, 273}, {416, 271}, {422, 271}, {416, 269}, {422, 269}})
    EXPECT_EQ(r.screen.index(x, y), 1) << x << "," << y;
  // This point lies between the two bars of the "=", where nothing may be drawn.
  EXPECT_EQ(r.screen.index(419, 270), 0);
  EXPECT_EQ(r.screen.index(103, 100), 0);  // "c0" drew in colour 0
  EXPECT_EQ(r.screen.index(103, 197), 1);  // the next path starts in the text colour again
  EXPECT_EQ(r.screen.index(101, 195), 1);
}

TEST(Drawing, AnUnknownPenCommandStopsWithAReport) {
  const auto r = run_body([] { sim::draw_path("r5;z3"); });
  EXPECT_TRUE(testing_support::has_error(r));
}

TEST(Drawing, ClearingAViewportForgetsTheTextUnderIt) {
  const auto r = run_body([] {
    sim::set_screen(9);
    sim::fill_box(0, 0, 639, 349, 4);
    // The five letters cover x 24 to 63 and y 210 to 223, wholly inside the viewport cleared
    // below.
    sim::print_at(16, 4, "texte");
    sim::set_viewport(20, 200, 150, 310);
    sim::clear_screen();
    sim::reset_viewport();
  });
  // Corners of the viewport are cleared too; the next line checks that the pixels just outside
  // them keep colour 4.
  for (auto [x, y] : {std::pair{20, 200}, {150, 310}, {85, 250}}) EXPECT_EQ(r.screen.index(x, y), 0);
  for (auto [x, y] : {std::pair{19, 200}, {151, 310}, {20, 199}, {20, 311}}) EXPECT_EQ(r.screen.index(x, y), 4);
  EXPECT_TRUE(has_text(r.screen, 16, 4, "     "));
}

TEST(Numbers, DomainErrorsAndBadIndicesStopWithTheRunTimesReport) {
  const struct {
    void (*body)();
    const char* what;
  } cases[] = {
      {[] { sim::sqrt(-1.0f); }, "Racine"},
      {[] { sim::div(1.0f, 0.0f); }, "Division"},
      {[] { sim::log(0.0f); }, "Logarithme"},
      {[] { sim::checked(3e38f * 10.0f); }, "Dépassement"},
      {[] {
         sim::Table<float> t(10);
         t[10.6f] = 1;
       },
       "Indice"},
  };
  for (const auto& c : cases) {
    const auto r = run_body(c.body);
    EXPECT_EQ(r.status, 2);
    // This has to be an ASSERT, which leaves the test: with fewer than two events, size() - 2
    // below would wrap round to a huge index.
    ASSERT_GE(r.events.size(), 2u);
    EXPECT_NE(r.events[r.events.size() - 2].find(c.what), std::string::npos) << r.events[r.events.size() - 2];
    EXPECT_EQ(r.events.back(), "end 2");
  }
  // These fix the rounding rules: floor goes towards minus infinity, so -0.5 gives -1 and not 0,
  // and nearest takes the half of 2.5 up to 3 and not to the even 2.
  EXPECT_EQ(sim::floor(-0.5f), -1.0f);
  EXPECT_EQ(sim::nearest(2.5f), 3.0f);
  EXPECT_EQ(sim::sign(0.0f), 0.0f);
  EXPECT_EQ(sim::sign(-3.0f), -1.0f);
}

TEST(Keys, ReadKeyNeverWaitsAndKeepsTypedAheadKeys) {
  static std::vector<std::string> seen;
  // A static list outlives the test, so it is emptied in case the test is repeated in the same
  // process.
  seen.clear();
  run_body(
      [] {
        // The limit of 200 reads ends the loop even if a key gets lost; the size check after the
        // run then reports it.
        for (int i = 0; i < 200 && seen.size() < 3; ++i) {
          const std::string k = sim::read_key();
          if (!k.empty()) seen.push_back(k);
        }
      },
      "type 1a\nkey F1\n");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "1");
  EXPECT_EQ(seen[1], "a");
  // A function key arrives as two characters, a zero and a letter or sign. The length 2 is needed
  // because a string built from the literal alone would stop at the zero.
  EXPECT_EQ(seen[2], std::string("\0;", 2));
}

TEST(Clock, MovesInTicksAndWrapsAtMidnight) {
  static std::vector<long> ticks;
  ticks.clear();
  run_body(
      [] {
        // No tick count is negative, so -1 makes the first reading count as a change.
        long last = -1;
        // The body does nothing but read the clock, so virtual time has to move on during the
        // reads for this loop to end.
        while (ticks.size() < 4) {
          const long t = sim::clock_ticks();
          if (t != last) ticks.push_back(t);
          last = t;
        }
      },
      "wait 1\n", {.clock = 86399.9});
  ASSERT_EQ(ticks.size(), 4u);
  // At 18.2 ticks a second this is 1,572,478.18, cut to the whole tick. One more tick remains
  // before the count returns to 0.
  EXPECT_EQ(ticks[0], 1572478);  // 86,399.9 s
  EXPECT_EQ(ticks[1], sim::kTicksPerDay - 1);
  EXPECT_EQ(ticks[2], 0);
  EXPECT_EQ(ticks[3], 1);
}

TEST(Sound, TonesAndMusicAreLogged) {
  const auto r = run_body([] {
    sim::play_tone(440, 0.1f);
    sim::play_tone(440, 0);
    sim::play_music("o2c4e8p4");
  });
  EXPECT_TRUE(r.has_event("tone 440 0.1"));
  // The 440 Hz tone of no length is logged with frequency 0.
  EXPECT_TRUE(r.has_event("tone 0 0"));
  EXPECT_TRUE(r.has_event("music \"o2c4e8p4\""));
  // At 120 quarter notes a minute a4 lasts 0.5 s and the rest p8 lasts 0.25 s. The note takes two
  // entries whose lengths add up to its 0.5 s, hence three entries for two commands.
  const auto notes = rt::parse_music("t120o3a4p8");
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_NEAR(notes[0].hz, 440.0, 0.01);
  EXPECT_NEAR(notes[0].seconds + notes[1].seconds, 0.5, 1e-9);
  EXPECT_NEAR(notes[2].seconds, 0.25, 1e-9);
  EXPECT_THROW(rt::parse_music("x"), std::invalid_argument);

  // The beep holds the program for its length, so what it shows stays seen.
  const auto beeped = run_body([] { sim::sound_beep(); });
  EXPECT_TRUE(beeped.has_event("beep"));
  EXPECT_NEAR(beeped.elapsed, rt::kBeepSeconds, 0.01);
}

TEST(Chain, AMissingProgramShowsAMessageWaitsAndFails) {
  const auto r = run_body([] { sim::start_program("kadro"); }, "wait 0.5\nkey x\n");
  EXPECT_TRUE(r.has_event("start kadro"));
  EXPECT_EQ(r.events.back(), "end 1");
  // Status 1 tells a missing program from one stopped by a run-time error, which ends with 2.
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.screen.text.find("\"kadro\""), std::string::npos);
}

}  // namespace

namespace {

TEST(Text, EveryCodePage437CharacterHasAGlyphInEveryCellSize) {
  for (int height : {8, 14, 16}) {
    const auto& font = rt::ConsoleFont::for_height(height);
    // Code 0 is left out.
    for (int code = 1; code < 256; ++code)
      EXPECT_TRUE(font.has_glyph(static_cast<unsigned char>(code))) << height << " " << code;
  }
}

// The Greek letters of the texts ("Θ" of the delays and angles, "φ", "ε",
// "π"...) look like themselves in every cell size: no two characters share a
// picture, so none shows as a piece of box drawing or as another letter.
TEST(Text, GreekLettersHaveTheirOwnPictures) {
  for (int height : {8, 14, 16}) {
    const auto& font = rt::ConsoleFont::for_height(height);
    // A glyph has one byte for each row of eight pixels. Copying the rows into a vector makes the
    // comparison below look at the pixels, not at the pointers.
    const auto picture = [&](int code) {
      const uint8_t* rows = font.glyph(static_cast<unsigned char>(code));
      return std::vector<uint8_t>(rows, rows + height);
    };
    // In code page 437 these codes run from α to ε and hold a few signs such as ∞ among the Greek
    // letters. They are compared with the upper half of the page only, so a likeness to an ASCII
    // letter is not tested.
    for (int letter = 224; letter <= 238; ++letter)
      for (int other = 128; other < 256; ++other)
        if (other != letter) {
          EXPECT_NE(picture(letter), picture(other)) << height << ": " << letter << " " << other;
        }
  }
}

// Every text of the simulation programs must be printable: a character
// without a code page 437 code would stop a program on its screen.
TEST(Text, EveryTextOfTheSimulationsHasCodePage437Codes) {
  namespace fs = std::filesystem;
  int files = 0;
  for (const char* folder : {"energy", "toolkit", "runtime"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      ++files;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The characters inside string literals, comments left out.
      const std::u32string code = rt::decode_utf8(text.str());
      int line = 1;
      // A small scanner that carries its state from character to character. Character literals
      // need a state of their own: the quote in '"' would otherwise open a string.
      enum { Code, LineComment, BlockComment, String, Char } state = Code;
      for (size_t i = 0; i < code.size(); ++i) {
        const char32_t c = code[i], next = i + 1 < code.size() ? code[i + 1] : 0;
        if (c == U'\n') ++line;
        switch (state) {
          case Code:
            if (c == U'/' && next == U'/')
              state = LineComment;
            else if (c == U'/' && next == U'*')
              state = BlockComment;
            else if (c == U'"')
              state = String;
            else if (c == U'\'')
              state = Char;
            break;
          case LineComment:
            if (c == U'\n') state = Code;
            break;
          case BlockComment:
            if (c == U'*' && next == U'/') {
              state = Code;
              // Steps over the slash as well; followed by another slash or a star, it would seem
              // to open a new comment.
              ++i;
            }
            break;
          case Char:
          case String:
            if (c == U'\\') {
              // Skips the escaped character, so that \" does not close the string nor \' the
              // character literal.
              ++i;
              break;
            }
            if (c == (state == String ? U'"' : U'\'')) {
              state = Code;
              break;
            }
            if (c >= 0x80 && state == String) {
              std::string shown;
              rt::append_utf8(shown, c);
              EXPECT_TRUE(rt::unicode_to_cp437(c).has_value())
                  << entry.path().filename() << ":" << line << " " << shown;
            }
            break;
        }
      }
    }
  }
  // Guards against a wrong folder or filter, with which the test would pass having read next to
  // nothing.
  EXPECT_GT(files, 10);
}

}  // namespace

namespace {

// Filled by the body, which has no captures, and read once the run is over.
double frame_gaps[3];

TEST(Pacing, CountingDelaysAndUnpacedFramesTakeTheirTime) {
  const auto r = run_body([] { sim::delay_counts(20000); }, "wait 5\n");
  EXPECT_NEAR(r.elapsed, 4.0, 0.01);  // 20,000 counts last four seconds

  run_body(
      [] {
        double last = rt::host().time_of_day();
        // This first wait is left out of the measures, since it may begin anywhere within a frame;
        // the gaps are taken from its end.
        sim::wait_frame();
        last = rt::host().time_of_day();
        for (double& gap : frame_gaps) {
          sim::wait_frame();
          const double now = rt::host().time_of_day();
          gap = now - last;
          last = now;
        }
      },
      "wait 5\n");
  for (double gap : frame_gaps) EXPECT_NEAR(gap, sim::kFramePeriod, 0.003);
}

}  // namespace

namespace {

// A console font file of PSF version 2 with a header of the test's choosing:
// `count` glyphs of `bytes_per_glyph` bytes, then a table that gives glyph g
// the character g.
struct Psf2 {
  // The defaults describe a sound font of 256 glyphs of 14 bytes, 3,584 bytes in all; each case
  // below spoils part of it.
  uint32_t header_size = 32, count = 256, bytes_per_glyph = 14, height = 14, width = 8;
  size_t glyph_bytes_written = SIZE_MAX;  // all of them unless fewer are asked

  std::string bytes() const {
    std::string out;
    // The header is eight 32-bit numbers, lowest byte first, 32 bytes in all: the PSF 2 signature,
    // version 0, the header size, the flag for a Unicode table, then the glyph count and sizes.
    for (uint32_t v : {0x864AB572u, 0u, header_size, 1u, count, bytes_per_glyph, height, width})
      for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
    // The product is taken in size_t and capped by glyph_bytes_written, which lets a case claim
    // enormous counts without the test building them.
    out.append(std::min<size_t>(glyph_bytes_written, size_t{count} * bytes_per_glyph), '\x7E');
    // Each entry is the character in UTF-8 closed by the byte 0xFF. Stopping at 256 keeps the loop
    // short when count is 0xFFFFFFFF.
    for (uint32_t g = 0; g < std::min<uint32_t>(count, 256); ++g) {
      std::string character;
      rt::append_utf8(character, g);
      out += character + '\xFF';
    }
    return out;
  }
};

// ASSERT macros return from the function they stand in, so this one must be void, and a failure
// here does not end the calling test.
void write_gzip(const std::filesystem::path& path, const std::string& bytes) {
  gzFile f = gzopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(gzwrite(f, bytes.data(), static_cast<unsigned>(bytes.size())), static_cast<int>(bytes.size()));
  gzclose(f);
}

// A crafted font file is refused before any glyph is read from it, and the
// run-time says that it has no font; a sound one is read.
TEST(ConsoleFonts, AFileWhoseHeaderDoesNotFitIsRefused) {
  namespace fs = std::filesystem;
  // The process number keeps test runs going on at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("psf-test-" + std::to_string(::getpid()));
  const auto with = [](auto change) {
    Psf2 psf;
    change(psf);
    return psf;
  };
  // The large numbers are chosen for sums that wrap: in 32 bits, a header size of 0xFFFFFFF0 plus
  // 3,584 glyph bytes comes to only 3,568. The last case claims 65,536 glyphs of 64 bytes, which
  // is 4 MB.
  const std::pair<const char*, Psf2> crafted[] = {
      {"fewer bytes a glyph than rows", with([](Psf2& p) { p.bytes_per_glyph = 1; })},
      {"no glyph", with([](Psf2& p) { p.count = 0; })},
      {"counts that overflow", with([](Psf2& p) {
         p.count = 0xFFFFFFFF;
         p.bytes_per_glyph = 0x80000000;
         p.glyph_bytes_written = 3584;
       })},
      {"a header beyond the file", with([](Psf2& p) { p.header_size = 0xFFFFFFF0; })},
      {"a header shorter than its fields", with([](Psf2& p) { p.header_size = 8; })},
      {"glyphs beyond the file", with([](Psf2& p) { p.glyph_bytes_written = 100; })},
      {"a width other than 8", with([](Psf2& p) { p.width = 9; })},
      {"more than a few MB unpacked", with([](Psf2& p) {
         p.count = 65536;
         p.bytes_per_glyph = 64;
       })},
  };
  for (const auto& [what, psf] : crafted) {
    // Starting from an empty folder leaves the crafted file as the only font that could be loaded
    // from it.
    fs::remove_all(folder);
    fs::create_directories(folder);
    write_gzip(folder / "Uni2-VGA14.psf.gz", psf.bytes());
    try {
      rt::ConsoleFont::load(14, folder.string());
      // Reached only if load returned. ADD_FAILURE records the failure without throwing, so the
      // handler below does not swallow it.
      ADD_FAILURE() << "accepted " << what;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("no console font 8x14 in " + folder.string()), std::string::npos) << what;
    }
  }
  // The unchanged defaults serve as the control: the same name and folder are accepted, so the
  // refusals above come from the altered fields.
  write_gzip(folder / "Uni2-VGA14.psf.gz", Psf2{}.bytes());
  const auto sound = rt::ConsoleFont::load(14, folder.string());
  EXPECT_TRUE(sound->has_glyph('A'));
  // Row 13 is the last of the 14, which shows that the glyph was read to its end.
  EXPECT_EQ(sound->glyph('A')[13], 0x7E);
  fs::remove_all(folder);
}

}  // namespace
