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
// The bytes of the image's data before its two unused trailing bytes.
std::size_t image_size_without_trailer(int width, int height);

// `indices` holds width x height colour indices, row by row.
Image encode_image(int width, int height, std::span<const uint8_t> indices);

// The image's size as its header gives it; nothing when the bytes are fewer
// than that image (its unused trailing bytes may be missing).
struct ImageExtent {
  int width = 0, height = 0;
};
std::optional<ImageExtent> image_extent(std::span<const uint8_t> bytes);

// Row by row: starts an image of the given size in `image` (reusing its
// memory), then encodes row y from `width` colour indices.
void start_image(int width, int height, Image& image);
void encode_row(Image& image, int width, int y, const uint8_t* indices);
// Decodes row y into `indices`, which has room for the width rounded up to
// a multiple of 8; the image must be as large as image_extent says.
void decode_row(std::span<const uint8_t> image, int width, int y, uint8_t* indices);

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> indices;  // row by row
};

// Nothing when the bytes are fewer than the image their header announces.
std::optional<DecodedImage> decode_image(std::span<const uint8_t> bytes);

}  // namespace colour
