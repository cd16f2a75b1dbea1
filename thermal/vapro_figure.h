// VAPRO's still figures as tables: each step one drawing operation, in the
// order the screen is built, so that a figure reads as its list of lines,
// rectangles, circles and fills.
#pragma once
#include <optional>
#include <span>

#include "runtime/sim.h"

namespace thermal::vapro {

constexpr float kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kMagenta = 5, kGrey = 7, kLightBlue = 9, kLightRed = 12,
                kLightMagenta = 13, kYellow = 14, kWhite = 15;

struct FigureStep {
  enum class Kind { Line, DashedLine, Outline, Filled, Circle, Arc, Flood, Flames };
  Kind kind;
  // Line and rectangles: two corners. Circle and arc: centre and radius.
  // Flood: the seed. Flames: the first and last flame's x, and their y.
  float x1, y1, x2, y2;
  float colour = kWhite;
  // Arc: from `start` to `end` radians, flattened to `aspect`.
  float start = 0, end = 0, aspect = 1;
};

constexpr FigureStep line(float x1, float y1, float x2, float y2, float colour = kWhite) {
  return {FigureStep::Kind::Line, x1, y1, x2, y2, colour};
}
// A line in the 0xCCCC style (the grate of a furnace).
constexpr FigureStep dashed(float x1, float y1, float x2, float y2, float colour = kWhite) {
  return {FigureStep::Kind::DashedLine, x1, y1, x2, y2, colour};
}
constexpr FigureStep outline(float x1, float y1, float x2, float y2, float colour = kWhite) {
  return {FigureStep::Kind::Outline, x1, y1, x2, y2, colour};
}
constexpr FigureStep filled(float x1, float y1, float x2, float y2, float colour = kWhite) {
  return {FigureStep::Kind::Filled, x1, y1, x2, y2, colour};
}
constexpr FigureStep circle(float x, float y, float radius, float colour = kWhite) {
  return {FigureStep::Kind::Circle, x, y, radius, 0, colour};
}
constexpr FigureStep arc(float x, float y, float radius, float start, float end, float aspect, float colour = kWhite) {
  return {FigureStep::Kind::Arc, x, y, radius, 0, colour, start, end, aspect};
}
// Fills from a point up to a border of the fill's own colour.
constexpr FigureStep flood(float x, float y, float colour = kWhite) {
  return {FigureStep::Kind::Flood, x, y, 0, 0, colour};
}
// Yellow flames every 10 pixels from x = first to last: small upright
// ellipses (radius 5, aspect 2), filled.
constexpr FigureStep flames(float first_x, float last_x, float y) {
  return {FigureStep::Kind::Flames, first_x, y, last_x, y, kYellow};
}

// Draws the steps in order; with `colour`, every step in that colour instead
// of its own (to erase a part, or to paint it over).
void draw_figure(std::span<const FigureStep> steps, std::optional<float> colour = {});

}  // namespace thermal::vapro
