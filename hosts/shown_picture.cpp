#include "hosts/shown_picture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

namespace rt {
namespace {

// The pointer: 1 = black outline, 2 = white inside.
constexpr const char* kPointer[] = {"1",        "11",        "121",       "1221",       "12221",   "122221",
                                    "1222221",  "12222221",  "122222221", "1222211111", "1221221", "121 1221",
                                    "11  1221", "     1221", "     1221", "      11"};
constexpr int kPointerWidth = 10, kPointerHeight = static_cast<int>(std::size(kPointer));

PixelRect unite(PixelRect a, PixelRect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

uint64_t load8(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Where the lowest- and the highest-addressed differing byte stand within
// two 8-byte words that differ by `x`.
int lowest_byte(uint64_t x) {
  return (std::endian::native == std::endian::little ? std::countr_zero(x) : std::countl_zero(x)) / 8;
}
int highest_byte(uint64_t x) {
  return 7 - (std::endian::native == std::endian::little ? std::countl_zero(x) : std::countr_zero(x)) / 8;
}

// The first and last columns at which two rows of `n` bytes that differ do
// so, 8 bytes at a time.
void differing_span(const uint8_t* now, const uint8_t* was, int n, int& first, int& last) {
  int i = 0;
  for (; i + 8 <= n; i += 8)
    if (const uint64_t x = load8(now + i) ^ load8(was + i)) {
      first = i + lowest_byte(x);
      break;
    }
  if (i + 8 > n) {
    while (now[i] == was[i]) ++i;
    first = i;
  }
  int end = n;  // the byte at `first` differs, so each loop stops by it
  for (; end - 8 >= first; end -= 8)
    if (const uint64_t x = load8(now + end - 8) ^ load8(was + end - 8)) {
      last = end - 8 + highest_byte(x);
      return;
    }
  while (now[end - 1] == was[end - 1]) --end;
  last = end - 1;
}

// Columns a row of changes may leave unchanged within one run of them.
constexpr int kLongestGap = 16;

// The runs of changed columns within [first, last] of a row (both changed),
// as rows one pixel high: a run ends where more than kLongestGap columns in a
// row are unchanged. Read 8 bytes at a time, so a gap shorter than 8 never
// splits, nor need it.
void add_runs(const uint8_t* now, const uint8_t* was, int y, int first, int last, std::vector<PixelRect>& runs) {
  int start = first, end = first;  // the run so far; `end` changed
  auto changed_at = [&](int from, int to) {
    if (from - end - 1 > kLongestGap) {
      runs.push_back({start, y, end - start + 1, 1});
      start = from;
    }
    end = to;
  };
  int x = first + 1;
  for (; x + 8 <= last + 1; x += 8)
    if (const uint64_t d = load8(now + x) ^ load8(was + x)) changed_at(x + lowest_byte(d), x + highest_byte(d));
  for (; x <= last; ++x)
    if (now[x] != was[x]) changed_at(x, x);
  runs.push_back({start, y, end - start + 1, 1});
}

}  // namespace

const std::vector<PixelRect>& ShownPicture::update(const Display& display) {
  const int w = display.width(), h = display.height();
  const uint8_t* page = display.page(display.visible_page());
  const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h);

  bands_.clear();
  runs_.clear();
  const bool whole = w != width_ || h != height_ || display.palette() != palette_;
  if (whole) {
    width_ = w;
    height_ = h;
    palette_ = display.palette();
    indices_.assign(page, page + size);
    rgb_.resize(size * 3);
  } else {
    for (int y = 0; y < h; ++y) {
      const uint8_t* now = page + static_cast<size_t>(y) * static_cast<size_t>(w);
      uint8_t* was = indices_.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
      if (std::memcmp(now, was, static_cast<size_t>(w)) == 0) continue;
      int first = 0, last = 0;
      differing_span(now, was, w, first, last);
      add_runs(now, was, y, first, last, runs_);
      std::memcpy(was + first, now + first, static_cast<size_t>(last - first + 1));
    }
  }
  // The pointer's old and new places, when it moved, showed up or went.
  if (display.pointer_shown != pointer_shown_ || display.pointer_x != pointer_x_ || display.pointer_y != pointer_y_) {
    if (pointer_shown_) mark({pointer_x_, pointer_y_, kPointerWidth, kPointerHeight});
    pointer_shown_ = display.pointer_shown;
    pointer_x_ = display.pointer_x;
    pointer_y_ = display.pointer_y;
    if (pointer_shown_) mark({pointer_x_, pointer_y_, kPointerWidth, kPointerHeight});
    std::sort(runs_.begin(), runs_.end(),
              [](const PixelRect& a, const PixelRect& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  }
  if (whole) {
    for (int y = 0; y < h; ++y) compose(y, 0, w);
    if (w > 0 && h > 0) bands_.push_back({0, 0, w, h});
    return bands_;
  }
  for (const PixelRect& run : runs_) compose(run.y, run.x, run.x + run.width);
  group_runs(runs_, kBandCost, bands_);
  return bands_;
}

void ShownPicture::mark(PixelRect r) {
  const int x1 = std::max(r.x, 0), x2 = std::min(r.x + r.width, width_);
  if (x2 <= x1) return;
  for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, height_); ++y) runs_.push_back({x1, y, x2 - x1, 1});
}

void ShownPicture::compose(int y, int from, int to) {
  const uint8_t* src = indices_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
  uint8_t* out = rgb_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 3;
  for (int x = from; x < to; ++x) {
    const Rgb c = palette_[src[x] & 15];
    out[x * 3] = c.r;
    out[x * 3 + 1] = c.g;
    out[x * 3 + 2] = c.b;
  }
  const int dy = y - pointer_y_;
  if (!pointer_shown_ || dy < 0 || dy >= kPointerHeight) return;
  for (int dx = 0; kPointer[dy][dx]; ++dx) {
    const char p = kPointer[dy][dx];
    const int x = pointer_x_ + dx;
    if (p == ' ' || x < from || x >= to) continue;
    std::fill_n(&out[static_cast<size_t>(x) * 3], 3, p == '1' ? 0 : 255);
  }
}

void ShownPicture::group_runs(const std::vector<PixelRect>& runs, int band_cost, std::vector<PixelRect>& bands) {
  bands.clear();
  const auto cost = [band_cost](const PixelRect& r) {
    return static_cast<long>(r.width + 2) * (r.height + 1) + band_cost;
  };
  size_t open = 0;  // bands[open..] may still grow
  for (const PixelRect& run : runs) {
    // Bands that the row above did not reach are done.
    for (size_t b = open; b < bands.size(); ++b)
      if (bands[b].y + bands[b].height < run.y) std::swap(bands[b], bands[open++]);
    // The run joins the open band it adds least to, if that costs less than
    // a band of its own, or when open bands are already many.
    size_t best = bands.size();
    long least = 0;
    for (size_t b = open; b < bands.size(); ++b) {
      const long added = cost(unite(bands[b], run)) - cost(bands[b]) - cost(run);
      if (best == bands.size() || added < least) best = b, least = added;
    }
    if (best < bands.size() && (least <= 0 || bands.size() - open >= kMostOpenBands))
      bands[best] = unite(bands[best], run);
    else
      bands.push_back(run);
  }
}

}  // namespace rt
