/*
 * Turns the calls of a running program into pixels, text cells, sounds and waits on the host of
 * the chain. One Machine carries the mode, drawing page, colours, cursor, viewport and last point
 * from call to call, and is reset before each program. A typical drawing call selects mode 9 if
 * none is set, checks its colour, rounds its coordinates, draws through a Surface made for that
 * call, stores the last point and marks the display as changed. Bad arguments end in fail, which
 * does not return, so the code after a check can rely on it.
 */
#include "runtime/sim.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "runtime/console_font.h"
#include "runtime/cp437.h"
#include "runtime/music.h"
#include "runtime/number_format.h"
#include "runtime/raster.h"
#include "runtime/text_cells.h"
#include "runtime/utf8.h"

namespace sim {
namespace {

// What the run-time remembers between calls for the running program.
struct Machine {
  int mode = -1;  // none selected yet by this program
  int drawing_page = 0;
  int text_colour = 15;
  // Both count from 1. After a print the row may stand at 26, below the last line, where nothing
  // is painted.
  int row = 1, column = 1;
  bool viewport = false;
  // Read only while viewport is true; already ordered and cut to the page by set_viewport.
  rt::ClipRect view;
  // Kept unrounded, as the program gave it; draw_path starts from here.
  float last_x = 0, last_y = 0;
  // Time of day in seconds; negative means that no frame has ended yet in this program.
  double last_frame_end = -1;
  int background = 0;
};

Machine machine;

// Mode -1 differs from every real mode, so the next set_screen sets the geometry again even if the
// display already has the right size.
void reset_machine() { machine = Machine{}; }
// The comma expression registers the hook while statics are initialised; the constant exists only
// to make that call happen.
const bool registered = (rt::on_program_start(&reset_machine), true);

rt::Display& display() { return rt::host().display(); }

struct ModeGeometry {
  int width, height, pages, cell_height;
};

// The cell heights give 25 text rows in each mode: 25 × 8 = 200, 25 × 16 = 400, 25 × 14 = 350.
ModeGeometry geometry(int mode) {
  switch (mode) {
    case 8: return {640, 200, 3, 8};
    case 0: return {640, 400, 1, 16};
    default: return {640, 350, 2, 14};
  }
}

// The marker is compared before rounding: exactly -1 means the text colour, while -0.9 rounds to
// -1 and stops the program.
int colour_or_text(float colour) {
  if (colour == kTextColour) return machine.text_colour;
  const int c = to_int(colour);
  if (c < 0 || c > 15) fail("Couleur hors limites: " + std::to_string(c));
  return c;
}

// Screen coordinates of the programs can be anywhere; keep them to a range
// where integer arithmetic is safe (far outside the page either way).
int coordinate(float v) {
  // Must come before the clamp, which lets NaN through to an int conversion that has no defined
  // result for it.
  if (std::isnan(v)) fail("Coordonnée non définie");
  const float limit = 30000.0f;
  // Halves go up: 2.5 gives 3 and -2.5 gives -2.
  return static_cast<int>(std::floor(std::clamp(v, -limit, limit) + 0.5f));
}

// Wraps the drawing page's own memory, so drawing needs no copy back. A new Surface is clipped to
// the whole page, hence the viewport is applied again each time.
rt::Surface surface() {
  auto& d = display();
  rt::Surface s(d.page(machine.drawing_page), d.width(), d.height());
  if (machine.viewport) s.set_clip(machine.view);
  return s;
}

// A Surface writes straight into the page memory and knows nothing of the display, so the drawing
// calls must report the change themselves.
void changed() { display().touch(); }

// Only entry 0 depends on the background: pixels of colour 0 change their look without being
// redrawn.
void apply_palette(int background) {
  auto& d = display();
  d.set_palette_entry(0, rt::ega_colour(background));
  for (int i = 1; i < 16; ++i) d.set_palette_entry(i, rt::ega_colour(rt::ega_default_attribute(i)));
}

// Clips a segment to a box around the page (Liang-Barsky), so that very long
// computed lines are drawn along their visible part only.
bool clip_segment(double& x1, double& y1, double& x2, double& y2) {
  // The largest page, 640 × 400, with a margin of 64 on each side, so the cut ends lie off the
  // page.
  const double lo_x = -64, hi_x = 704, lo_y = -64, hi_y = 464;
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  // Left, right, top and bottom edge: a point at t along the segment is inside an edge when p * t
  // <= q.
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {x1 - lo_x, hi_x - x1, y1 - lo_y, hi_y - y1};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: either wholly outside it or not limited by it, and the division below
    // would be by zero.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // Negative p enters the box and raises t0; positive p leaves it and lowers t1. From (0,100) to
    // (10000,100) the right edge gives t1 = 704 / 10000, so the segment ends at x = 704.
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  // All four are computed before any is stored, because both ends are measured from the original
  // first point.
  const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy, nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
  x1 = nx1;
  y1 = ny1;
  x2 = nx2;
  y2 = ny2;
  return true;
}

}  // namespace

// ---- Screen -------------------------------------------------------------

void set_screen(int mode, std::optional<int> drawing_page, std::optional<int> visible_page) {
  if (mode != 0 && mode != 8 && mode != 9) fail("Mode d'écran inconnu: " + std::to_string(mode));
  const ModeGeometry g = geometry(mode);
  auto& d = display();
  // The display is compared too, not just the remembered mode, so a display of another shape is
  // set up again.
  if (mode != machine.mode || d.width() != g.width || d.height() != g.height || d.page_count() != g.pages) {
    d.set_geometry(g.width, g.height, g.pages);
    machine.mode = mode;
    apply_palette(machine.background);
  }
  // set_screen(9) draws on and shows page 0; set_screen(9, 1) draws on and shows page 1.
  const int draw = drawing_page.value_or(0);
  const int show = visible_page.value_or(draw);
  if (draw < 0 || draw >= g.pages || show < 0 || show >= g.pages) fail("Page d'écran hors limites");
  machine.drawing_page = draw;
  d.set_visible_page(show);
  changed();
}

void set_colors(float text) {
  const int c = to_int(text);
  if (c < 0 || c > 15) fail("Couleur hors limites: " + std::to_string(c));
  machine.text_colour = c;
}

void set_colors(float text, float back) {
  set_colors(text);
  const int b = to_int(back);
  if (b < 0 || b > 63) fail("Couleur de fond hors limites: " + std::to_string(b));
  // Remembered as well as applied, because set_screen builds the palette from it again when the
  // geometry is set.
  machine.background = b;
  apply_palette(machine.background);
}

void clear_screen() {
  if (machine.mode < 0) set_screen(9);
  auto& d = display();
  rt::Surface s = surface();
  // The viewport if one is set, otherwise the whole page.
  const rt::ClipRect area = s.clip();
  s.fill_rectangle(area.x1, area.y1, area.x2, area.y2, 0);
  rt::blank_cells_within(d.text(machine.drawing_page), area, geometry(machine.mode).cell_height);
  // Home is the corner of the screen, even when only a viewport was cleared.
  machine.row = machine.column = 1;
  // The last point moves to the middle of the cleared area, with integer halves: (319,174) for a
  // full page in mode 9.
  machine.last_x = static_cast<float>((area.x1 + area.x2) / 2);
  machine.last_y = static_cast<float>((area.y1 + area.y2) / 2);
  changed();
}

void hide_key_line() {}

int screen_mode() { return machine.mode; }
int text_colour() { return machine.text_colour; }

// ---- Text ---------------------------------------------------------------

std::string PrintItem::text() const {
  // The item holds only a view, so the text it was made from must still exist here; the result is
  // a copy of its own.
  if (is_number_) return rt::format_number(number_);
  return std::string(text_);
}

void set_text_cursor(float row, float column) {
  const int r = to_int(row), c = to_int(column);
  // Tested after rounding: row 25.4 is accepted as 25, row 25.5 becomes 26 and stops the program.
  if (r < 1 || r > 25 || c < 1 || c > 80)
    fail("Position de texte hors limites: " + std::to_string(r) + "," + std::to_string(c));
  machine.row = r;
  machine.column = c;
}

void print_items(std::initializer_list<PrintItem> items) {
  if (machine.mode < 0) set_screen(9);
  // Every item is converted before the first cell is painted, so a character outside the code page
  // stops the program with nothing of this print shown. One byte then stands for one column.
  std::string codes;
  for (const auto& item : items) {
    try {
      codes += rt::utf8_to_cp437(item.text());
    } catch (const std::invalid_argument& e) {
      fail(e.what());
    }
  }
  auto& d = display();
  const int cell_height = geometry(machine.mode).cell_height;
  for (char code : codes) {
    // Wrapping waits for the next character. A text that ends in column 80 leaves the column at
    // 81, and the move to the next row below then adds no blank line.
    if (machine.column > 80) {
      machine.column = 1;
      ++machine.row;
    }
    // Characters past row 25 are dropped, though the cursor still advances.
    if (machine.row <= 25) {
      rt::paint_cell(d, machine.drawing_page, machine.row, machine.column, static_cast<unsigned char>(code),
                     machine.text_colour, cell_height);
    }
    ++machine.column;
  }
  // Held at 26 after printing on the last row: later prints show nothing until the cursor is set
  // or the screen cleared.
  machine.row = std::min(machine.row + 1, 26);
  machine.column = 1;
  changed();
}

// ---- Drawing ------------------------------------------------------------

void draw_line(float x1, float y1, float x2, float y2, float colour, Shape shape, uint16_t style) {
  if (machine.mode < 0) set_screen(9);
  const int c = colour_or_text(colour);
  rt::Surface s = surface();
  const int ix1 = coordinate(x1), iy1 = coordinate(y1), ix2 = coordinate(x2), iy2 = coordinate(y2);
  switch (shape) {
    case Shape::Line: {
      double ax = ix1, ay = iy1, bx = ix2, by = iy2;
      // Surface::line visits every pixel, even off the page, so only long lines are cut. Shorter
      // ones keep their exact ends, since cutting rounds the new ends and restarts the style
      // pattern there.
      const bool far = std::max({std::abs(ix1), std::abs(ix2), std::abs(iy1), std::abs(iy2)}) > 2000;
      if (!far) {
        s.line(ix1, iy1, ix2, iy2, c, style);
      } else if (clip_segment(ax, ay, bx, by)) {
        s.line(static_cast<int>(std::lround(ax)), static_cast<int>(std::lround(ay)), static_cast<int>(std::lround(bx)),
               static_cast<int>(std::lround(by)), c, style);
      }
      break;
    }
    case Shape::Box:
      // Sides are horizontal or vertical, so moving a far one to just outside the largest page
      // changes no visible slope: x = 5000 becomes 648, still off the page.
      s.rectangle(std::clamp(ix1, -8, 648), std::clamp(iy1, -8, 408), std::clamp(ix2, -8, 648),
                  std::clamp(iy2, -8, 408), c, style);
      break;
    // Needs no clamp here, as fill_rectangle limits its loops to the clip.
    case Shape::FilledBox: s.fill_rectangle(ix1, iy1, ix2, iy2, c); break;
  }
  machine.last_x = x2;
  machine.last_y = y2;
  changed();
}

// Mode 8 has 200 rows where mode 9 has 350, so the ratio shrinks to about 0.43: a radius of 70
// gets a vertical half-axis of 30.
float default_aspect() { return machine.mode == 8 ? 0.75f * 200.0f / 350.0f : 0.75f; }

void draw_circle(float x, float y, float radius, float colour, Arc arc) {
  if (machine.mode < 0) set_screen(9);
  const int c = colour_or_text(colour);
  const float aspect = arc.aspect.value_or(default_aspect());
  if (std::isnan(radius) || std::isnan(aspect) || aspect <= 0) fail("Argument de cercle non valable");
  float rx = std::fabs(radius), ry = std::fabs(radius) * aspect;
  // Above 1 the radius is the vertical half-axis: radius 100 with aspect 2 gives rx 50 and ry 100.
  if (aspect > 1) {
    ry = std::fabs(radius);
    rx = std::fabs(radius) / aspect;
  }
  // Limits huge values before they are converted to int.
  rx = std::min(rx, 30000.0f);
  ry = std::min(ry, 30000.0f);
  rt::Surface s = surface();
  const int cx = coordinate(x), cy = coordinate(y);
  const int irx = static_cast<int>(std::floor(rx + 0.5f)), iry = static_cast<int>(std::floor(ry + 0.5f));
  // Either angle alone makes an arc; a missing start is 0 and a missing end a full turn. The sign
  // of an angle is dropped, so -1.57 means 1.57.
  if (arc.start || arc.end) {
    s.ellipse_arc(cx, cy, irx, iry, std::fabs(arc.start.value_or(0.0f)), std::fabs(arc.end.value_or(6.2831853f)), c);
  } else {
    s.ellipse(cx, cy, irx, iry, c);
  }
  machine.last_x = x;
  machine.last_y = y;
  changed();
}

void plot_point(float x, float y, float colour) {
  if (machine.mode < 0) set_screen(9);
  const int c = colour_or_text(colour);
  surface().put(coordinate(x), coordinate(y), c);
  machine.last_x = x;
  machine.last_y = y;
  changed();
}

void fill_region(float x, float y, float fill, float border) {
  if (machine.mode < 0) set_screen(9);
  const int f = colour_or_text(fill);
  // Tested before colour_or_text, which would turn an omitted border into the text colour instead
  // of the fill colour.
  const int b = border == kTextColour ? f : colour_or_text(border);
  surface().flood_fill(coordinate(x), coordinate(y), f, b);
  machine.last_x = x;
  machine.last_y = y;
  changed();
}

void draw_path(std::string_view path) {
  if (machine.mode < 0) set_screen(9);
  int colour = machine.text_colour;
  rt::Surface s = surface();
  int x = coordinate(machine.last_x), y = coordinate(machine.last_y);
  size_t i = 0;
  // Reads digits at i and moves past them; without a digit it leaves i alone and returns nothing,
  // so each command chooses its own default.
  auto number = [&]() -> std::optional<int> {
    size_t start = i;
    while (i < path.size() && path[i] >= '0' && path[i] <= '9') ++i;
    if (start == i) return std::nullopt;
    // Five digits at most keep both stoi and the later x + dx * n well within int.
    if (i - start > 5) fail("Nombre trop grand dans un tracé");
    return std::stoi(std::string(path.substr(start, i - start)));
  };
  while (i < path.size()) {
    char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(path[i])));
    if (ch == ';' || ch == ' ') {
      ++i;
      continue;
    }
    // Holds for the next move only, and that command must follow the b directly, without a blank.
    bool pen_up = false;
    if (ch == 'b') {
      pen_up = true;
      ++i;
      if (i >= path.size()) fail("Tracé incomplet: " + std::string(path));
      ch = static_cast<char>(std::tolower(static_cast<unsigned char>(path[i])));
    }
    ++i;
    // After a b, c is not taken as a colour and falls through to the unknown command report.
    if (ch == 'c' && !pen_up) {
      const auto c = number();
      if (!c || *c > 15) fail("Couleur de tracé non valable: " + std::string(path));
      colour = *c;
      continue;
    }
    int dx = 0, dy = 0;
    switch (ch) {
      case 'u': dy = -1; break;
      case 'd': dy = 1; break;
      case 'l': dx = -1; break;
      case 'r': dx = 1; break;
      case 'e':
        dx = 1;
        dy = -1;
        break;
      case 'f':
        dx = 1;
        dy = 1;
        break;
      case 'g':
        dx = -1;
        dy = 1;
        break;
      case 'h':
        dx = -1;
        dy = -1;
        break;
      default:
        fail("Commande de tracé inconnue \"" + std::string(1, path[i - 1]) + "\" dans \"" + std::string(path) + "\"");
    }
    // A bare letter moves one pixel; "e5" from (100,100) goes to (105,95). A count of 0 still
    // draws the current point.
    const int n = number().value_or(1);
    const int nx = std::clamp(x + dx * n, -30000, 30000), ny = std::clamp(y + dy * n, -30000, 30000);
    if (!pen_up) s.line(x, y, nx, ny, colour);
    x = nx;
    y = ny;
  }
  // Stored after moves without drawing too, so a path of those places the start of the next one.
  machine.last_x = static_cast<float>(x);
  machine.last_y = static_cast<float>(y);
  changed();
}

