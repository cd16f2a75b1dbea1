// The layout of a saved image, in memory and in the background files: a
// 16-bit little-endian word width - 1, a word height - 1, then for each row
// the four bit planes of the colour indices (bit 0 first), ceil(width / 8)
// bytes each with the leftmost pixel in the high bit, and two unused bytes
// at the end.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace colour {

using Image = std::vector<uint8_t>;

std::size_t image_size(int width, int height);

// `indices` holds width x height colour indices, row by row.
Image encode_image(int width, int height, std::span<const uint8_t> indices);

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> indices;  // row by row
};

// Nothing when the bytes are fewer than the image their header announces.
std::optional<DecodedImage> decode_image(std::span<const uint8_t> bytes);

}  // namespace colour
