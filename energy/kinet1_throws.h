// KINET1, free fall: the four throws of a 0.1 kg mass, as tables of what
// each throw draws, how its body moves and what a freeze shows.
#pragma once
#include <array>
#include <span>
#include <string_view>

namespace energy::kinet1 {

struct Point {
  float x, y;
};

// The height scale and ground of a throw screen: narrow for the vertical
// throws, wide for the throws that move across.
struct Scale {
  float axis_x;        // the z axis
  float z_column;      // the "z" over the axis, row 1
  float level_right;   // right end of the dashed level lines
  float label_column;  // "25", "50", "75"; "100" one column left
  float ground_left, ground_right;
  float hatch_first, hatch_last;
  Point zero_label;     // start of the "z=0" strokes
  float zero_circle_x;  // its "0", on the ground line
};

// The values a freeze prints, already reduced to the decimals shown.
struct ShownValues {
  float t, z, ep, v, ec, em;
};

struct Throw {
  const Scale* scale;
  std::array<std::string_view, 5> start_texts;  // rows 8 to 12 of the start panel
  int frames;                                   // frame n shows the time 0.05·n
  int dotted_steps;                             // path dotted before the start at 0.05·k, k = 0 to this (0: none)
  Point start_body;
  void (*start_arrow)(float colour);  // before the start; drawn again in colour 0 to clear it
  void (*after_start)();              // repairs what clearing the start arrow broke
  Point (*position)(float t);         // pixels
  float (*height)(float t);           // Z in m
  float (*speed)(float t);            // V in m/s
  std::array<int, 6> decimals;        // of t, Z, Ep, V, Ec, Em, to nearest
  bool em_ties_down;                  // Em is an exact tie (101.25 J): show it as 101.2
  void (*velocity_arrow)(Point body, float t, float colour);
  std::array<std::string_view, 6> end_texts;  // t, Z, Ep, V, Ec, Em
  void (*end_drawing)(Point last_body);
};

// Throws 1 to 4: the drop from 100 m, the vertical throw at 45 m/s, the
// horizontal throw at 20 m/s from 100 m, the oblique throw at 45 m/s.
std::span<const Throw> throws();

// The values of the freeze at time t.
ShownValues freeze_values(const Throw& th, float t);

// The body, a circle of radius 2 in the text colour; erased in colour 0.
void draw_body(Point p);
void erase_body(Point p);

}  // namespace energy::kinet1