void set_viewport(float x1, float y1, float x2, float y2, float fill, float border) {
  if (machine.mode < 0) set_screen(9);
  const int ax = coordinate(x1), ay = coordinate(y1), bx = coordinate(x2), by = coordinate(y2);
  if (border != kTextColour) {
    // Uses a surface of the whole page, since the border lies one pixel outside the new viewport
    // and must not be cut by an earlier one.
    rt::Surface whole(display().page(machine.drawing_page), display().width(), display().height());
    whole.rectangle(std::min(ax, bx) - 1, std::min(ay, by) - 1, std::max(ax, bx) + 1, std::max(ay, by) + 1,
                    colour_or_text(border));
  }
  machine.viewport = true;
  rt::Surface s(display().page(machine.drawing_page), display().width(), display().height());
  s.set_clip({ax, ay, bx, by});
  // Taken back from the surface because set_clip orders the corners and cuts them to the page: x
  // from 100 to -20 becomes 0 to 100.
  machine.view = s.clip();
  // Here the marker means no fill at all, not the text colour.
  if (fill != kTextColour) s.fill_rectangle(ax, ay, bx, by, colour_or_text(fill));
  changed();
}

void reset_viewport() { machine.viewport = false; }

// Reads outside the viewport too: get checks only the page bounds.
int pixel_at(int x, int y) { return surface().get(x, y); }

