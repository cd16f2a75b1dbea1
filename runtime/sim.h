// The simulation run-time: the operations every simulation program calls.
// One program runs at a time, on one thread; the operations act on the host
// of the running chain (see program.h).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/program.h"

namespace sim {

using rt::end_program;
using rt::fail;
using rt::start_program;

// ---- Screen -------------------------------------------------------------
// Modes: 9 = 640 × 350 with pages 0-1; 8 = 640 × 200 with pages 0-2; 0 = text.
// A change of mode clears every page; the mode in force selected again, or
// pages alone, keep all contents. A page not given is page 0 when the mode
// changes; a visible page not given is the drawing page.
void set_screen(int mode, std::optional<int> drawing_page = {}, std::optional<int> visible_page = {});
// Text colour 0-15 (0 shows the background); the background is one of the
// 64 display colours and sets what colour 0 shows.
void set_colors(float text);
void set_colors(float text, float background);
// Colour 0 over the viewport (or the whole page); the text cursor goes home.
void clear_screen();
// There is no key-label line; accepted for the programs that switch it off.
void hide_key_line();

int screen_mode();
int text_colour();

// ---- Text ---------------------------------------------------------------
// One item of a print: a text (UTF-8, code page 437 characters only) or a
// number (printed as format_number shows it).
class PrintItem {
 public:
  PrintItem(std::string_view text) : text_(text) {}
  PrintItem(const char* text) : text_(text) {}
  PrintItem(const std::string& text) : text_(text) {}
  template <typename N, typename = std::enable_if_t<std::is_arithmetic_v<N>>>
  PrintItem(N number) : number_(static_cast<float>(number)), is_number_(true) {}
  std::string text() const;  // as printed

