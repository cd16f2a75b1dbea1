#include "frames/trako_track.h"

#include "frames/scenery.h"

namespace frames::trako {

void fill_track_table(TrackTable& t) {
  constexpr float kRadiusAcross = 31.84713f, kRadiusUp = 23.88535f;
  for (float i = 0; i <= 550; i += 1) {
    if (i <= 150) {  // the upper run, at twice the vehicle's speed
      t.x[i] = 2 * i - 50;
      t.y[i] = 150;
      t.xv[i] = i;
      t.yv[i] = 270;
    } else if (i <= 250) {  // the front half turn
      const float f = (3.14f * i - 471) / 100;
      t.x[i] = kRadiusAcross * sim::sin(f) + i + 100;
      t.y[i] = kRadiusUp * (1 - sim::cos(f)) + 149;
      t.xv[i] = kRadiusAcross * sim::sin(f) + 150;
      t.yv[i] = kRadiusUp * (1 - sim::cos(f)) + 269;
    } else if (i <= 350) {  // the lower run, at rest on the ground
      t.x[i] = 350;
      t.y[i] = 197;
      t.xv[i] = 400 - i;
      t.yv[i] = 317;
    } else if (i <= 450) {  // the rear half turn
      const float f = 0.0314f * i - 10.99f;
      t.x[i] = i - kRadiusAcross * sim::sin(f);
      t.y[i] = kRadiusUp * sim::cos(f) + 173.1147f;
      t.xv[i] = 50 - kRadiusAcross * sim::sin(f);
      t.yv[i] = kRadiusUp * sim::cos(f) + 293.1147f;
    } else {  // the upper run again
      t.x[i] = 2 * i - 450;
      t.y[i] = 150;
      t.xv[i] = i - 400;
      t.yv[i] = 270;
    }
  }
}

std::array<float, 8> link_phases(float x) {
  if (x <= 200) return {0, 50, 100, 150, 200, 250, 300, 350};
  if (x <= 350) return {0, 50, 100, 150, 200, -150, -100, -50};
  if (x <= kLastX) return {0, 50, -300, -250, -200, -150, -100, -50};
  return {0, -350, -300, -250, -200, -150, -100, -50};
}

namespace {

// The track's two arcs of radius 32 about (x, y) and (x + 100, y), at the
// default aspect that brings them onto the runs.
void arcs(float x, float y, float colour) {
  sim::draw_circle(x, y, 32, colour, {.start = 1.57f, .end = 4.71f, .aspect = {}});
  sim::draw_circle(x + 100, y, 32, colour, {.start = 4.71f, .end = 1.57f, .aspect = {}});
}

// The runs 23 pixels above and 24 below the arcs' centres.
void track_outline(float x, float centre_y) {
  sim::draw_line(x, centre_y - 23, x + 100, centre_y - 23);
  sim::draw_line(x, centre_y + 24, x + 100, centre_y + 24);
  arcs(x, centre_y, sim::kTextColour);
}

}  // namespace

void draw_vehicle(float x, bool track_at_rest) {
  sim::draw_line(x, 147, x + 10, 110);
  sim::draw_line(x + 10, 110, x + 70, 110);
  sim::draw_line(x + 70, 110, x + 90, 147);
  sim::draw_line(x + 90, 147, x, 147);
  sim::fill_region(x + 10, 140, static_cast<float>(sim::text_colour()));
  track_outline(x, 173);
  if (track_at_rest) track_outline(50, 293);
  sim::fill_box(x + 50, 130, x + 150, 135);
}

void draw_leading_edges(float x) {
  sim::draw_line(x + 150, 130, x + 150, 135);
  sim::draw_line(x + 70, 110, x + 90, 147);
}

void move_track(float x) {
  sim::draw_line(x, 147, x + 10, 110, 0);
  arcs(x - 1, 173, 0);
  arcs(x, 173, sim::kTextColour);
  sim::plot_point(x - 1, 197, 0);
  sim::plot_point(x + 99, 150);
  sim::plot_point(x + 100, 197);
}

using K = ScenePart::Kind;

void draw_landscape(float ground_bottom) {
  sim::fill_box(1, 198, 639, ground_bottom, kBrown);
  static constexpr ScenePart kParts[] = {
      {K::Line, 280, 201, 288, 202, kWhite},  // a stone
      {K::Line, 288, 202, 283, 194, kWhite},   {K::Line, 283, 194, 280, 201, kWhite},
      {K::Fill, 283, 198, 0, 0, kWhite},       {K::Disc, 150, 205, 3, 0, kRed},  // cherries on the ground
      {K::Disc, 156, 207, 3, 0, kRed},         {K::Line, 154, 206, 152, 212, kGreen},
      {K::Filled, 1, 200, 10, 100, kBrown},   // a fir tree
      {K::Line, 1, 100, 1, 50, kLightGreen},  // its two tiers
      {K::Line, 1, 50, 50, 100, kLightGreen},  {K::Line, 50, 100, 1, 100, kLightGreen},
      {K::Fill, 5, 90, 0, 0, kLightGreen},     {K::Line, 1, 130, 1, 80, kLightGreen},
      {K::Line, 1, 80, 50, 130, kLightGreen},  {K::Line, 50, 130, 1, 130, kLightGreen},
      {K::Fill, 5, 120, 0, 0, kLightGreen},    {K::Disc, 200, 50, 80, 0.2f, kLightRed},  // clouds
      {K::Disc, 250, 35, 80, 0.4f, kLightRed}, {K::Disc, 630, 90, 70, 0, kGreen},        // an apple tree
      {K::Filled, 620, 200, 630, 140, kBrown}, {K::Disc, 470, 35, 30, 0, kYellow},       // the sun
      {K::Line, 420, 35, 435, 35, kYellow},    {K::Line, 520, 35, 505, 35, kYellow},
      {K::Line, 470, 2, 470, 10, kYellow},     {K::Line, 470, 67, 470, 60, kYellow},
      {K::Disc, 620, 120, 3, 0, kRed},  // apples
      {K::Disc, 630, 100, 3, 0, kRed},         {K::Disc, 580, 70, 4, 0, kRed},
      {K::Disc, 500, 230, 30, 0, kGreen},  // a bush with flowers
      {K::Disc, 530, 220, 15, 0, kGreen},  // its centre lies in the inside it fills
      {K::Disc, 540, 240, 30, 0.5f, kGreen},   {K::Disc, 520, 220, 6, 0, kMagenta},
      {K::Disc, 510, 230, 6, 0, kMagenta},     {K::Disc, 540, 240, 6, 0, kMagenta},
      {K::Line, 340, 210, 352, 218, kWhite},  // another stone
      {K::Line, 352, 218, 346, 205, kWhite},   {K::Line, 346, 205, 340, 210, kWhite},
      {K::Fill, 344, 212, 0, 0, kWhite},
  };
  draw_scene(kParts);
}

}  // namespace frames::trako