// ---- Keys, clock and pacing ----------------------------------------------

std::string read_key() {
  auto& h = rt::host();
  h.poll_as(rt::PollKind::KeyRead);
  return h.next_key().value_or("");
}

long clock_ticks() {
  auto& h = rt::host();
  h.poll_as(rt::PollKind::ClockRead);
  // The last tick of the day is 1572479, so a time of exactly 86,400 s does not give a tick beyond
  // it.
  return std::clamp(tick_at(h.time_of_day()), 0L, kTicksPerDay - 1);
}

// The small addition keeps a time right on a tick from falling into the one before when the
// product comes out just below a whole number.
long tick_at(double seconds_of_day) { return static_cast<long>(std::floor(seconds_of_day * kTicksPerSecond + 1e-9)); }

float clock_seconds() { return static_cast<float>(static_cast<double>(clock_ticks()) / kTicksPerSecond); }

void delay_counts(float counts) {
  // 500 counts wait 0.1 s. The poll below takes place even for a count of 0 or less.
  if (counts > 0) rt::host().wait(static_cast<double>(counts) * kSecondsPerCount);
  rt::host().poll_as(rt::PollKind::Wait);
}

void wait_frame(double period) {
  auto& h = rt::host();
  h.poll_as(rt::PollKind::Wait);
  // The first frame of a program has nothing to measure from and is not held.
  if (machine.last_frame_end >= 0) {
    // With a period of 0.04 s, a frame that took 0.015 s waits another 0.025 s.
    double elapsed = h.time_of_day() - machine.last_frame_end;
    if (elapsed < 0) elapsed += 86400.0;  // midnight passed
    if (elapsed < period) h.wait(period - elapsed);
  }
  // Read after the wait, so a late frame shifts the following ones instead of making them hurry.
  machine.last_frame_end = h.time_of_day();
}

