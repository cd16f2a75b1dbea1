/*
 * Holds the fixed data and the arithmetic behind the two river scenes. The tables give shapes and
 * floating points at their places before any motion, and the accessors hand them out as views. The
 * motion functions keep no state: each turns a step number and speeds into a pixel offset from
 * those places, so a step can be computed without the ones before it. The crossing's tables, the
 * bridge test and the climb rely on the same coordinates and have to be changed together.
 */
#include "frames/kadro1_river.h"

namespace frames::kadro1 {

namespace {

using K = ScenePart::Kind;

// Colours that only the tables below use; those shared with other code are in the header.
constexpr float kGrey = 7, kLightGreen = 10, kLightRed = 12;

// Order matters where parts overlap: the colour 0 lines come after the boxes they divide, and the
// boat after the water. The boat's two slanted lines and its box must precede the Fill at
// (510,230), because together they close the white outline around that seed.
const ScenePart kRiverScenery[] = {
    {K::Filled, 1, 100, 640, 250, kRiverColour},
    {K::Filled, 1, 251, 640, 256, kGrey},  // the bank's edge
    {K::Line, 10, 251, 10, 256, 0, 32, 20},
    {K::Filled, 1, 50, 640, 99, kLightGreen},  // the far bank
    {K::Filled, 1, 275, 160, 320, kGrey},
    {K::Line, 1, 297, 160, 297, 0},
    {K::Filled, 200, 275, 350, 278, kGrey},
    {K::Disc, 210, 285, 6, 0, kGreen, 7, 20},
    {K::Filled, 200, 275, 198, 320, kGrey},
    {K::Filled, 350, 275, 352, 320, kGrey},
    {K::Line, 370, 280, 410, 320, 0},
    {K::Filled, 370, 280, 470, 300, kLightRed},
    {K::Filled, 370, 280, 410, 320, kLightRed},
    {K::Line, 411, 320, 411, 280, 0},
    {K::Line, 390, 320, 390, 280, 0},
    {K::Line, 411, 290, 470, 290, 0},
    {K::Filled, 300, 95, 400, 60, kLightRed},
    {K::Line, 300, 77, 400, 77, 0},
    {K::Filled, 350, 85, 354, 88, kWhite},
    {K::Filled, 400, 70, 440, 95, kLightRed},
    {K::Line, 400, 82, 440, 82, 0},
    {K::Line, 401, 70, 401, 95, kWhite},
    {K::Disc, 20, 92, 5, 0, kGreen, 7, 40},
    {K::Disc, 470, 92, 5, 0, kGreen, 5, 40},
    {K::Point, 150, 75, 0, 0, kRed},
    {K::Point, 151, 74, 0, 0, kRed},
    {K::Point, 153, 75, 0, 0, kRed},
    {K::Filled, 441, 80, 640, 86, kGrey},
    {K::Filled, 500, 80, 508, 50, kGrey},
    {K::Filled, 220, 63, 299, 85, kBrown},
    {K::Line, 224, 66, 296, 66, kGreen, 1, 0, 0, 0x0CCC},
    {K::Line, 224, 70, 296, 70, kGreen, 1, 0, 0, 0xCCCC},
    {K::Disc, 224, 80, 3, 0, kGreen, 10, 8},
    {K::Filled, 170, 55, 219, 85, kLightRed},
    {K::Line, 195, 55, 195, 85, 0},
    {K::Filled, 175, 50, 180, 54, kGrey},
    {K::Filled, 480, 280, 640, 320, kLightGreen},
    {K::Line, 485, 285, 640, 285, kWhite},
    {K::Line, 485, 285, 485, 320, kWhite},
    {K::Line, 560, 285, 560, 310, kWhite},
    {K::Line, 560, 310, 640, 310, kWhite},
    {K::Filled, 5, 280, 15, 295, kRiverColour},
    {K::Filled, 45, 280, 55, 295, kRed},
    {K::Line, 20, 275, 20, 320, 0, 7, 20},
    {K::Filled, 45, 300, 55, 315, 0},
    {K::Filled, 85, 302, 95, 317, kLightRed},
    // The boat, bow to the left, and the car.
    {K::Line, 500, 230, 520, 220, kWhite},
    {K::Line, 520, 240, 500, 230, kWhite},
    {K::Filled, 520, 220, 560, 240, kWhite},
    {K::Fill, 510, 230, 0, 0, kWhite},
    {K::Filled, 500, 260, 520, 268, kWhite},
};

// The near bank's edge is in two pieces, ending at x = 52 and resuming at 98, so that the road
// stays open between them. The white points repeat, in the same order, the coordinates of
// kCrossingPointsRight and then kCrossingPointsLeft; moving a point means editing both places.
const ScenePart kCrossingScenery[] = {
    {K::Filled, 1, 20, 500, 300, kRiverColour},
    {K::Filled, 50, 1, 53, 300, kGrey},  // the bridge's parapets and road
    {K::Filled, 97, 1, 100, 300, kGrey},
    {K::Filled, 53, 1, 97, 300, 0},
    {K::Line, 75, 20, 75, 300, kYellow},
    // The piers' noses, closed by the parapets.
    {K::Figure, 101, 150, 102, 152, kGrey, 1, 0, 0, 0xFFFF, "r10;f10;g10;l10;u8"},
    {K::Figure, 49, 150, 48, 152, kGrey, 1, 0, 0, 0xFFFF, "l10;g10;f10;r10;u10"},
    {K::Figure, 101, 50, 102, 52, kGrey, 1, 0, 0, 0xFFFF, "r10;f10;g10;l10;u8"},
    {K::Figure, 49, 50, 48, 52, kGrey, 1, 0, 0, 0xFFFF, "l10;g10;f10;r10;u10"},
    {K::Figure, 101, 250, 102, 252, kGrey, 1, 0, 0, 0xFFFF, "r10;f10;g10;l10;u8"},
    {K::Figure, 49, 250, 48, 252, kGrey, 1, 0, 0, 0xFFFF, "l10;g10;f10;r10;u10"},
    {K::Figure, 120, 80, 122, 82, kBrown, 1, 0, 0, 0xFFFF, kCrate.path},
    {K::Figure, 200, 220, 203, 219, kBrown, 1, 0, 0, 0xFFFF, kBranch.path},
    {K::Point, 130, 30, 0, 0, kWhite},
    {K::Point, 240, 120, 0, 0, kWhite},
    {K::Point, 350, 280, 0, 0, kWhite},
    {K::Point, 420, 150, 0, 0, kWhite},
    {K::Point, 300, 160, 0, 0, kWhite},
    {K::Point, 450, 35, 0, 0, kWhite},
    {K::Point, 460, 190, 0, 0, kWhite},
    {K::Point, 120, 270, 0, 0, kWhite},
    {K::Point, 5, 245, 0, 0, kWhite},
    {K::Point, 2, 75, 0, 0, kWhite},
    {K::Point, -25, 145, 0, 0, kWhite},
    {K::Point, -100, 220, 0, 0, kWhite},
    {K::Point, -180, 45, 0, 0, kWhite},
    {K::Point, -250, 240, 0, 0, kWhite},
    {K::Point, -340, 90, 0, 0, kWhite},
    {K::Point, -420, 230, 0, 0, kWhite},
    {K::Point, -510, 100, 0, 0, kWhite},
    {K::Filled, 98, 300, 500, 305, kGrey},  // the near bank's edge
    {K::Filled, 1, 300, 52, 305, kGrey},
    {K::Filled, 130, 285, 180, 300, kGrey},  // the landing stage
    {K::Line, 130, 290, 180, 290, 0, 3, 0, 5},
    {K::Filled, 80, 254, 91, 270, kWhite},    // the car on the bridge
    {K::Filled, 140, 254, 174, 284, kWhite},  // the boat
    {K::Filled, 1, 335, 500, 340, kGrey},
    {K::Filled, 1, 341, 500, 349, kLightGreen},
    {K::Disc, 10, 343, 5, 0, kGreen, 17, 30},
    {K::Line, 1, 320, 11, 320, kYellow, 25, 20},
    {K::Filled, 102, 302, 106, 304, 0},
    {K::Filled, 47, 336, 51, 338, 0},
    {K::Filled, 47, 302, 51, 304, 0},
    {K::Filled, 120, 307, 140, 309, kYellow, 7, 0, 4},
    {K::Filled, 53, 295, 55, 280, kYellow, 9, 5},
    {K::Filled, 1, 1, 49, 19, kLightRed},
    {K::Filled, 101, 1, 500, 19, kLightGreen},  // the far bank
    {K::Filled, 130, 10, 250, 19, kGrey},
    {K::Line, 130, 15, 250, 15, 0},
};

// The x values run from -620 to 850, well past both sides of the water drawn from 1 to 640, so a
// shift either way can bring further points into view.
const Point kRiverPoints[] = {{600, 180},  {510, 208},  {400, 190}, {310, 120}, {800, 180},  {710, 208},
                              {750, 190},  {850, 120},  {280, 205}, {200, 150}, {100, 110},  {390, 245},
                              {-520, 215}, {-620, 243}, {0, 180},   {-90, 208}, {-200, 190}, {-310, 120}};
// These start at x = 120 or more, already past the bridge, so a drift to the right cannot carry
// them over it.
const Point kCrossingPointsRight[] = {{130, 30},  {240, 120}, {350, 280}, {420, 150},
                                      {300, 160}, {450, 35},  {460, 190}, {120, 270}};
// These start at x = 5 or less and can drift across the bridge. At 1 m/s the first one is over it
// from about step 440 to step 960.
const Point kCrossingPointsLeft[] = {{5, 245},    {2, 75},    {-25, 145},  {-100, 220}, {-180, 45},
                                     {-250, 240}, {-340, 90}, {-420, 230}, {-510, 100}};

}  // namespace

// The spans refer to constant arrays that last for the whole run, so callers may keep them.
std::span<const ScenePart> river_scenery() { return kRiverScenery; }
std::span<const ScenePart> crossing_scenery() { return kCrossingScenery; }
std::span<const Point> river_points() { return kRiverPoints; }
std::span<const Point> crossing_points_right() { return kCrossingPointsRight; }
std::span<const Point> crossing_points_left() { return kCrossingPointsLeft; }

// The limits are exclusive and take in the parapets as well as the road: the bridge is drawn from
// x = 50 to 100, while 49 and 101 themselves count as water.
bool over_the_bridge(float x) { return x > 49 && x < 101; }

// A single box means a single digit, so 0 is a possible speed and the motions have to cope with
// it. The closing wipe covers the box's rectangle alone; the band and the question are not erased
// here.
float enter_speed(const tk::DigitBox& box, tk::EntryOpening opening, bool outlined) {
  return tk::run_digit_box_entry({
      .opening = opening,
      .boxes = {box},
      .outlined_before_blink = outlined,
      .settled_colour = kGreen,
      .ending = tk::EntryEnding::Hold,
      .hold_counts = 9000,
      .closing_wipe = box.rect,
  });
}

// The direction is not worked out from x1 and x2, so the caller must pass a sign that agrees with
// them. With x2 = 130 and direction 1 the head strokes end at x = 128; with -1 they end at 132.
void level_arrow(float x1, float x2, float y, float direction, float colour) {
  sim::draw_line(x1, y, x2, y, colour);
  sim::draw_line(x2, y, x2 - 2 * direction, y - 2, colour);
  sim::draw_line(x2, y, x2 - 2 * direction, y + 2, colour);
}

// Equals drift minus car_shift, which is the composition of velocities the scene shows. With t =
// 100, vr = 3 and vb = 5 the water drifts 30 pixels, the car covers 50 and the boat shifts by -20,
// to the left.
float boat_shift(float t, float vr, float vb) { return 0.1f * t * (vr - vb); }
float car_shift(float t, float vb) { return 0.1f * t * vb; }
float drift(float t, float vr) { return 0.1f * t * vr; }

// At any speed but 0 the climb at the last step is 0.075 * 3120 = 234 pixels, which takes the
// boat's top from row 254 to row 20, just under the far bank. A boat at speed 0 never arrives, so
// it gets a fixed 1200 steps instead of a division by zero. The result can be fractional, as 3120
// / 9 is about 346.7, so compare a step counter with <= and not for equality.
float crossing_steps(float vb) { return vb == 0 ? 1200 : 3120 / vb; }
float climb(float t, float vb) { return 0.075f * t * vb; }

}  // namespace frames::kadro1
