/*
 * Reads a stroked font from a text file into glyphs of polylines, then measures text with them.
 * Loading takes two passes: every raw glyph is parsed first, because the common digit cell needs
 * the widest of all ten digits before an advance can be set. The result holds exactly 96 glyphs in
 * character order, which lets the lookup index by code alone. A failed load returns nothing and
 * leaves its reason in the error string.
 */
#include "colour/stroke_font.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "runtime/input_files.h"

namespace colour {
namespace {

constexpr int kFirstChar = 32, kGlyphCount = 96;
// A font file of the system is some 10 KB.
constexpr std::size_t kMostFileBytes = 1 << 20;

// One glyph of the file: "NNNNNCCC" then C pairs of characters, the first
// pair the left and right bearings; " R" lifts the pen. Long glyphs go on
// over the next lines.
struct RawGlyph {
  int left = 0, right = 0;
  std::vector<std::vector<std::pair<int, int>>> strokes;
};

// The pair count includes the bearings, so the strokes start at pair 1. Reading stops once the
// body is long enough, which leaves the stream at the next glyph.
std::optional<RawGlyph> parse_glyph(std::istream& in, std::string first) {
  if (first.size() < 10) return std::nullopt;
  int pairs = 0;
  try {
    pairs = std::stoi(first.substr(5, 3));
  } catch (...) {
    return std::nullopt;
  }
  std::string body = first.substr(8);
  std::string more;
  while (static_cast<int>(body.size()) < 2 * pairs && std::getline(in, more)) {
    if (!more.empty() && more.back() == '\r') more.pop_back();
    body += more;
  }
  if (pairs < 1 || static_cast<int>(body.size()) < 2 * pairs) return std::nullopt;
  RawGlyph g;
  // Coordinates are letters counted from 'R': 'M' is -5 and 'W' is +5.
  g.left = body[0] - 'R';
  g.right = body[1] - 'R';
  g.strokes.emplace_back();
  for (int i = 1; i < pairs; ++i) {
    const char a = body[static_cast<size_t>(2 * i)], b = body[static_cast<size_t>(2 * i + 1)];
    if (a == ' ' && b == 'R') {
      g.strokes.emplace_back();
    } else {
      g.strokes.back().emplace_back(a - 'R', b - 'R');
    }
  }
  // A leading, trailing or doubled pen lift leaves empty strokes; without them, load can tell a
  // blank glyph by its empty list.
  std::erase_if(g.strokes, [](const auto& s) { return s.empty(); });
  return g;
}

std::pair<int, int> ink_extent(const RawGlyph& g) {
  int lo = 0, hi = 0;
  bool any = false;
  for (const auto& s : g.strokes)
    for (const auto& [x, y] : s) {
      // The first point sets both ends, so ink wholly right of 0 is not stretched to 0.
      lo = any ? std::min(lo, x) : x;
      hi = any ? std::max(hi, x) : x;
      any = true;
    }
  return {lo, hi};
}

bool is_digit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<StrokeFace> StrokeFace::load(const std::string& path, const FaceMetrics& metrics, std::string& error) {
  const rt::FileBytes file = rt::read_regular_file(path, kMostFileBytes);
  if (!file.found) {
    error = "police introuvable : " + path + " (paquet hershey-fonts-data)";
    return std::nullopt;
  }
  if (file.too_large) {
    error = "police illisible : " + path + " (plus de " + std::to_string(kMostFileBytes) + " octets)";
    return std::nullopt;
  }
  std::istringstream in(std::string(file.bytes.begin(), file.bytes.end()));
  std::vector<RawGlyph> raw;
  std::string line;
  while (static_cast<int>(raw.size()) < kGlyphCount && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    auto g = parse_glyph(in, line);
    if (!g) {
      error = "police illisible : " + path;
      return std::nullopt;
    }
    raw.push_back(std::move(*g));
  }
  if (static_cast<int>(raw.size()) < kGlyphCount) {
    error = "police incomplète : " + path;
    return std::nullopt;
  }

  int digit_cell = 0;
  for (int c = '0'; c <= '9'; ++c) {
    const auto [lo, hi] = ink_extent(raw[static_cast<size_t>(c - kFirstChar)]);
    digit_cell = std::max(digit_cell, hi - lo);
  }

  StrokeFace face;
  face.metrics_ = metrics;
  for (int i = 0; i < kGlyphCount; ++i) {
    const RawGlyph& r = raw[static_cast<size_t>(i)];
    Glyph g;
    g.strokes = r.strokes;
    const int c = i + kFirstChar;
    if (!metrics.ink_spacing) {
      g.advance = r.right - r.left;
      g.offset = -r.left;
    } else if (r.strokes.empty()) {
      g.advance = metrics.space;
    } else {
      const auto [lo, hi] = ink_extent(r);
      const int cell = is_digit(c) ? digit_cell : hi - lo;
      g.advance = cell + metrics.gap;
      // A digit is centred in its cell: ink from -2 to 2 in a cell of 14 gets offset 2 + 5 = 7 and
      // lands on 5 to 9. Other glyphs fill their cell, so their ink starts at the pen.
      g.offset = -lo + (cell - (hi - lo)) / 2.0;
    }
    face.glyphs_.push_back(std::move(g));
  }
  return face;
}

const StrokeFace::Glyph& StrokeFace::glyph(char c) const {
  // Through unsigned char, bytes above 127 stay positive and fall to '?' instead of indexing
  // before the array.
  int code = static_cast<unsigned char>(c);
  if (code < kFirstChar || code >= kFirstChar + kGlyphCount) code = '?';
  return glyphs_[static_cast<size_t>(code - kFirstChar)];
}

double StrokeFace::scale(int size) {
  static constexpr int kRatio[10][2] = {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}};
  const int i = std::clamp(size, 1, 10) - 1;
  return static_cast<double>(kRatio[i][0]) / kRatio[i][1];
}

int StrokeFace::text_width(std::string_view text, int size) const {
  double units = 0;
  for (char c : text) units += glyph(c).advance;
  // Rounded once for the whole text, so per-glyph errors do not add up.
  return static_cast<int>(std::lround(units * metrics_.pixels_per_unit * scale(size)));
}

int StrokeFace::text_height(int size) const { return static_cast<int>(std::lround(metrics_.height * scale(size))); }

}  // namespace colour