// ---- Sound --------------------------------------------------------------

void play_tone(float hz, float ticks) {
  if (std::isnan(hz) || std::isnan(ticks) || ticks < 0 || hz < 0) fail("Argument de son non valable");
  double seconds = ticks / kTicksPerSecond;
  if (ticks > 0) seconds = std::max(seconds, 0.005);  // a click stays audible
  rt::host().tone(ticks > 0 ? hz : 0, ticks > 0 ? seconds : 0, ticks);
}

void play_music(std::string_view macro) {
  std::vector<rt::Note> notes;
  try {
    // The whole macro is parsed before any note is handed over, so a faulty one stops the program
    // in silence.
    notes = rt::parse_music(macro);
  } catch (const std::invalid_argument& e) {
    fail(e.what());
  }
  double total = 0;
  // The notes' total length is what the call then waits for.
  for (const auto& n : notes) total += n.seconds;
  auto& h = rt::host();
  h.music(std::string(macro), notes);
  h.wait(total);
  h.poll_as(rt::PollKind::Wait);
}

// The program waits for the beep, as it did on the speaker, so that what it
// shows meanwhile stays on the screen for the beep's length.
void sound_beep() {
  rt::host().beep();
  rt::host().wait(rt::kBeepSeconds);
}

// ---- Numbers ------------------------------------------------------------

