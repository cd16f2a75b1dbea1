// Sharp scaling of the program's picture to a window: the picture keeps 4:3,
// letterboxed, and every source pixel covers the same width and height on
// screen, its edges blended over at most one device pixel (the picture as if
// scaled up by a large whole factor with nearest-neighbour, then smoothly
// down to the window).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

// The largest 4:3 rectangle centred in a window of the given size.
PixelRect letterbox(int window_width, int window_height);

// Which source pixels make up each pixel of one axis of the output, and how
// much of it each covers (weights in 256ths, adding up to 256).
class AxisTaps {
 public:
  struct Tap {
    int source;
    int weight;
  };
  AxisTaps() = default;
  AxisTaps(int source_size, int output_size);
  int source_size() const { return source_size_; }
  int output_size() const { return static_cast<int>(first_.size()) - 1; }
  // The taps of output pixel `o`.
  const Tap* begin(int o) const { return taps_.data() + first_[static_cast<size_t>(o)]; }
  const Tap* end(int o) const { return taps_.data() + first_[static_cast<size_t>(o) + 1]; }
  // The output pixels that source pixels [from, to) reach.
  void output_range(int from, int to, int& out_from, int& out_to) const;

  // When no output pixel takes more than two source pixels (scaling up), each
  // as a pair: `first` with `weight`, `second` with the rest (the same pixel
  // when it is covered whole).
  struct Pair {
    int first, second, weight;
  };
  const std::vector<Pair>& pairs() const { return pairs_; }

 private:
  int source_size_ = 0;
  std::vector<Pair> pairs_;
  std::vector<int> first_{0};
  std::vector<Tap> taps_;
};

// 32-bit pixels with the given channel shifts (the window's pixel format).
struct PixelLayout {
  int red_shift = 16, green_shift = 8, blue_shift = 0;
};

class SharpScaler {
 public:
  // Source of `source_width` × `source_height` RGB pixels to an output of
  // `output_width` × `output_height`.
  void resize(int source_width, int source_height, int output_width, int output_height);
  int output_width() const { return columns_.output_size(); }
  int output_height() const { return rows_.output_size(); }
  const AxisTaps& columns() const { return columns_; }
  const AxisTaps& rows() const { return rows_; }

  // Scales the part of the output that the source rectangle `changed` reaches
  // into `out` (32-bit pixels, `pitch` bytes a row, the output's top-left at
  // `out`) and gives that part of the output. Each output pixel is
  // (Σ row weight · Σ column weight · source + 32768) / 65536, rounded down,
  // so that any part comes out as it does within the whole.
  PixelRect scale(const uint8_t* rgb, PixelRect changed, uint8_t* out, int pitch, PixelLayout layout);

 private:
  void set_lanes(PixelLayout layout);
  void scale_across(const uint8_t* rgb, int source_row, int from, int to, uint16_t* out);

  AxisTaps columns_, rows_;
  int source_width_ = 0;
  // A pixel's three channels side by side in 16-bit lanes of one 64-bit
  // word, so that one multiplication weighs all three: a channel times a
  // weight, or a sum of such with weights adding up to 256, stays below
  // 65536 and never spills into the next lane.
  int lane_shift_[3] = {0, 16, 32};  // where each channel's lane stands
  bool in_bytes_ = false;            // the lanes in the order of the output pixel's bytes
  std::vector<uint64_t> lanes_;      // one source row
  // Source rows scaled across, four lanes an output pixel: as many as an
  // output row takes, each kept in the slot of its number modulo that many
  // (the rows an output row takes follow one another).
  std::vector<uint16_t> across_;
  std::vector<int> across_row_;  // the source row in each slot
  int slots_ = 1;
  std::vector<uint32_t> sums_;  // one output row summed down from more than two rows
  std::vector<uint8_t> bytes_;  // one output row, for a layout whose channels are not whole bytes
};

}  // namespace rt
