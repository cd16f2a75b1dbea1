#include "hosts/sharp_scaler.h"

#include <algorithm>
#include <cstring>

namespace rt {

PixelRect letterbox(int window_width, int window_height) {
  if (window_width <= 0 || window_height <= 0) return {};
  // Width-bound when the window is narrower than 4:3, else height-bound.
  if (static_cast<long>(window_width) * 3 <= static_cast<long>(window_height) * 4) {
    const int h = std::max(1, static_cast<int>((static_cast<long>(window_width) * 3 + 2) / 4));
    return {0, (window_height - h) / 2, window_width, h};
  }
  const int w = std::max(1, static_cast<int>((static_cast<long>(window_height) * 4 + 1) / 3));
  return {(window_width - w) / 2, 0, w, window_height};
}

AxisTaps::AxisTaps(int source_size, int output_size) : source_size_(source_size) {
  first_.clear();
  first_.reserve(static_cast<size_t>(output_size) + 1);
  // Output pixel o covers [o·S, (o+1)·S) in units of 1/D of a source pixel;
  // source pixel s covers [s·D, (s+1)·D). Weights are the overlaps.
  const long s_len = source_size, d_len = output_size;
  for (long o = 0; o < d_len; ++o) {
    first_.push_back(static_cast<int>(taps_.size()));
    const long lo = o * s_len, hi = (o + 1) * s_len;
    int total = 0;
    const size_t start = taps_.size();
    for (long s = lo / d_len; s < source_size && s * d_len < hi; ++s) {
      const long overlap = std::min(hi, (s + 1) * d_len) - std::max(lo, s * d_len);
      if (overlap <= 0) continue;
      const int w = static_cast<int>((overlap * 256 + s_len / 2) / s_len);
      taps_.push_back({static_cast<int>(s), w});
      total += w;
    }
    // Rounding leftovers go to the largest tap, so that a flat colour stays flat.
    auto largest = std::max_element(taps_.begin() + static_cast<long>(start), taps_.end(),
                                    [](const Tap& a, const Tap& b) { return a.weight < b.weight; });
    if (largest != taps_.end()) largest->weight += 256 - total;
  }
  first_.push_back(static_cast<int>(taps_.size()));
  for (long o = 0; o < d_len; ++o) {
    const Tap* b = begin(static_cast<int>(o));
    const long n = end(static_cast<int>(o)) - b;
    if (n < 1 || n > 2) {
      pairs_.clear();
      break;
    }
    pairs_.push_back({b[0].source, b[n - 1].source, b[0].weight});
  }
}

void AxisTaps::output_range(int from, int to, int& out_from, int& out_to) const {
  const long d_len = output_size(), s_len = source_size_;
  from = std::clamp(from, 0, source_size_);
  to = std::clamp(to, from, source_size_);
  out_from = static_cast<int>(from * d_len / s_len);
  out_to = static_cast<int>(std::min(d_len, (to * d_len + s_len - 1) / s_len));
}

void SharpScaler::resize(int source_width, int source_height, int width, int height) {
  if (source_width == source_width_ && source_height == rows_.source_size() && width == output_width() &&
      height == output_height())
    return;
  source_width_ = source_width;
  columns_ = AxisTaps(source_width, width);
  rows_ = AxisTaps(source_height, height);
  row_cache_.assign(static_cast<size_t>(width) * 3 * static_cast<size_t>(source_height), 0);
}

PixelRect SharpScaler::scale(const uint8_t* rgb, PixelRect changed, uint8_t* out, int pitch, PixelLayout layout) {
  PixelRect area;
  int x_to = 0, y_to = 0;
  columns_.output_range(changed.x, changed.x + changed.width, area.x, x_to);
  rows_.output_range(changed.y, changed.y + changed.height, area.y, y_to);
  area.width = x_to - area.x;
  area.height = y_to - area.y;
  if (area.empty()) return {};

  // Across: every source row that the output rows reach, for the output
  // columns that change.
  const int cache_width = output_width() * 3;
  const int first_row = rows_.begin(area.y)->source, last_row = (rows_.end(y_to - 1) - 1)->source;
  for (int sy = first_row; sy <= last_row; ++sy) {
    const uint8_t* src = rgb + static_cast<size_t>(sy) * static_cast<size_t>(source_width_) * 3;
    uint16_t* cache = row_cache_.data() + static_cast<size_t>(sy) * static_cast<size_t>(cache_width);
    if (!columns_.pairs().empty()) {
      for (int ox = area.x; ox < x_to; ++ox) {
        const auto& pair = columns_.pairs()[static_cast<size_t>(ox)];
        const uint8_t* a = src + pair.first * 3;
        const uint8_t* b = src + pair.second * 3;
        const unsigned wa = static_cast<unsigned>(pair.weight), wb = 256 - wa;
        uint16_t* c = cache + ox * 3;
        c[0] = static_cast<uint16_t>(a[0] * wa + b[0] * wb);
        c[1] = static_cast<uint16_t>(a[1] * wa + b[1] * wb);
        c[2] = static_cast<uint16_t>(a[2] * wa + b[2] * wb);
      }
      continue;
    }
    for (int ox = area.x; ox < x_to; ++ox) {
      unsigned r = 0, g = 0, b = 0;
      for (const auto* t = columns_.begin(ox); t != columns_.end(ox); ++t) {
        const uint8_t* p = src + t->source * 3;
        r += p[0] * static_cast<unsigned>(t->weight);
        g += p[1] * static_cast<unsigned>(t->weight);
        b += p[2] * static_cast<unsigned>(t->weight);
      }
      uint16_t* c = cache + ox * 3;
      c[0] = static_cast<uint16_t>(r);
      c[1] = static_cast<uint16_t>(g);
      c[2] = static_cast<uint16_t>(b);
    }
  }
  // Down: each output row from the rows it covers, a whole row at a time.
  const size_t span = static_cast<size_t>(area.width) * 3;
  sums_.resize(span);
  for (int oy = area.y; oy < y_to; ++oy) {
    uint32_t* line = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(oy) * static_cast<size_t>(pitch)) + area.x;
    if (rows_.end(oy) - rows_.begin(oy) == 1) {
      // A row wholly inside one source row: no sum needed.
      const uint16_t* c = row_cache_.data() +
                          static_cast<size_t>(rows_.begin(oy)->source) * static_cast<size_t>(cache_width) +
                          static_cast<size_t>(area.x) * 3;
      for (int i = 0; i < area.width; ++i, c += 3)
        line[i] = static_cast<uint32_t>((c[0] + 128) >> 8) << layout.red_shift |
                  static_cast<uint32_t>((c[1] + 128) >> 8) << layout.green_shift |
                  static_cast<uint32_t>((c[2] + 128) >> 8) << layout.blue_shift;
      continue;
    }
    std::fill(sums_.begin(), sums_.end(), 0u);
    for (const auto* t = rows_.begin(oy); t != rows_.end(oy); ++t) {
      const uint16_t* c = row_cache_.data() + static_cast<size_t>(t->source) * static_cast<size_t>(cache_width) +
                          static_cast<size_t>(area.x) * 3;
      const auto w = static_cast<uint32_t>(t->weight);
      for (size_t i = 0; i < span; ++i) sums_[i] += c[i] * w;
    }
    for (int i = 0; i < area.width; ++i) {
      const uint32_t* p = &sums_[static_cast<size_t>(i) * 3];
      line[i] = ((p[0] + 32768) >> 16) << layout.red_shift | ((p[1] + 32768) >> 16) << layout.green_shift |
                ((p[2] + 32768) >> 16) << layout.blue_shift;
    }
  }
  return area;
}

}  // namespace rt