float checked(float x) {
  if (std::isnan(x) || std::isinf(x)) fail("Dépassement de capacité");
  return x;
}

float sqrt(float x) {
  // NaN passes this test, and checked below stops it.
  if (x < 0) fail("Racine carrée d'un nombre négatif: " + rt::format_number(x));
  return std::sqrt(checked(x));
}
float sin(float x) { return std::sin(checked(x)); }
float cos(float x) { return std::cos(checked(x)); }
float atan(float x) { return std::atan(checked(x)); }
// The result is checked as well: a finite argument such as 89 already exceeds single precision.
float exp(float x) { return checked(std::exp(checked(x))); }
float log(float x) {
  // Written as a negation so that NaN is refused too.
  if (!(x > 0)) fail("Logarithme d'un nombre non positif: " + rt::format_number(x));
  return std::log(x);
}
// A negative base with a fractional exponent gives NaN, which the outer check reports.
float pow(float x, float y) { return checked(std::pow(checked(x), checked(y))); }
float floor(float x) { return std::floor(x); }
float nearest(float x) { return std::floor(x + 0.5f); }
float abs(float x) { return std::fabs(x); }
float sign(float x) { return x > 0 ? 1.0f : x < 0 ? -1.0f : 0.0f; }
float div(float a, float b) {
  // Comes first so that 0 / 0 is reported as a division by zero, not an overflow.
  if (b == 0) fail("Division par zéro");
  return checked(a / b);
}