 private:
  std::string_view text_;
  float number_ = 0;
  bool is_number_ = false;
};

// Row 1-25, column 1-80; real values are rounded to nearest.
void set_text_cursor(float row, float column);
// Prints the items back to back from the cursor, each cell painted whole (the
// character in the text colour on colour 0), then moves to column 1 of the
// next row. Never clipped by the viewport; never scrolls.
void print_items(std::initializer_list<PrintItem> items);
template <typename... Items>
void print(const Items&... items) {
  print_items({PrintItem(items)...});
}
template <typename... Items>
void print_at(float row, float column, const Items&... items) {
  set_text_cursor(row, column);
  print_items({PrintItem(items)...});
}

// ---- Drawing ------------------------------------------------------------
// Pixel coordinates are real values rounded to nearest; an omitted colour
// (kTextColour) is the current text colour.
constexpr float kTextColour = -1;
enum class Shape { Line, Box, FilledBox };

void draw_line(float x1, float y1, float x2, float y2, float colour = kTextColour, Shape shape = Shape::Line,
               uint16_t style = 0xFFFF);
inline void draw_box(float x1, float y1, float x2, float y2, float colour = kTextColour, uint16_t style = 0xFFFF) {
  draw_line(x1, y1, x2, y2, colour, Shape::Box, style);
}
inline void fill_box(float x1, float y1, float x2, float y2, float colour = kTextColour) {
  draw_line(x1, y1, x2, y2, colour, Shape::FilledBox);
}

// A circle, arc or ellipse: the radius is the horizontal half-axis (the
// vertical one when the aspect exceeds 1); the aspect (vertical over
// horizontal) defaults to the mode's, which makes circles look round. Angles
// are in radians counter-clockwise from the right; an arc whose start exceeds
// its end wraps through 0.
struct Arc {
  std::optional<float> start, end, aspect;
};
void draw_circle(float x, float y, float radius, float colour = kTextColour, Arc arc = {});
float default_aspect();

void plot_point(float x, float y, float colour = kTextColour);
// 4-connected fill up to the border colour (the fill colour when omitted).
void fill_region(float x, float y, float fill, float border = kTextColour);
// A pen path from the last point drawn: u d l r e f g h with a count, the
// prefix b (move without drawing), c with a colour, moves separated by ";".
// Each path starts in the current text colour.
void draw_path(std::string_view path);

// Drawing and clearing are clipped to the viewport; coordinates stay the
// screen's. An optional fill paints it, an optional border is drawn around it.
void set_viewport(float x1, float y1, float x2, float y2, float fill = kTextColour, float border = kTextColour);
void reset_viewport();

// The colour index at a pixel of the drawing page (-1 outside the screen).
int pixel_at(int x, int y);

// ---- Keys, clock and pacing ----------------------------------------------
// Never waits: "" or the key's text (one character; Enter is "\r"; a key
// without a character is character 0 and a code).
std::string read_key();
// Seconds since midnight, in ticks of 1/18.2 s.
float clock_seconds();
constexpr double kTicksPerSecond = 18.2;
constexpr long kTicksPerDay = 1572480;  // 86,400 s
// The same clock as a whole count of ticks since midnight.
long clock_ticks();
// The tick that a time of day, in seconds since midnight, falls in.
long tick_at(double seconds_of_day);

// An empty counting loop of the original programs, as a rest of the host.
// A count lasts 200 µs: the weapon scene's 500-count step then lasts the
// tenth of a second its clock shows, blinks of 500 counts blink five times a
// second, and a message held 10,000 counts stays two seconds, long enough to
// read.
constexpr double kSecondsPerCount = 200e-6;
void delay_counts(float counts);
// Waits for the end of the current animation frame of an otherwise unpaced
// animation loop (`period` seconds after the previous frame's end); a frame
// that took longer is not waited for.
constexpr double kFramePeriod = 0.04;
void wait_frame(double period = kFramePeriod);

// ---- Sound --------------------------------------------------------------
// Returns at once; 0 ticks cuts the tone; a new tone replaces the one sounding.
void play_tone(float hz, float ticks);
// Plays a music-macro string and returns when it has been played.
void play_music(std::string_view macro);
// The short beep; returns once it has sounded.
void sound_beep();

// ---- Numbers ------------------------------------------------------------
// Single-precision functions; a square root of a negative number, a
// logarithm of a number not above 0, a division by zero and an overflow stop
// the program with the run-time's report.
float sqrt(float x);
float sin(float x);
float cos(float x);
float atan(float x);
float exp(float x);
float log(float x);
float pow(float x, float y);
float floor(float x);    // the whole number at or below
float nearest(float x);  // floor(x + 0.5)
float abs(float x);
float sign(float x);  // -1, 0 or 1
float div(float a, float b);
float checked(float x);  // the value, or an overflow stop when not finite
// Rounds a real argument that stands for an integer (a colour, a row, an
// index) to nearest, with an overflow stop beyond the range of int.
int to_int(float x);

std::string char_string(int code_page_437_code);  // as UTF-8
float string_to_number(std::string_view digits);

// ---- Tables -------------------------------------------------------------
// A table dimensioned once with its last index (indices 0 to last, as the
// programs dimension them); real indices are rounded to nearest, and an index
// out of range stops the program with the run-time's report.
template <typename T>
class Table {
 public:
  explicit Table(int last_index = 0) : items_(static_cast<size_t>(last_index + 1)) {}
  void dimension(int last_index) { items_.assign(static_cast<size_t>(last_index + 1), T{}); }
  T& operator[](float index) { return items_[checked_index(index)]; }
  const T& operator[](float index) const { return items_[checked_index(index)]; }
  int last_index() const { return static_cast<int>(items_.size()) - 1; }
  void clear() { std::fill(items_.begin(), items_.end(), T{}); }

 private:
  size_t checked_index(float index) const {
    const int i = to_int(index);
    if (i < 0 || i >= static_cast<int>(items_.size()))
      fail("Indice hors limites: " + std::to_string(i) + " (0 à " + std::to_string(items_.size() - 1) + ")");
    return static_cast<size_t>(i);
  }
  std::vector<T> items_;
};

// The program's constant integer data list, read in order from its start;
// reading past its end stops the program with the run-time's report.
class DataList {
 public:
  DataList(std::initializer_list<int> values) : values_(values) {}
  explicit DataList(std::vector<int> values) : values_(std::move(values)) {}
  // A list written in parts, one after the other.
  DataList(std::initializer_list<std::span<const int>> parts);
  // The next value.
  int read_data_integer();
  // Back to the first value.
  void restore_data() { next_ = 0; }

 private:
  std::vector<int> values_;
  size_t next_ = 0;
};

// ---- Start and end --------------------------------------------------------

// Starts the state a program names afresh: numbers and tables 0, texts empty
// (the values its type gives when default-constructed).
template <typename State>
void reset_variables(State& state) {
  state = State{};
}

}  // namespace sim
