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
  lanes_.assign(static_cast<size_t>(source_width), 0);
  slots_ = 1;
  for (int o = 0; o < height; ++o) slots_ = std::max(slots_, static_cast<int>(rows_.end(o) - rows_.begin(o)));
}

namespace {

// One output row from one row scaled across (a weight of 256).
void down_from_one(const uint16_t* __restrict c, uint8_t* __restrict out, size_t n) {
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(static_cast<uint16_t>(c[i] + 128) >> 8);
}

// One output row from two rows scaled across, with weights adding up to 256:
// (c0·w0 + c1·w1 + 32768) >> 16 in 16-bit lanes. With each c split into its
// high and low bytes, c0·w0 + c1·w1 = 256·hi + lo, where hi and lo are sums
// of a byte times the weights and so below 65536; hi + lo / 256 is at most
// 65280 (the whole sum being at most 255·256·256), and the rounding half
// adds 128 after the low part's own division, which cannot carry.
void down_from_two(const uint16_t* __restrict c0, uint16_t w0, const uint16_t* __restrict c1, uint16_t w1,
                   uint8_t* __restrict out, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const auto hi = static_cast<uint16_t>((c0[i] >> 8) * w0 + (c1[i] >> 8) * w1);
    const auto lo = static_cast<uint16_t>((c0[i] & 255) * w0 + (c1[i] & 255) * w1);
    out[i] = static_cast<uint8_t>(static_cast<uint16_t>(hi + (lo >> 8) + 128) >> 8);
  }
}

}  // namespace

// The lanes stand so that, read as 16-bit lanes in memory order, they come
// in the order of the output pixel's bytes (on either byte order: both
// shifts double); when a channel is not a whole byte of the pixel, in red,
// green, blue order instead.
void SharpScaler::set_lanes(PixelLayout layout) {
  const int channel[3] = {layout.red_shift, layout.green_shift, layout.blue_shift};
  in_bytes_ = channel[0] != channel[1] && channel[0] != channel[2] && channel[1] != channel[2];
  for (int c : channel) in_bytes_ = in_bytes_ && c >= 0 && c <= 24 && c % 8 == 0;
  for (int c = 0; c < 3; ++c) lane_shift_[c] = in_bytes_ ? 2 * channel[c] : 16 * c;
}

// Output columns [from, to) of one source row, scaled across.
void SharpScaler::scale_across(const uint8_t* rgb, int source_row, int from, int to, uint16_t* out) {
  const uint8_t* src = rgb + static_cast<size_t>(source_row) * static_cast<size_t>(source_width_) * 3;
  uint64_t* const lane = lanes_.data();
  const int first = columns_.begin(from)->source, last = (columns_.end(to - 1) - 1)->source;
  for (int sx = first; sx <= last; ++sx) {
    const uint8_t* p = src + sx * 3;
    lane[sx] = uint64_t{p[0]} << lane_shift_[0] | uint64_t{p[1]} << lane_shift_[1] | uint64_t{p[2]} << lane_shift_[2];
  }
  if (!columns_.pairs().empty()) {
    const AxisTaps::Pair* pair = columns_.pairs().data();
    for (int ox = from; ox < to; ++ox, out += 4) {
      const AxisTaps::Pair& p = pair[ox];
      const uint64_t c =
          lane[p.first] * static_cast<uint64_t>(p.weight) + lane[p.second] * static_cast<uint64_t>(256 - p.weight);
      std::memcpy(out, &c, sizeof c);
    }
    return;
  }
  for (int ox = from; ox < to; ++ox, out += 4) {
    uint64_t c = 0;
    for (const auto* t = columns_.begin(ox); t != columns_.end(ox); ++t)
      c += lane[t->source] * static_cast<uint64_t>(t->weight);
    std::memcpy(out, &c, sizeof c);
  }
}

PixelRect SharpScaler::scale(const uint8_t* rgb, PixelRect changed, uint8_t* out, int pitch, PixelLayout layout) {
  PixelRect area;
  int x_to = 0, y_to = 0;
  columns_.output_range(changed.x, changed.x + changed.width, area.x, x_to);
  rows_.output_range(changed.y, changed.y + changed.height, area.y, y_to);
  area.width = x_to - area.x;
  area.height = y_to - area.y;
  if (area.empty()) return {};
  set_lanes(layout);

  // Across, for the output columns that change, as the output rows come to
  // need each source row.
  const size_t lanes = static_cast<size_t>(area.width) * 4;  // of one row scaled across
  across_.resize(lanes * static_cast<size_t>(slots_));
  across_row_.assign(static_cast<size_t>(slots_), -1);
  const auto across = [&](const AxisTaps::Tap& tap) {
    const auto slot = static_cast<size_t>(tap.source % slots_);
    uint16_t* row = across_.data() + lanes * slot;
    if (across_row_[slot] != tap.source) {
      across_row_[slot] = tap.source;
      scale_across(rgb, tap.source, area.x, x_to, row);
    }
    return row;
  };

  // Down: each output row from the rows it covers, a whole row at a time.
  if (!in_bytes_) bytes_.resize(lanes);
  for (int oy = area.y; oy < y_to; ++oy) {
    uint8_t* line = out + static_cast<size_t>(oy) * static_cast<size_t>(pitch) + static_cast<size_t>(area.x) * 4;
    uint8_t* target = in_bytes_ ? line : bytes_.data();
    const AxisTaps::Tap* t = rows_.begin(oy);
    const long taps = rows_.end(oy) - t;
    if (taps == 1) {
      down_from_one(across(t[0]), target, lanes);
    } else if (taps == 2) {
      const uint16_t* upper = across(t[0]);
      down_from_two(upper, static_cast<uint16_t>(t[0].weight), across(t[1]), static_cast<uint16_t>(t[1].weight), target,
                    lanes);
    } else {
      sums_.assign(lanes, 0u);
      for (long k = 0; k < taps; ++k) {
        const uint16_t* c = across(t[k]);
        const auto w = static_cast<uint32_t>(t[k].weight);
        for (size_t i = 0; i < lanes; ++i) sums_[i] += c[i] * w;
      }
      for (size_t i = 0; i < lanes; ++i) target[i] = static_cast<uint8_t>((sums_[i] + 32768) >> 16);
    }
    if (in_bytes_) continue;
    // Red, green and blue came in the lowest three bytes of each pixel read
    // as a number, on either byte order.
    for (int i = 0; i < area.width; ++i) {
      uint32_t v = 0;
      std::memcpy(&v, target + i * 4, sizeof v);
      const uint32_t pixel =
          (v & 255) << layout.red_shift | (v >> 8 & 255) << layout.green_shift | (v >> 16 & 255) << layout.blue_shift;
      std::memcpy(line + i * 4, &pixel, sizeof pixel);
    }
  }
  return area;
}

}  // namespace rt