int to_int(float x) {
  const float r = std::floor(x + 0.5f);
  // The negation also catches NaN. The upper bound is excluded because 2147483648 is one more than
  // int can hold.
  if (!(r >= -2147483648.0f && r < 2147483648.0f)) fail("Dépassement de capacité");
  return static_cast<int>(r);
}

std::string char_string(int code) {
  if (code < 0 || code > 255) fail("Code de caractère hors limites: " + std::to_string(code));
  std::string out;
  // Codes from 128 up take several bytes, so the result may be longer than one char.
  rt::append_utf8(out, rt::cp437_to_unicode(static_cast<unsigned char>(code)));
  return out;
}

float string_to_number(std::string_view digits) {
  // Leading blanks, an optional sign, digits with an optional point; what
  // follows is ignored; no number at all gives 0.
  size_t i = 0;
  while (i < digits.size() && digits[i] == ' ') ++i;
  const size_t start = i;
  // The scan stops at the first other character: " -12.5abc" gives -12.5 and "1e5" gives 1.
  if (i < digits.size() && (digits[i] == '-' || digits[i] == '+')) ++i;
  while (i < digits.size() && ((digits[i] >= '0' && digits[i] <= '9') || digits[i] == '.')) ++i;
  try {
    return std::stof(std::string(digits.substr(start, i - start)));
  } catch (...) {
    // Reached when stof finds no number, as in "" or "-", and also when the value is out of range
    // for float.
    return 0.0f;
  }
}

DataList::DataList(std::initializer_list<std::span<const int>> parts) {
  // The values are copied, so the parts need not outlive the constructor.
  for (auto part : parts) values_.insert(values_.end(), part.begin(), part.end());
}

int DataList::read_data_integer() {
  // Also stops at once on an empty list; restore_data makes a list that has been read through
  // readable again.
  if (next_ >= values_.size()) fail("Plus de données à lire");
  return values_[next_++];
}

}  // namespace sim
